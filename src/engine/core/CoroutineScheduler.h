#pragma once
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;

// Runs every component's coroutines and delayed named calls. A coroutine belongs to one component and
// is dropped (never resumed again) once that component is destroyed or its object is inactive.
class CoroutineScheduler {
public:
    static CoroutineId Start(Component* owner, Coroutine::Handle handle, CoroutineId parent = 0);
    static void Stop(CoroutineId id);
    static void StopAll(const Component* owner);
    static bool IsRunning(CoroutineId id);
    static size_t Count();

    // Resumes the coroutines whose frame, time or condition waits are met (after the Update pass).
    static void RunFrameWaits();

    static void AddInvoke(Component* owner, const std::string& method, double atTime);
    static void CancelInvokes(const Component* owner, const std::string* method);
    static bool HasInvoke(const Component* owner, const std::string& method);
    // Fires the delayed calls that are due (by scaled game time).
    static void RunInvokes();

    // Drops everything (tests, and the end of the player loop).
    static void Clear();
};

}  // namespace engine
