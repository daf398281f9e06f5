#pragma once
#include <string_view>

#include "engine/core/Component.h"

// Traces its object's lifecycle: one log line "LTT <callback> <object name>" for each of Awake, Start,
// OnEnable, OnDisable and OnDestroy.
class LifetimeTracker : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Trace(std::string_view callback) const;
};
