#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class FieldReader;
class Mesh;

// Gives its object a mesh for the MeshRenderer beside it. `sharedMesh` may be used by many objects;
// mesh() makes this object's own copy on first use (later calls return the same copy).
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    // A ready-made mesh by name: "Cube" or "Quad" (see Primitives).
    struct PrimitiveByName {
        bool Read(const FieldReader& f, const std::string& key, std::shared_ptr<Mesh>& mesh) const;
    };
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("mesh", s.sharedMesh, PrimitiveByName{});
    }

    std::shared_ptr<Mesh> mesh();
    // Takes the mesh as this object's own, without copying it.
    void setMesh(std::shared_ptr<Mesh> mesh);

    MeshFilter() = default;
    // A copy shares the original's mesh until it asks for its own.
    MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshFilter>(*this); }

private:
    std::shared_ptr<Mesh> ownCopy_;
};

}  // namespace engine
