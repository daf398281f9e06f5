#pragma once
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

// The running game world: its scenes and the frame loop. One frame runs input, fixed steps, Start,
// Update, coroutines and delayed calls, LateUpdate, the GUI pass, end-of-frame destroys and a pending
// scene load, in that order.
class World {
public:
    static Scene& Active();
    static Scene& Persistent();
    static Scene& Templates();

    // Runs one frame; the backend polls input before and draws after it.
    static void RunFrame();
    static bool inFrame();

    // Every live object (loaded and persistent scenes), depth first; inactive ones when asked.
    static void ForEachObject(const std::function<void(Object&)>& fn, bool includeInactive);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachObjectUntil([&](Object& o) { return (found = o.GetComponent<T>()) != nullptr; },
                           includeInactive);
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject(
            [&](Object& o) {
                for (T* t : o.GetComponents<T>()) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    // Stops early when fn returns true.
    static void ForEachObjectUntil(const std::function<bool(Object&)>& fn, bool includeInactive);

    static void QueueDestroy(Object* object, float delaySeconds);
    static void QueueDestroy(Component* component);

    // Replaces the loaded scene with an empty one of this name (scene loading builds on it).
    static void ResetActiveScene(const std::string& name);
    // Destroys every scene's objects and all scheduled work (end of run, tests).
    static void Shutdown();

    // Something that decides which components a frame runs, or in what order, changed: a component went
    // live or stopped, an object was attached, detached or activated, a scene was swapped. The frame's
    // passes collect their components again only after such a change.
    static void NoteLiveChange();

private:
    static void CollectLiveComponents();
    static void ProcessDestroys();
};

}  // namespace engine
