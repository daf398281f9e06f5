#pragma once
#include <functional>
#include <string>
#include <vector>

// The process-wide references that scenes leave behind (scene singletons such as the pool manager, the
// battle controller, the HUD, the menus' instances) must be dropped before another scene loads, or they
// would point into a scene that is gone. Each owner registers a clearing operation here once at start-up;
// the loading scene runs them all, in registration order, between two scene loads.
class StaticStateRegistry {
public:
    using Clearer = std::function<void()>;

    // Adds a clearing operation under a name; registering a name again replaces its operation and keeps
    // its place in the order.
    static void Register(const std::string& name, Clearer clear);
    // Runs every clearing operation in registration order.
    static void ClearAll();
    // The registered names in clearing order.
    static std::vector<std::string> Names();
    // Forgets every registration (tests).
    static void ResetForTests();
};
