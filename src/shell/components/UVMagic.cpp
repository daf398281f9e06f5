/*
 * Replaces the whole UV array of the object's mesh once, on start, after checking that there are
 * four entries to fill.
 */
#include "shell/components/UVMagic.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

void UVMagic::Start() {
    auto* filter = gameObject()->GetComponent<engine::MeshFilter>();
    std::shared_ptr<engine::Mesh> mesh = filter ? filter->mesh() : nullptr;
    if (!mesh || mesh->uv().size() < 4) {
        engine::Log::Info("UVMagic on " + gameObject()->name() +
                          ": the mesh has fewer than four UVs; left as it is");
        return;
    }
    // The new array keeps the old length, so entries after the fourth become (0, 0).
    std::vector<engine::Vector2> uv(mesh->uv().size(), engine::Vector2{0, 0});
    uv[0] = uv1 + bottomLeft;
    // With bottomLeft at (0.33, 0) the default uv2 of (0.33, 0) becomes (0.66, 0).
    uv[1] = uv2 + bottomLeft;
    uv[2] = uv3 + bottomLeft;
    uv[3] = uv4 + bottomLeft;
    mesh->setUv(std::move(uv));
}
