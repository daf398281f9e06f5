#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a reset clears, run in this order by a full reset.
enum class ResetScope {
    // Destroys the world's objects; first, so their destroy hooks still find every singleton and registry.
    Objects,
    // References into the loaded scene (scene singletons, lists of the scene's objects): cleared by the
    // loading scene between two scenes, and by every full reset.
    Scene,
    // The rest of the process-wide state (caches, registries, clocks, input, stores, hand-over values):
    // cleared only by a full reset, which brings the process back to its start-up state.
    Process,
};

// The one list of resets of process-wide state. Every holder of such state registers its reset beside the
// state, with a ResetRegistration in the .cpp that defines (or is the only user of) the state, so the linker
// keeps the reset exactly when it keeps the state. Within a scope resets run in registration order, which
// across files is the static-initialisation order: resets of one scope must not depend on each other.
class ResetRegistry {
public:
    using Reset = std::function<void()>;

    // Adds a reset under a name; registering a name again replaces its reset and scope and keeps its place.
    static void Register(const std::string& name, ResetScope scope, Reset reset);
    // Drops a registration (tests that add their own).
    static void Unregister(const std::string& name);
    // Runs the scene resets (between two scene loads).
    static void ResetScene();
    // Runs every reset: objects, then scene, then process (tests, end of run).
    static void ResetAll();
    // The registered names of a scope in running order.
    static std::vector<std::string> Names(ResetScope scope);
};

// A registration made during static initialisation: `static engine::ResetRegistration r{...};` beside the
// state. The registry's list is built on first use, so registrars in any file may run in any order.
struct ResetRegistration {
    ResetRegistration(const std::string& name, ResetScope scope, ResetRegistry::Reset reset) {
        ResetRegistry::Register(name, scope, std::move(reset));
    }
};

}  // namespace engine
