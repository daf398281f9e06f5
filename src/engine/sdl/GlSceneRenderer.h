#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Matrix4x4.h"
#include "engine/sdl/GlMeshCache.h"
#include "engine/sdl/GlProgram.h"
#include "engine/sdl/GlTextureCache.h"
#include "engine/sdl/GlVertex.h"

namespace engine {
class Camera;
class LineRenderer;
class Material;
class ParticleSystemRenderer;
class Renderer;
}  // namespace engine

namespace engine::sdl {

// Draws one camera's view of the scene: every live renderer on a layer the camera sees and inside its
// view, opaque meshes first (near to far), then blended meshes, lines and particles from far to
// near. Lighting is one directional light plus ambient, times vertex colour and material tint.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures) : meshes_(meshes), textures_(textures) {}
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;
    ~GlSceneRenderer();

    bool Init(std::string& error);
    // The viewport is set and cleared by the caller.
    void Draw(const Camera& camera, uint64_t frame);
    // Draw calls issued by the last Draw (for the frame benchmark).
    int drawCalls() const { return drawCalls_; }

private:
    struct Item {
        const Material* material;
        const GlMesh* mesh;               // for meshes
        uint32_t firstIndex, indexCount;  // into the mesh's or the stream's indices
        bool stream;                      // lines and particles built this frame
        bool blended;
        int queue;
        float distance;  // from the camera, for blended items
        Matrix4x4 model;
    };

    void Collect(const Camera& camera, uint64_t frame);
    void AddLine(const LineRenderer& line, Vector3 eye, Vector3 towardsEye);
    void AddParticles(const ParticleSystemRenderer& renderer, Vector3 eye, Vector3 right, Vector3 up);
    void AddStreamItem(const Renderer& renderer, size_t firstIndex, Vector3 center, Vector3 eye);
    void DrawItem(const Item& item, const Matrix4x4& viewProjection, uint64_t frame);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    struct Program {
        GlProgram program;
        GLint modelViewProjection = -1, normalMatrix = -1, uvScaleOffset = -1, tint = -1, lit = -1,
              toLight = -1, lightColor = -1, ambient = -1, texture = -1, model = -1, checker = -1,
              atlasCount = -1;
    };
    Program programs_[4];  // plain, textured, checkered, atlas
    GLuint sampler_ = 0;
    GLuint streamVao_ = 0, streamVertices_ = 0, streamIndices_ = 0;

    // Reused every frame, so a steady scene allocates nothing.
    std::vector<Item> items_;
    std::vector<GlVertex> streamVertexData_;
    std::vector<uint32_t> streamIndexData_;
    int drawCalls_ = 0;
    // State of the last draw, to skip redundant GL calls.
    const Program* bound_ = nullptr;
    const Material* boundMaterial_ = nullptr;
    int boundBlend_ = -1;
    int boundCull_ = -1;
};

}  // namespace engine::sdl
