/*
 * Picks a built-in mesh by name and manages the switch from a shared mesh to the object's own.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/FieldReader.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace engine {

bool MeshFilter::PrimitiveByName::Read(const FieldReader& f, const std::string& key,
                                       std::shared_ptr<Mesh>& mesh) const {
    std::string name;
    // The target mesh changes only when a name matches exactly.
    if (!f.Read(key, name) || name.empty()) return false;
    if (name == "Cube") {
        mesh = Primitives::Cube();
    } else if (name == "Quad") {
        mesh = Primitives::Quad();
    } else {
        return f.Warn(key, "names no mesh \"" + name + "\" (Cube or Quad)");
    }
    return true;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // Assigning sharedMesh directly makes the pointers differ, so the next call copies again.
    if (!ownCopy_ || ownCopy_ != sharedMesh) {
        ownCopy_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        if (sharedMesh) ownCopy_->name += " Instance";
        sharedMesh = ownCopy_;
    }
    return ownCopy_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    // Equal pointers make mesh() return this one uncopied.
    ownCopy_ = sharedMesh;
}

}  // namespace engine
