/*
 * Keeps the object trees of the scenes: who owns an object, when components hear of a change, and
 * how trees are copied, searched and destroyed. The owning pointer sits in the parent's children_
 * or a scene's roots_, so a move takes it out through DetachFromOwner and puts it into another
 * list. Changing the active flag or the parent ends in RefreshComponentStates for the subtree.
 * Copies are built detached, notified, attached and refreshed, in that order. Immediate
 * destruction runs the callbacks first and then drops the owning pointer.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), transform_(this) {}

Object::~Object() {
    // Children go first so that a child's destructor never sees a half-destroyed parent.
    children_.clear();
    // Left to themselves, members go in reverse order of declaration, components_ before
    // children_; clearing both by hand keeps the order children, then components.
    components_.clear();
}

// Takes ownership of a new or copied tree. With a parent the scene is ignored, since only roots
// store one. Components are not refreshed here; AttachCopy does that afterwards.
Object* Object::Attach(std::unique_ptr<Object> object, Object* parent, Scene* scene) {
    Object* raw = object.get();
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        if (!scene) scene = &World::Active();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
        World::NoteLiveChange();
    }
    return raw;
}

Object* Object::Create(const std::string& name, Object* parent) {
    return Attach(std::unique_ptr<Object>(new Object(name)), parent, nullptr);
}

Object* Object::CreateIn(Scene& scene, const std::string& name) {
    return Attach(std::unique_ptr<Object>(new Object(name)), nullptr, &scene);
}

// Every flag up to the root must be set and the root's scene must be live. A detached tree has no
// scene and so counts as inactive.
bool Object::activeInHierarchy() const {
    if (!activeSelf_) return false;
    if (parent_) return parent_->activeInHierarchy();
    return scene_ && scene_->isLive();
}

Scene* Object::scene() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::NoteLiveChange();
    RefreshComponentStates();
}

void Object::RefreshComponentStates() {
    // Components added by a callback are refreshed when they are attached; walk by index.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshState();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshComponentStates();
}

void Object::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// An object counts as a child of itself, so SetParent rejects newParent == this with the same
// test. A null ancestor gives false.
bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Hands ownership to the caller, so discarding the result deletes the whole subtree. Returns null,
// with the links unchanged, when no list holds the object.
std::unique_ptr<Object> Object::DetachFromOwner() {
    std::vector<std::unique_ptr<Object>>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else if (scene_) {
        list = &scene_->roots_;
    }
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<Object> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    World::NoteLiveChange();
    return self;
}

// A negative index or one past the end appends: with three children, 1 inserts before the second
// and 3 goes last.
void Object::AdoptChild(std::unique_ptr<Object> child, int index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    if (index < 0 || size_t(index) >= children_.size()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    World::NoteLiveChange();
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would leave the subtree owning itself and make the upward walks endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
        return;
    }
    // World pose and scene are read while the old links exist, because DetachFromOwner clears
    // them. An object leaving its parent thus becomes a root of the scene it was already in.
    Vector3 worldPos = transform_.position();
    Quaternion worldRot = transform_.rotation();
    Vector3 worldScale = transform_.lossyScale();
    Scene* targetScene = newParent ? nullptr : scene();
    std::unique_ptr<Object> self = DetachFromOwner();
    if (!self) return;
    if (newParent) {
        newParent->AdoptChild(std::move(self));
    } else {
        Scene* s = targetScene ? targetScene : &World::Active();
        scene_ = s;
        s->roots_.push_back(std::move(self));
        World::NoteLiveChange();
    }
    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        // Local scale is the old world scale divided by the new parent's, per axis: 6 under a
        // parent of 2 becomes 3. Where the parent's axis is zero, the world value is used
        // undivided.
        Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.setLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    RefreshComponentStates();
}

Object* Object::FindChild(const std::string& name) const {
    for (auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// Without a slash, a child's subtree is searched before its next sibling, so a deep match under
// the first child beats a later direct child.
Object* Object::FindDescendant(const std::string& name) const {
    if (name.find('/') != std::string::npos) {
        const Object* o = this;
        size_t start = 0;
        // "a/b" is looked up as "a" from index 0, then "b" from index 2; a miss ends the walk with
        // null. A trailing or doubled slash gives an empty part, which matches only a child with
        // an empty name.
        while (o && start <= name.size()) {
            size_t end = name.find('/', start);
            std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
            o = o->FindChild(part);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return const_cast<Object*>(o);
    }
    for (auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Object::ForEachInHierarchy(const std::function<void(Object&)>& fn) {
    fn(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(fn);
}

// Objects marked for destruction are passed over, so a replacement of the same name is found
// instead.
Object* Object::Find(const std::string& name) {
    Object* found = nullptr;
    World::ForEachObjectUntil(
        [&](Object& o) {
            if (o.name_ == name && !o.destroyPending_) found = &o;
            return found != nullptr;
        },
        false);
    return found;
}

Object* Object::FindIncludingInactive(const std::string& name) {
    Object* found = nullptr;
    World::ForEachObjectUntil(
        [&](Object& o) {
            if (o.name_ == name && !o.destroyPending_) found = &o;
            return found != nullptr;
        },
        true);
    return found;
}

// The owner is set and the component listed before RefreshState, so a callback it starts can
// already reach the object.
void Object::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    raw->RefreshState();
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

std::unique_ptr<Object> Object::CopyTree(const Object& src, CloneMap& map) {
    // The copy is built detached, so no callback runs until it is attached and woken in order.
    std::unique_ptr<Object> copy(new Object(src.name_));
    // Objects and components are both recorded as original and copy, so OnCloned can translate
    // references that point into the tree.
    map.Add(&src, copy.get());
    copy->activeSelf_ = src.activeSelf_;
    copy->layer_ = src.layer_;
    copy->tag = src.tag;
    copy->transform_.setLocalPosition(src.transform_.localPosition());
    copy->transform_.setLocalRotation(src.transform_.localRotation());
    copy->transform_.setLocalScale(src.transform_.localScale());
    for (auto& c : src.components_) {
        if (c->destroyPending()) continue;
        std::unique_ptr<Component> cc = c->Clone();
        if (!cc) continue;
        map.Add(c.get(), cc.get());
        cc->owner_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : src.children_) {
        std::unique_ptr<Object> cc = CopyTree(*child, map);
        // Linked directly, because AdoptChild would call World::NoteLiveChange for a tree that no
        // scene holds yet.
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

// Runs once the whole tree is copied, since a component may refer to something copied after it.
void Object::NotifyCloned(const CloneMap& map) {
    for (auto& c : components_) c->OnCloned(map);
    for (auto& child : children_) child->NotifyCloned(map);
}

// NotifyCloned comes before the refresh so that components settle their references before they
// wake. Only the root takes the suffix: "Door" becomes "Door(Clone)", its children keep their
// names.
Object* Object::AttachCopy(const Object& original, Object* parent, Scene* scene, bool cloneSuffix) {
    CloneMap map;
    std::unique_ptr<Object> copy = CopyTree(original, map);
    if (cloneSuffix) copy->name_ += "(Clone)";
    copy->NotifyCloned(map);
    Object* raw = Attach(std::move(copy), parent, scene);
    raw->RefreshComponentStates();
    return raw;
}

Object* Object::Instantiate(const Object& original, Object* parent, bool cloneSuffix) {
    return AttachCopy(original, parent, nullptr, cloneSuffix);
}

Object* Object::InstantiateIn(Scene& scene, const Object& original, bool cloneSuffix) {
    return AttachCopy(original, nullptr, &scene, cloneSuffix);
}

Object* Object::Instantiate(const Object& original, Vector3 position, Quaternion rotation, Object* parent) {
    Object* o = Instantiate(original, parent);
    // Set after attaching, since a world pose depends on the parent. Callbacks started by the
    // refresh in AttachCopy have by then seen the original's local pose.
    o->transform_.setPosition(position);
    o->transform_.setRotation(rotation);
    return o;
}

Object* Object::Instantiate(const std::string& templatePath, Object* parent) {
    const Object* prototype = Templates::Load(templatePath);
    return prototype ? Instantiate(*prototype, parent) : nullptr;
}

Object* Object::Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation,
                            Object* parent) {
    const Object* prototype = Templates::Load(templatePath);
    return prototype ? Instantiate(*prototype, position, rotation, parent) : nullptr;
}

// Announces the end of a subtree without deleting it. Within an object, OnDisable reaches the live
// components before any OnDestroy runs. Clearing live_ and awoken_ before the callbacks keeps a
// repeated call from running them twice.
void Object::NotifyDestroy() {
    if (destroyPending_ && components_.empty() && children_.empty()) return;
    destroyPending_ = true;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        c.destroyPending_ = true;
        if (c.live_) {
            c.live_ = false;
            World::NoteLiveChange();
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.awoken_) {
            c.awoken_ = false;
            c.OnDestroy();
        }
        // Follows OnDestroy so that coroutines and invokes started in that callback are stopped
        // too.
        c.StopAllCoroutines();
        c.CancelInvoke();
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDestroy();
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    World::QueueDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    // Callbacks run while the parent and scene links are still in place; detaching clears both.
    object->NotifyDestroy();
    object->DetachFromOwner();  // the returned owner deletes the object and its subtree here
}

void Object::Destroy(Component* component) {
    if (!component) return;
    World::QueueDestroy(component);
}

void Object::DestroyImmediate(Component* component) {
    if (!component || !component->owner_) return;
    Object* owner = component->owner_;
    component->destroyPending_ = true;
    if (component->live_) {
        component->live_ = false;
        World::NoteLiveChange();
        component->OnDisable();
    }
    if (component->awoken_) {
        component->awoken_ = false;
        component->OnDestroy();
    }
    component->StopAllCoroutines();
    component->CancelInvoke();
    // Searched only now, because the callbacks may have changed the list. The erase deletes the
    // component.
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) list.erase(it);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    // Scenes own roots only, so passing a child moves its whole tree.
    Object* r = object->root();
    if (r->scene_ == &World::Persistent()) return;
    std::unique_ptr<Object> self = r->DetachFromOwner();
    if (!self) return;
    r->scene_ = &World::Persistent();
    World::Persistent().roots_.push_back(std::move(self));
    World::NoteLiveChange();
}

bool Object::SendMessageImpl(const std::string& name, const std::string* argument) {
    bool received = false;
    // Walk a snapshot: a handler may add or remove components.
    std::vector<Ref<Component>> targets;
    targets.reserve(components_.size());
    for (auto& c : components_) targets.emplace_back(c.get());
    // A component deleted by an earlier handler reads as null, and one only marked is skipped by
    // its flag. Components added meanwhile do not get this message.
    for (auto& ref : targets)
        if (Component* c = ref.get(); c && !c->destroyPending())
            received |= Messages::Call(*c, name, argument);
    return received;
}

bool Object::SendMessage(const std::string& name) {
    return SendMessageImpl(name, nullptr);
}
bool Object::SendMessage(const std::string& name, const std::string& argument) {
    return SendMessageImpl(name, &argument);
}

// The object's own components come first, then each child's subtree in order.
void Object::BroadcastMessage(const std::string& name) {
    SendMessageImpl(name, nullptr);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->BroadcastMessage(name);
}

}  // namespace engine
