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
    // Builds the object under `parent`, else at the root of `scene` (default: the active scene).
    // nullptr (logged) when the description is not an object. `source` (a file) prefixes the warnings.
    static Object* Build(const nlohmann::json& description, Object* parent = nullptr, Scene* scene = nullptr,
                         const std::string& source = {});
    // Builds every entry of {"objects": [...]} (a scene document) at the scene root.
    static int BuildScene(const nlohmann::json& document);

    // Where documents come from: resource path -> JSON. The player installs the content loader;
    // tests may install their own.
    using Source = std::function<std::optional<nlohmann::json>(const std::string& path)>;
    static void SetSource(Source source);
    static std::optional<nlohmann::json> Load(const std::string& path);
};

}  // namespace engine
