/*
 * Reads the shared mesh's vertex count once in Awake, storing 0 without a filter or mesh.
 */
#include "shell/components/VertsHelper.h"

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

void VertsHelper::Awake() {
    auto* filter = gameObject()->GetComponent<engine::MeshFilter>();
    numVerts = filter && filter->sharedMesh ? filter->sharedMesh->vertexCount() : 0;
}
