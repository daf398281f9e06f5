#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/GridMeshData.h"

namespace engine {
class Mesh;
}

// Draws a mesh the grid code builds as data (the fog over the grid, a path ribbon): it keeps the mesh
// filter and renderer on its object in step with the data, uploading again whenever the data's version
// moves, with the data's material loaded by name.
class GridMeshView : public engine::Component {
public:
    // Follows `data`, which `owner` keeps alive: once the owner is gone the view stops reading it.
    void Follow(const GridMeshData& data, engine::Component& owner);
    // Draws a copy of `data` as it stands now (for data whose holder may go before the object).
    void Show(const GridMeshData& data);
    // Uploads the followed data when it changed; LateUpdate calls it every frame.
    void Sync();

    uint32_t shownVersion() const { return shownVersion_; }

protected:
    void LateUpdate() override { Sync(); }

private:
    void Upload(const GridMeshData& data);

    const GridMeshData* data_ = nullptr;
    engine::Ref<engine::Component> owner_;
    uint32_t shownVersion_ = 0;
    bool shownOnce_ = false;
};
