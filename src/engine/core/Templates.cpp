#include "engine/core/Templates.h"

#include <map>
#include <set>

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
};

TemplateState& T() {
    static TemplateState state;
    return state;
}

std::string LastSegment(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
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
    // Templates live in the template scene, where nothing wakes or runs until it is cloned.
    Object* root = nullptr;
    if (auto b = t.builders.find(path); b != t.builders.end()) {
        root = Object::CreateIn(World::Templates(), LastSegment(path));
        b->second(*root);
    } else if (auto doc = ObjectDocument::Load(path)) {
        nlohmann::json d = *doc;
        if (d.is_object() && !d.contains("name")) d["name"] = LastSegment(path);
        root = ObjectDocument::Build(d, nullptr, &World::Templates());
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
