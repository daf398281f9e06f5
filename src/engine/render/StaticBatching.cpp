#include "engine/render/StaticBatching.h"

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// One combined mesh stays within 16-bit vertex indices, which every GPU draws fastest.
constexpr int kMaxVertices = 65535;

struct Group {
    Material* key;
    std::shared_ptr<Material> material;
    int layer;
    int cellX, cellZ;
    int vertexCount = 0;
    std::vector<CombineInstance> parts;
};

}  // namespace

int StaticBatching::Combine(Object& root, float cellSize) {
    Matrix4x4 toRoot = Matrix4x4::LocalToWorld(root.transform()).inverse();
    std::vector<Group> groups;
    std::vector<MeshRenderer*> grouped;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!renderer->enabled() || !filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() == 0)
            continue;
        const auto& mesh = filter->sharedMesh;
        Matrix4x4 toWorld = Matrix4x4::LocalToWorld(renderer->gameObject()->transform());
        Vector3 center = renderer->WorldBounds(toWorld).center;
        int cellX = int(std::floor(center.x / cellSize)), cellZ = int(std::floor(center.z / cellSize));
        int layer = renderer->gameObject()->layer();
        const auto& materials = renderer->sharedMaterials();
        for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
            std::shared_ptr<Material> material =
                materials.empty() ? nullptr : materials[std::min(size_t(sub), materials.size() - 1)];
            Group* group = nullptr;
            for (Group& g : groups)
                if (g.key == material.get() && g.layer == layer && g.cellX == cellX && g.cellZ == cellZ &&
                    g.vertexCount + mesh->vertexCount() <= kMaxVertices)
                    group = &g;
            if (!group)
                group = &groups.emplace_back(Group{material.get(), material, layer, cellX, cellZ, 0, {}});
            group->parts.push_back({mesh, sub, toRoot * toWorld});
            group->vertexCount += mesh->vertexCount();
        }
        grouped.push_back(renderer);
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        Object* batch = Object::Create("Static Batch " + std::to_string(i), &root);
        batch->setLayer(groups[i].layer);
        auto mesh = std::make_shared<Mesh>("Static Batch " + std::to_string(i));
        mesh->CombineMeshes(groups[i].parts);
        batch->AddComponent<MeshFilter>()->setMesh(std::move(mesh));
        batch->AddComponent<MeshRenderer>()->setSharedMaterial(groups[i].material);
    }
    for (MeshRenderer* renderer : grouped) renderer->setEnabled(false);
    return int(groups.size());
}

}  // namespace engine
