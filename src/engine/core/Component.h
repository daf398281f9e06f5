#pragma once
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {

class CloneMap;
class Object;
class Transform;

// Base of every component. The engine calls the lifecycle operations in this order: Awake (once, when the
// object is first active), OnEnable (each time it becomes active and enabled), Start (once, before its first
// Update), Update and LateUpdate every frame, FixedUpdate every fixed step, OnGUI after LateUpdate, OnDisable
// (each time it stops being active and enabled) and OnDestroy (once, when destroyed after an Awake).
class Component : public Trackable {
public:
    Component() = default;
    // Copies take the field values only; the copy belongs to no object and has run no callback yet.
    Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool destroyPending() const { return destroyPending_; }
    bool started() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Starts a coroutine on this component; it runs at once up to its first wait. It stops when the
    // component is destroyed or its object becomes inactive. Returns 0 when refused (inactive object).
    CoroutineId StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Calls the named operation (see Messages) after `delaySeconds` of scaled time, once.
    void Invoke(const std::string& method, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // A copy of this component for cloning objects; the registry's copy when the type is registered.
    virtual std::unique_ptr<Component> Clone() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called on a fresh copy, before it wakes, once the whole tree is copied (see CloneMap).
    virtual void OnCloned(const CloneMap& /*map*/) {}

private:
    friend class Object;
    friend class World;

    // Delivers Awake / OnEnable / OnDisable to match the object's active state and the enabled flag.
    void RefreshState();
    void RunStart();

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered and no OnDisable since
    bool started_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
}  // namespace engine
