#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!ownCopy_ || ownCopy_ != sharedMesh) {
        ownCopy_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        if (sharedMesh) ownCopy_->name += " Instance";
        sharedMesh = ownCopy_;
    }
    return ownCopy_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    ownCopy_ = sharedMesh;
}

}  // namespace engine
