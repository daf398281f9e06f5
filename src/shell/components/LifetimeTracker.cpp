/*
 * Passes each lifecycle callback to Trace, so the order of the log lines is the order of the
 * calls; the name is read afresh each time.
 */
#include "shell/components/LifetimeTracker.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

void LifetimeTracker::Awake() {
    Trace("Awake");
}
void LifetimeTracker::Start() {
    Trace("Start");
}
void LifetimeTracker::OnEnable() {
    Trace("OnEnable");
}
void LifetimeTracker::OnDisable() {
    Trace("OnDisable");
}
void LifetimeTracker::OnDestroy() {
    Trace("OnDestroy");
}

void LifetimeTracker::Trace(std::string_view callback) const {
    engine::Log::Info("LTT " + std::string(callback) + " " + gameObject()->name());
}
