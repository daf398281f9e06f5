#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material;

// Materials by resource path ("Material/gridCell"), made from JSON recipes under the content root:
//   {"shader": "Unlit/Transparent", "renderQueue": 3000,
//    "colors": {"_Color": [1, 0.5, 0, 1], "_TintColor": "#80808080"}, "floats": {"_Intensity": 1.5},
//    "textureScale": [2, 2], "textureOffset": [0, 0]}
// Every load of a path returns the same shared material, as a loaded asset is one object. A path with no
// recipe is logged once and answered with a placeholder tinted by the path's hash, never with none, so a
// missing material shows on screen as an oddly coloured object rather than as nothing. Malformed recipe
// fields are logged and keep their defaults.
class Materials {
public:
    static std::shared_ptr<Material> Load(std::string_view path);
    // Makes code-built materials loadable by path (they take precedence over recipes).
    static void Add(std::string_view path, std::shared_ptr<Material> material);
    // Forgets every loaded material (tests, content reloads); holders keep theirs.
    static void Clear();
};

}  // namespace engine
