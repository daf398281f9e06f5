#include "campaign/RurozDataResource.h"

#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

using engine::Log;

nlohmann::json RurozDataResource::ExpandGroup(const nlohmann::json& group) {
    if (!group.contains("object")) return group;
    nlohmann::json out = nlohmann::json::object();
    out["name"] = group["object"];
    if (auto it = group.find("components"); it != group.end()) out["components"] = *it;
    std::string childType = group.value("childType", std::string());
    nlohmann::json defaults = group.value("childDefaults", nlohmann::json::object());
    nlohmann::json children = nlohmann::json::array();
    if (auto it = group.find("children"); it != group.end() && it->is_array()) {
        for (const nlohmann::json& child : *it) {
            if (!child.is_object() || !child.contains("id") || !child["id"].is_string()) {
                Log::Warning("data group " + out["name"].dump() + " has a child without an id; skipped");
                continue;
            }
            std::string id = child["id"].get<std::string>();
            nlohmann::json component = defaults.is_object() ? defaults : nlohmann::json::object();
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
    engine::Object* root = engine::Object::Create(manifest->value("name", path));
    root->SetActive(false);
    if (auto parts = manifest->find("parts"); parts != manifest->end() && parts->is_array()) {
        for (const nlohmann::json& part : *parts) {
            if (!part.is_string()) continue;
            std::optional<nlohmann::json> document = engine::Resources::LoadJson(part.get<std::string>());
            if (!document) {
                Log::Error("data tree " + path + ": part " + part.get<std::string>() +
                           " is missing; skipped");
                continue;
            }
            engine::ObjectDocument::Build(ExpandGroup(*document), root);
        }
    }
    return root;
}
