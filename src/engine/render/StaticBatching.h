#pragma once

namespace engine {

class Object;

// Joins the meshes under a root that never move into a few large meshes, so that a level of
// a thousand wall blocks costs a handful of draw calls. Renderers are grouped by material, layer and a
// square cell of `cellSize` world units on the ground (so distant parts can still be culled); each
// group becomes a child "Static Batch" object of the root with one combined mesh, and the grouped
// renderers are disabled. Moving the root moves the batches with it; moving or re-enabling a single
// grouped object afterwards does not show.
//
// Faces that two grouped meshes press together (the sides of neighbouring wall blocks) can never be
// seen, so they are left out, together with the vertices only they used. In groups whose material has
// no texture, flat rectangles that continue one another are joined (see QuadMerger); their texture
// coordinates become world units along the rectangle's plane.
class StaticBatching {
public:
    // Returns the number of batch objects made.
    static int Combine(Object& root, float cellSize = 16.0f);
};

}  // namespace engine
