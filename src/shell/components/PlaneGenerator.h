#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Mesh;
}

// A flat, evenly subdivided unit plane whose vertex colours survive a change of resolution: painted
// colours are resampled onto the new grid. The plane baker (tools/plane_bake) drives it; in a scene it
// removes itself when the scene starts, so only the baked mesh stays.
class PlaneGenerator : public engine::Component {
public:
    int Width = 10;
    int Height = 10;
    int mWidth = 0;
    int mHeight = 0;

    // Rebuilds the plane with max(2, aWidth) x max(2, aHeight) vertices. The previous mesh's colours are
    // resampled only when they are a whole mWidth x mHeight grid; otherwise the plane starts red again.
    void RefreshMesh(int aWidth, int aHeight);
    // The bilinear sample at (u, v) of a grid of `w` x `h` colours, row by row.
    static engine::Color Sample(const std::vector<engine::Color>& previousColours, int w, int h, float u,
                                float v);
    engine::Color Sample(const std::vector<engine::Color>& previousColours, float u, float v) const {
        return Sample(previousColours, mWidth, mHeight, u, v);
    }

    // The baked form of a mesh: a JSON document of its name, vertices, normals, uv, colours and triangles.
    static std::string ToBakedText(const engine::Mesh& mesh);
    // The mesh of a baked document; none (with the reason) for one that is not a sound mesh.
    static std::shared_ptr<engine::Mesh> FromBakedText(const std::string& text, std::string& error);

protected:
    void Start() override;
};
