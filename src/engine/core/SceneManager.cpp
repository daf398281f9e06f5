/*
 * Keeps scene builders by name and turns a load request into a fresh active scene, filled from its
 * document and then by its builder. A request made during a frame waits in the shared state until
 * World::RunFrame, having left the frame, calls ProcessPendingLoad; other requests go straight to
 * LoadNow.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/ObjectDocument.h"
#include "engine/core/Player.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::string pending;
    bool hasPending = false;
    std::string activeName;
};

SceneState& S() {
    static SceneState state;
    return state;
}

std::string DocumentPath(const std::string& name) {
    return "Scenes/" + name;
}

void LoadNow(const std::string& name) {
    SceneState& s = S();
    // Destroys the old scene's objects before the name changes, so their destroy hooks still read
    // the old name from ActiveSceneName.
    World::ResetActiveScene(name);
    s.activeName = name;
    if (auto doc = ObjectDocument::Load(DocumentPath(name))) ObjectDocument::BuildScene(*doc);
    if (auto it = s.builders.find(name); it != s.builders.end()) it->second();
    Time::MarkLevelLoaded();
    if (!Player::refused()) Log::Info("scene loaded: " + name);
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::Exists(const std::string& name) {
    return S().builders.count(name) || ObjectDocument::Load(DocumentPath(name)).has_value();
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("scene not found: " + name);
        return false;
    }
    if (World::inFrame()) {
        // There is one slot: asking for A and then B in the same frame loads only B.
        S().pending = name;
        S().hasPending = true;
    } else {
        LoadNow(name);
    }
    return true;
}

const std::string& SceneManager::ActiveSceneName() {
    return S().activeName;
}

void SceneManager::ProcessPendingLoad() {
    SceneState& s = S();
    if (!s.hasPending) return;
    // Cleared before the load, so a load that throws is not repeated next frame.
    s.hasPending = false;
    LoadNow(s.pending);
}

void SceneManager::ClearRegistry() {
    SceneState& s = S();
    s.builders.clear();
    s.hasPending = false;
    s.activeName.clear();
}

namespace {
const ResetRegistration kReset{"Scene registry", ResetScope::Process, [] { SceneManager::ClearRegistry(); }};
}  // namespace

}  // namespace engine
