/*
 * Turns a manifest and its part documents into one object tree. BuildInactive loads the manifest,
 * creates a deactivated root, then sends each loaded part through ExpandGroup and passes the
 * result to the object builder under that root. ExpandGroup touches no scene objects; it only
 * rewrites the short group form of JSON into the full object form. A bad manifest ends the build
 * with null, while a missing part costs only that part.
 */
#include "campaign/RurozDataResource.h"

#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

using engine::FieldReader;
using engine::Log;

nlohmann::json RurozDataResource::ExpandGroup(const nlohmann::json& group, const std::string& source) {
    // Without an "object" member the document is returned unchanged, so a plain object document
    // passes straight through to the builder.
    if (!group.contains("object")) return group;
    FieldReader f(group, source);
    std::string name;
    f.Read("object", name);
    nlohmann::json out = nlohmann::json::object();
    out["name"] = name;
    if (auto it = group.find("components"); it != group.end()) out["components"] = *it;
    std::string childType;
    f.Read("childType", childType);
    nlohmann::json defaults = nlohmann::json::object();
    if (const nlohmann::json* d = f.Raw("childDefaults")) {
        if (d->is_object())
            defaults = *d;
        else
            f.Warn("childDefaults", "is not an object");
    }
    nlohmann::json children = nlohmann::json::array();
    if (const nlohmann::json* list = f.Raw("children"); list && !list->is_array())
        f.Warn("children", "is not a list");
    // A list of the wrong type has only been warned about above; this second test keeps it out of
    // the loop and leaves the group childless.
    if (auto it = group.find("children"); it != group.end() && it->is_array()) {
        for (const nlohmann::json& child : *it) {
            if (!child.is_object() || !child.contains("id") || !child["id"].is_string()) {
                Log::Warning(source + ": group " + name + " has a child without an id; skipped");
                continue;
            }
            std::string id = child["id"].get<std::string>();
            // Defaults go in first and the child's fields are written over them: defaults {type:
            // A, silverCost: 5} with child {id: x, silverCost: 9} give type A, silverCost 9 and
            // name x. The group's childType counts only when neither of the two supplied a type.
            nlohmann::json component = defaults;
            for (auto field = child.begin(); field != child.end(); ++field)
                if (field.key() != "id") component[field.key()] = field.value();
            if (!component.contains("type")) component["type"] = childType;
            if (!component.contains("name")) component["name"] = id;
            children.push_back({{"name", id}, {"components", nlohmann::json::array({component})}});
        }
    }
    out["children"] = std::move(children);
    return out;
}

engine::Object* RurozDataResource::BuildInactive(const std::string& path) {
    std::optional<nlohmann::json> manifest = engine::Resources::LoadJson(path);
    if (!manifest || !manifest->is_object()) {
        Log::Error("data tree " + path + " could not be loaded");
        return nullptr;
    }
    FieldReader f(*manifest, path);
    std::string name = path;
    f.Read("name", name);
    engine::Object* root = engine::Object::Create(name);
    root->SetActive(false);
    std::vector<std::string> parts;
    f.Read("parts", parts);
    for (const std::string& part : parts) {
        std::optional<nlohmann::json> document = engine::Resources::LoadJson(part);
        if (!document) {
            Log::Error("data tree " + path + ": part " + part + " is missing; skipped");
            continue;
        }
        engine::ObjectDocument::Build(ExpandGroup(*document, part), root, nullptr, part);
    }
    return root;
}
