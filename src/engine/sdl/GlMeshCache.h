#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/sdl/GlVertex.h"

namespace engine {
class Mesh;
}

namespace engine::sdl {

// A mesh on the GPU: one vertex array with every sub-mesh's triangles in one index buffer.
struct GlMesh {
    struct Range {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
    std::vector<Range> subMeshes;
};

// GPU copies of engine meshes by mesh id, uploaded on first use and again whenever the mesh's version
// changes. Copies not drawn for a while are freed, which also frees those of destroyed meshes.
class GlMeshCache {
public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // nullptr for a mesh without triangles.
    const GlMesh* Get(const Mesh& mesh, uint64_t frame);
    void FreeUnused(uint64_t frame, uint64_t maxIdleFrames);

private:
    void Upload(const Mesh& mesh, GlMesh& gpu);
    static void Free(GlMesh& gpu);

    std::unordered_map<uint64_t, GlMesh> meshes_;
    std::vector<GlVertex> vertices_;  // staging, reused
    std::vector<uint32_t> indices_;
};

}  // namespace engine::sdl
