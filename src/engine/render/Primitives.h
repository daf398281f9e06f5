#pragma once
#include <memory>
#include <string>

namespace engine {

class Mesh;
class Object;

enum class PrimitiveType { Cube, Quad };

// Ready-made meshes. Cube: 1 x 1 x 1 around the origin, one set of four vertices per face so edges
// stay sharp. Quad: 1 x 1 in the xy plane facing -z (towards a camera in front of an object that looks
// along +z), uv (0, 0) at its lower left. The meshes are shared: copy before changing them.
class Primitives {
public:
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Quad();
    // An object with a MeshFilter holding the shared mesh and a MeshRenderer with a default material.
    static Object* Create(PrimitiveType type, const std::string& name, Object* parent = nullptr);
};

}  // namespace engine
