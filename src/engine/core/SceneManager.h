#pragma once
#include <functional>
#include <string>

namespace engine {

// Scenes registered by name: a C++ builder, a JSON scene document (content/Scenes/<name>.json), or both
// (the document's objects are created first, then the builder runs). Loading is synchronous: asked for
// inside a frame it happens at the end of that frame, otherwise at once.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    // Returns false (logged) for an unknown scene; the current scene stays.
    static bool LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();

    // Runs a load asked for during the frame (called by the frame loop).
    static void ProcessPendingLoad();
    static void ClearRegistry();
};

}  // namespace engine
