#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class CloneMap;
class Component;
class Scene;

// A scene object: name, active flag, layer, transform, parent, children in order and components.
// Parents own their children; scenes own the roots. Destroy() takes effect at the end of the frame,
// DestroyImmediate() at once; either way every Ref to the object or its components then reads as none.
class Object : public Trackable {
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Creates an empty, active object at the root of the active scene (or under `parent`).
    static Object* Create(const std::string& name, Object* parent = nullptr);
    // Creates an empty object at the root of a given scene (the template scene, for instance).
    static Object* CreateIn(Scene& scene, const std::string& name);
    // Clones a live object or a loaded template with its children and components. The clone's root gets
    // the original's name with " (Clone)" appended only when `cloneSuffix` is set (the engine default).
    static Object* Instantiate(const Object& original, Object* parent = nullptr, bool cloneSuffix = true);
    static Object* InstantiateIn(Scene& scene, const Object& original, bool cloneSuffix = true);
    static Object* Instantiate(const Object& original, Vector3 position, Quaternion rotation,
                               Object* parent = nullptr);
    // Instantiates the template stored under a resource path; nullptr (logged) when there is none.
    static Object* Instantiate(const std::string& templatePath, Object* parent = nullptr);
    static Object* Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation,
                               Object* parent = nullptr);

    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(Component* component);
    // Moves the object's root into the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    // The first object with this name in the loaded scenes, active ones only (as engines of this kind do).
    static Object* Find(const std::string& name);
    // Like Find, but inactive objects are found too.
    static Object* FindIncludingInactive(const std::string& name);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;
    bool isDestroyPending() const { return destroyPending_; }

    Object* parent() const { return parent_; }
    void SetParent(Object* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Object* GetChild(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    Object* root();
    bool IsChildOf(const Object* ancestor) const;

    // A direct child by name.
    Object* FindChild(const std::string& name) const;
    // A descendant by name, depth first, inactive objects included; "a/b/c" walks direct children.
    Object* FindDescendant(const std::string& name) const;
    // Calls fn for this object and every descendant, depth first, parents before children.
    void ForEachInHierarchy(const std::function<void(Object&)>& fn);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object's first T, else its descendants' (depth first). Inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation (registered with Messages) on every component of this object.
    // Returns whether any component received it.
    bool SendMessage(const std::string& name);
    bool SendMessage(const std::string& name, const std::string& argument);
    // The same for this object and all its descendants.
    void BroadcastMessage(const std::string& name);

private:
    friend class Scene;
    friend class Component;
    friend class World;
    explicit Object(std::string name);

    void AttachComponent(std::unique_ptr<Component> component);
    static Object* Attach(std::unique_ptr<Object> object, Object* parent, Scene* scene);
    static std::unique_ptr<Object> CopyTree(const Object& source, CloneMap& map);
    static Object* AttachCopy(const Object& original, Object* parent, Scene* scene, bool cloneSuffix);
    void NotifyCloned(const CloneMap& map);
    void RefreshComponentStates();
    void NotifyDestroy();
    std::unique_ptr<Object> DetachFromOwner();
    void AdoptChild(std::unique_ptr<Object> child, int index = -1);
    bool SendMessageImpl(const std::string& name, const std::string* argument);

    std::string name_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    int layer_ = 0;
    Transform transform_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only; children ask their root
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* Object::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const Object&)> visit = [&](const Object& o) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (T* t : o.GetComponents<T>()) out.push_back(t);
        for (auto& child : o.children_) visit(*child);
    };
    visit(*this);
    return out;
}

}  // namespace engine
