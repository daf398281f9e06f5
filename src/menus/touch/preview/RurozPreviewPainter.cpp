/*
 * Flattens the models below its object into a list of shaded 2D triangles and hands them to the
 * canvas. PrepareGeometry rebuilds the list from the visible mesh renderers and sorts it by depth;
 * Fill then only reads it, so it must run after. The drawing order alone decides what covers what.
 */
#include "menus/touch/preview/RurozPreviewPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiQuadWriter.h"
#include "engine/ui/UiRect.h"

using engine::Vector2;
using engine::Vector3;

namespace {
void Collect(engine::Object& o, std::vector<engine::MeshRenderer*>& out) {
    // An inactive object hides its whole subtree, while a disabled renderer hides only itself and
    // its children are still visited.
    if (!o.activeSelf()) return;
    if (auto* r = o.GetComponent<engine::MeshRenderer>(); r && r->enabled()) out.push_back(r);
    for (size_t i = 0; i < o.childCount(); ++i) Collect(*o.GetChild(i), out);
}
}  // namespace

void RurozPreviewPainter::PrepareGeometry() {
    triangles_.clear();
    std::vector<engine::MeshRenderer*> renderers;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) Collect(*gameObject()->GetChild(i), renderers);
    const engine::Transform& self = gameObject()->transform();
    for (engine::MeshRenderer* r : renderers) {
        auto* filter = r->gameObject()->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh) continue;
        const engine::Mesh& mesh = *filter->sharedMesh;
        const std::vector<Vector3>& v = mesh.vertices();
        const std::vector<int32_t> tris = mesh.triangles();
        const engine::Color base = r->sharedMaterial() ? r->material()->color() : engine::Color::white();
        const engine::Transform& t = r->gameObject()->transform();
        // One or two leftover indices are ignored: 7 indices make two triangles.
        for (size_t k = 0; k + 2 < tris.size(); k += 3) {
            std::array<Vector3, 3> p;
            bool valid = true;
            for (size_t c = 0; c < 3; ++c) {
                const int32_t index = tris[k + c];
                if (index < 0 || size_t(index) >= v.size()) {
                    valid = false;
                    break;
                }
                // Goes from mesh space to world to this object's space, so x and y land in the
                // widget's plane and z is left as depth; there is no perspective.
                p[c] = self.InverseTransformPoint(t.TransformPoint(v[size_t(index)]));
            }
            if (!valid) continue;
            // Only the size of n.z counts below, so winding does not matter to that term: a face
            // square to the eye gets 0.9, one facing straight up 0.55, and the sum stays below 1.
            const Vector3 n = Vector3::Cross(p[1] - p[0], p[2] - p[0]).normalized();
            // Lit from the eye and a little from above; faces seen edge-on stay readable.
            const float light = 0.45f + 0.45f * std::fabs(n.z) + 0.1f * std::max(0.f, n.y);
            Triangle tri;
            tri.corners = {Vector2{p[0].x, p[0].y}, Vector2{p[1].x, p[1].y}, Vector2{p[2].x, p[2].y}};
            // Whole faces are ordered by their mean z: corners at 1, 2 and 6 sort as 3.
            tri.depth = (p[0].z + p[1].z + p[2].z) / 3.f;
            tri.color = {base.r * light, base.g * light, base.b * light, 1.f};
            triangles_.push_back(tri);
        }
    }
    // The eye looks along +z: the farthest faces first, the nearest over them.
    std::stable_sort(triangles_.begin(), triangles_.end(),
                     [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
}

void RurozPreviewPainter::Fill(engine::UiQuadWriter& out) const {
    engine::UiAtlas& atlas = engine::UiAtlas::Default();
    const engine::UiSpriteData& white = atlas.GetSprite("White");
    const engine::Texture* texture = atlas.texture();
    if (!texture) return;
    // The middle of the white sprite, so every corner samples plain white.
    const Vector2 uv{(float(white.x) + float(white.width) / 2.f) / float(texture->width()),
                     (float(white.y) + float(white.height) / 2.f) / float(texture->height())};
    // The third corner is given twice, which folds the quad into a triangle.
    for (const Triangle& t : triangles_)
        out.Quad(texture, {t.corners[0], t.corners[1], t.corners[2], t.corners[2]}, {uv, uv, uv, uv},
                 t.color);
}
