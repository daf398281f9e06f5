/*
 * Mirrors engine meshes in OpenGL buffers, keyed by mesh id. Get finds or makes the entry, has
 * Upload refill it when the versions differ and stamps it with the frame, and FreeUnused judges
 * idleness by that stamp. Everything here, the destructor included, makes GL calls, so the context
 * must be current.
 */
#include "engine/sdl/GlMeshCache.h"

#include "engine/render/Mesh.h"

namespace engine::sdl {

GlMeshCache::~GlMeshCache() {
    for (auto& [id, gpu] : meshes_) Free(gpu);
}

void GlMeshCache::Free(GlMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = GlMesh();
}

const GlMesh* GlMeshCache::Get(const Mesh& mesh, uint64_t frame) {
    // An unknown id gets a blank entry at version 0, so the first upload relies on the mesh
    // reporting another version. References into an unordered_map survive rehashing, so the
    // returned pointer holds until FreeUnused erases the entry.
    GlMesh& gpu = meshes_[mesh.id()];
    if (gpu.version != mesh.version()) Upload(mesh, gpu);
    gpu.lastUsedFrame = frame;
    for (const GlMesh::Range& r : gpu.subMeshes)
        if (r.indexCount) return &gpu;
    return nullptr;
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gpu) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        DescribeGlVertex();
    }
    // The mesh guarantees every array is empty or one entry per vertex.
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    const auto& uv = mesh.uv();
    vertices_.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        GlVertex& v = vertices_[i];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
        Vector3 n = normals.empty() ? Vector3::zero() : normals[i];  // zero: the shader lights it evenly
        v.normal[0] = n.x;
        v.normal[1] = n.y;
        v.normal[2] = n.z;
        Color32 c = colors.empty() ? Color32(255, 255, 255, 255) : colors[i].ToColor32();
        v.color[0] = c.r;
        v.color[1] = c.g;
        v.color[2] = c.b;
        v.color[3] = c.a;
        v.uv[0] = uv.empty() ? 0.0f : uv[i].x;
        v.uv[1] = uv.empty() ? 0.0f : uv[i].y;
    }
    indices_.clear();
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& triangles = mesh.GetTriangles(s);
        // Taken before the insert, so the size so far is the first index: sub-meshes of 6 and 12
        // indices become {0, 6} and {6, 12}.
        gpu.subMeshes.push_back({uint32_t(indices_.size()), uint32_t(triangles.size())});
        indices_.insert(indices_.end(), triangles.begin(), triangles.end());
    }
    // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only the
    // latter is bound again.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(GlVertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    gpu.version = mesh.version();
}

void GlMeshCache::FreeUnused(uint64_t frame, uint64_t maxIdleFrames) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // With a limit of 60, a mesh last used in frame 100 is kept in frame 160 and freed in 161.
        // The subtraction is unsigned, so `frame` must not be lower than a stored stamp.
        if (frame - it->second.lastUsedFrame > maxIdleFrames) {
            Free(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
