#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {

class Object;
class Scene;

// Object trees described as JSON, for templates, scenes, levels and UI layouts:
//   {"name": "Door", "active": true, "layer": 8, "tag": "", "position": [x, y, z],
//    "rotation": [pitch, yaw, roll], "scale": [x, y, z], "template": "Path/To/Template",
//    "components": [{"type": "WorldDoor", "metal": true}], "children": [ ...objects... ]}
// Every member is optional. "template" instantiates that template first; the other members then apply
// on top. Component fields are read by the type's registered loader; missing ones keep their defaults.
class ObjectDocument {
public:
    // Objects nest at most this deep (the object itself is depth 1): building, activating and destroying
    // a tree walk it on the machine stack, and no document of ours comes near.
    static constexpr int kMaxDepth = 64;

    // Builds the object under `parent`, else at the root of `scene` (default: the active scene).
    // nullptr (logged) when the description is not an object or nests deeper than kMaxDepth; nothing of
    // it is built then. `source` (a file) prefixes the warnings.
    static Object* Build(const nlohmann::json& description, Object* parent = nullptr, Scene* scene = nullptr,
                         const std::string& source = {});
    // Builds every entry of {"objects": [...]} (a scene document) at the scene root.
    static int BuildScene(const nlohmann::json& document);
    // How deep the description's "children" nest (1 for an object without children), counted without
    // recursion; it stops counting past kMaxDepth + 1. `deepest` gets the name of the first object found
    // at that depth.
    static int Depth(const nlohmann::json& description, std::string* deepest = nullptr);

    // Where documents come from: resource path -> JSON. The player installs the content loader;
    // tests may install their own.
    using Source = std::function<std::optional<nlohmann::json>(const std::string& path)>;
    static void SetSource(Source source);
    static std::optional<nlohmann::json> Load(const std::string& path);
};

}  // namespace engine
