#pragma once
#include <string>
#include <vector>

namespace engine {
class Object;
}

// Skinned meshes moved between figures that share bone names.
namespace SkinnedMeshTools {

// Copies every skinned renderer under `source` onto the skeleton under `target`: a new object under the
// target per renderer, its bones looked up there by name (a bone the target lacks leaves its slot
// empty). Answers the new objects.
std::vector<engine::Object*> AddSkinnedMeshTo(engine::Object& source, engine::Object& target);
// The first object named `name` at or below `root`, depth first, in child order; active ones only when
// `activeOnly`.
engine::Object* FindByName(engine::Object& root, const std::string& name, bool activeOnly = false);

}  // namespace SkinnedMeshTools
