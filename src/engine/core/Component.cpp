/*
 * Keeps a component's callbacks in step with its object's state, and passes coroutine and
 * delayed-call requests to CoroutineScheduler with this component as owner. RefreshState compares
 * the wanted state with flags that record what was already delivered, so repeating it without a
 * change delivers no callback twice.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

Component::~Component() = default;

// Needs an owning object, unlike name(), which returns an empty string without one.
Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshState();
}

void Component::RefreshState() {
    bool active = owner_ && !destroyPending_ && owner_->activeInHierarchy();
    // Awake depends on the object alone, so a disabled component still gets it. The flag is set
    // first because Awake may re-enter here through setEnabled.
    if (active && !awoken_) {
        awoken_ = true;
        Awake();
    }
    // enabled_ is read after Awake, so an Awake that disables its component prevents OnEnable.
    bool shouldLive = active && enabled_ && !destroyPending_;
    if (shouldLive && !live_) {
        live_ = true;
        World::NoteLiveChange();
        OnEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        World::NoteLiveChange();
        OnDisable();
    }
    // An inactive object's coroutines end; a merely disabled component keeps them.
    if (!active && owner_) StopAllCoroutines();
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    Start();
}

CoroutineId Component::StartCoroutine(Coroutine coroutine) {
    // release() hands the coroutine frame to the scheduler; otherwise the parameter's destructor
    // would destroy it.
    return CoroutineScheduler::Start(this, coroutine.release());
}

void Component::StopCoroutine(CoroutineId id) {
    CoroutineScheduler::Stop(id);
}
void Component::StopAllCoroutines() {
    CoroutineScheduler::StopAll(this);
}

void Component::Invoke(const std::string& method, float delaySeconds) {
    // Stored as a deadline: a delay of 2.5 at game time 10 is due at 12.5.
    CoroutineScheduler::AddInvoke(this, method, Time::timeAsDouble() + delaySeconds);
}

void Component::CancelInvoke() {
    // A null method matches every pending call of this component.
    CoroutineScheduler::CancelInvokes(this, nullptr);
}
void Component::CancelInvoke(const std::string& method) {
    CoroutineScheduler::CancelInvokes(this, &method);
}
bool Component::IsInvoking(const std::string& method) const {
    return CoroutineScheduler::HasInvoke(this, method);
}

std::unique_ptr<Component> Component::Clone() const {
    std::unique_ptr<Component> copy = ComponentRegistry::Clone(*this);
    if (!copy)
        Log::Error(std::string("component cannot be cloned (type not registered): ") + typeid(*this).name());
    return copy;
}

}  // namespace engine
