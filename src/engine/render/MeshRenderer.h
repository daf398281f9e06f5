#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
struct Matrix4x4;

// Draws the mesh of the MeshFilter on the same object with its materials.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(Kind::Mesh) {}
    MeshRenderer(const MeshRenderer& other) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Renderer::VisitFields(s, visit);
        visit("castShadows", s.castShadows);
        visit("receiveShadows", s.receiveShadows);
    }

    // The mesh to draw: the MeshFilter's shared mesh, or nullptr.
    const Mesh* mesh() const;
    // The mesh's box carried into world space (a point at the object when there is no mesh).
    Bounds bounds() const override;
    // The same for a local-to-world matrix the caller already has.
    Bounds WorldBounds(const Matrix4x4& toWorld) const;
};

}  // namespace engine
