#include "engine/core/Templates.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/ObjectDocument.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct TemplateState {
    std::map<std::string, Templates::Builder> builders;
    std::map<std::string, Ref<Object>> loaded;
    std::set<std::string> missingLogged;
    // The paths whose templates are being built, outermost first. A template names others (as its base
    // or in component fields), so meeting a path that is still being built means a cycle.
    std::vector<std::string> building;
    // Set when a cycle is found: every template load then in progress fails.
    bool cycleFound = false;
};

TemplateState& T() {
    static TemplateState state;
    return state;
}

std::string LastSegment(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// Marks a path as being built for its lifetime; the outermost one also ends the failure a cycle caused.
class BuildingScope {
public:
    BuildingScope(TemplateState& t, const std::string& path) : t_(t) { t_.building.push_back(path); }
    ~BuildingScope() {
        t_.building.pop_back();
        if (t_.building.empty()) t_.cycleFound = false;
    }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;

private:
    TemplateState& t_;
};

// Logs the cycle that loading `path` again closes, as "A -> B -> A", and fails the loads in progress.
bool RefuseCycle(TemplateState& t, const std::string& path) {
    auto first = std::find(t.building.begin(), t.building.end(), path);
    if (first == t.building.end()) return false;
    std::string chain;
    for (auto it = first; it != t.building.end(); ++it) chain += *it + " -> ";
    Log::Error("template cycle: " + chain + path);
    t.cycleFound = true;
    return true;
}

Object* BuildRoot(TemplateState& t, const std::string& path) {
    if (auto b = t.builders.find(path); b != t.builders.end()) {
        Object* root = Object::CreateIn(World::Templates(), LastSegment(path));
        b->second(*root);
        return root;
    }
    if (auto doc = ObjectDocument::Load(path)) {
        nlohmann::json d = *doc;
        if (d.is_object() && !d.contains("name")) d["name"] = LastSegment(path);
        return ObjectDocument::Build(d, nullptr, &World::Templates());
    }
    return nullptr;
}

}  // namespace

void Templates::Register(const std::string& path, Builder builder) {
    T().builders[path] = std::move(builder);
}

bool Templates::Exists(const std::string& path) {
    return T().builders.count(path) || T().loaded.count(path) || ObjectDocument::Load(path).has_value();
}

const Object* Templates::Load(const std::string& path) {
    TemplateState& t = T();
    if (auto it = t.loaded.find(path); it != t.loaded.end() && it->second) return it->second.get();
    if (RefuseCycle(t, path)) return nullptr;
    // Templates live in the template scene, where nothing wakes or runs until it is cloned.
    Object* root = nullptr;
    bool inCycle = false;
    {
        BuildingScope scope(t, path);
        root = BuildRoot(t, path);
        inCycle = t.cycleFound;
    }
    if (inCycle) {
        if (root) Object::DestroyImmediate(root);
        return nullptr;
    }
    if (!root) {
        if (t.missingLogged.insert(path).second) Log::Warning("no template at " + path);
        return nullptr;
    }
    t.loaded[path] = Ref<Object>(root);
    return root;
}

void Templates::Unload() {
    T().loaded.clear();
    World::Templates().DestroyAll();
}

namespace {
void ResetTemplates() {
    Templates::Unload();
    T().builders.clear();
    T().missingLogged.clear();
}
const ResetRegistration kReset{"Templates", ResetScope::Process, ResetTemplates};
}  // namespace

}  // namespace engine
