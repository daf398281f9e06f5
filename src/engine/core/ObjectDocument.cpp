/*
 * Turns JSON descriptions into object trees and holds the function that fetches such documents by
 * path. Build measures the nesting first and refuses what is too deep, so that BuildTree can
 * recurse. BuildTree starts from a template copy or an empty object, applies members, components
 * and children while it is inactive, and restores the active flag last. The source is process-wide
 * state, installed by SetSource, called by Load and cleared by a reset.
 */
#include "engine/core/ObjectDocument.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A function-local static is created on first use, so it is ready whatever the order of static
// initialisation.
ObjectDocument::Source& SourceFn() {
    static ObjectDocument::Source source;
    return source;
}

// Each value starts from the current one, so a missing member keeps what the template set.
void ApplyTransform(Object& o, const FieldReader& f) {
    Vector3 v = o.transform().localPosition();
    f.Read("position", v);
    o.transform().setLocalPosition(v);
    // Converting to Euler angles and back can alter a rotation slightly, so it happens only when
    // one is given.
    if (f.Has("rotation")) {
        Vector3 e = o.transform().localEulerAngles();
        f.Read("rotation", e);
        o.transform().setLocalEulerAngles(e);
    }
    Vector3 s = o.transform().localScale();
    f.Read("scale", s);
    o.transform().setLocalScale(s);
}

Object* BuildTree(const nlohmann::json& d, Object* parent, Scene* scene, const std::string& source);

}  // namespace

// An object whose child has a child gives 3. Entries that are not objects are skipped, so a
// description that is not an object gives 0.
int ObjectDocument::Depth(const nlohmann::json& description, std::string* deepest) {
    struct Entry {
        const nlohmann::json* object;
        int depth;
    };
    std::vector<Entry> pending{{&description, 1}};
    int most = 0;
    while (!pending.empty()) {
        const Entry e = pending.back();
        pending.pop_back();
        if (!e.object->is_object()) continue;
        if (e.depth > most) {
            most = e.depth;
            if (deepest) {
                auto name = e.object->find("name");
                *deepest = name != e.object->end() && name->is_string() ? name->get<std::string>() : "Object";
            }
        }
        // Stops at 65, one past the limit of 64, which is all Build needs to refuse.
        if (most > kMaxDepth) break;
        if (auto it = e.object->find("children"); it != e.object->end() && it->is_array())
            for (const auto& child : *it) pending.push_back({&child, e.depth + 1});
    }
    return most;
}

Object* ObjectDocument::Build(const nlohmann::json& d, Object* parent, Scene* scene,
                              const std::string& source) {
    std::string deepest;
    // A description that is not an object skips the measuring and gets its warning from BuildTree.
    if (d.is_object() && Depth(d, &deepest) > kMaxDepth) {
        Log::Error((source.empty() ? "" : source + ": ") + "object " + deepest + " is nested deeper than " +
                   std::to_string(kMaxDepth) + " objects; the description is not built");
        return nullptr;
    }
    return BuildTree(d, parent, scene, source);
}

namespace {

// Recursion is bounded by kMaxDepth, which Build checked.
Object* BuildTree(const nlohmann::json& d, Object* parent, Scene* scene, const std::string& source) {
    if (!d.is_object()) {
        Log::Warning((source.empty() ? "" : source + ": ") + "object description is not a JSON object");
        return nullptr;
    }
    std::string name = "Object";
    const std::string context = source.empty() ? std::string() : source + ": ";
    // Read ahead of the rest so that later warnings can carry the object's name.
    FieldReader(d, context + "object").Read("name", name);
    FieldReader f(d, context + name);
    Object* o = nullptr;
    std::string templatePath;
    f.Read("template", templatePath);
    if (!templatePath.empty()) {
        const Object* prototype = Templates::Load(templatePath);
        if (prototype)
            o = parent || !scene ? Object::Instantiate(*prototype, parent, false)
                                 : Object::InstantiateIn(*scene, *prototype, false);
    }
    // Also reached when the template fails to load; the other members then apply to an empty
    // object. A parent takes precedence over a scene.
    if (!o) o = parent || !scene ? Object::Create(name, parent) : Object::CreateIn(*scene, name);
    if (d.contains("name")) o->setName(name);
    // Build inactive so that Awake and OnEnable see the finished tree, then restore the flag.
    bool active = o->activeSelf();
    f.Read("active", active);
    o->SetActive(false);
    int32_t layer = o->layer();
    f.Read("layer", layer);
    o->setLayer(layer);
    f.Read("tag", o->tag);
    ApplyTransform(*o, f);
    if (auto it = d.find("components"); it != d.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Log::Warning(context + "component description of " + name + " has no type");
                continue;
            }
            if (auto component = ComponentRegistry::Create(c["type"].get<std::string>(), c, context + name))
                o->AddComponent(std::move(component));
        }
    }
    // The parent is still inactive here, so a child restoring its own flag stays inactive in the
    // hierarchy until the parent's is restored.
    if (auto it = d.find("children"); it != d.end() && it->is_array())
        for (const auto& child : *it) BuildTree(child, o, nullptr, source);
    o->SetActive(active);
    return o;
}

}  // namespace

int ObjectDocument::BuildScene(const nlohmann::json& document) {
    int built = 0;
    auto it = document.find("objects");
    if (it == document.end() || !it->is_array()) {
        Log::Warning("scene document has no \"objects\" array");
        return 0;
    }
    // An entry that cannot be built is not counted and does not stop the others.
    for (const auto& o : *it) built += Build(o) ? 1 : 0;
    return built;
}

void ObjectDocument::SetSource(Source source) {
    SourceFn() = std::move(source);
}

std::optional<nlohmann::json> ObjectDocument::Load(const std::string& path) {
    if (!SourceFn()) return std::nullopt;
    return SourceFn()(path);
}

namespace {
// After this reset Load returns nothing until SetSource is called again.
const ResetRegistration kReset{"Object document source", ResetScope::Process, [] { SourceFn() = nullptr; }};
}  // namespace

}  // namespace engine
