/*
 * Turns a UTF-8 string into one mesh of textured quads set around a circle. Start fetches the face
 * and gives the object its own mesh and, given a renderer and an atlas, a material; Update calls
 * Rebuild when the text differs from the last one laid out. Rebuild decodes the text, takes each
 * glyph through atlas pixels to texture coordinates, rotates its four corners into place and hands
 * the finished arrays to the mesh. Angles are in degrees; glyph sizes are fractions of the atlas
 * scaled by characterHeight.
 */
#include "shell/components/CurvedTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiFontFace.h"

using engine::Vector3;

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

// The code points of UTF-8 text; a malformed sequence is one U+FFFD, which no face bakes, so it draws as
// the fallback glyph.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80             ? 0
                          : (c & 0xe0) == 0xc0 ? 1
                          : (c & 0xf0) == 0xe0 ? 2
                          : (c & 0xf8) == 0xf0 ? 3
                                               : -1;
        // Keeps the payload bits of the lead byte; each continuation byte then adds six more. C3
        // A9 gives 3, then (3 << 6) | 0x29 = U+00E9.
        char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
        bool ok = extra >= 0 && i + size_t(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + size_t(k)]);
            ok = (cc & 0xc0) == 0x80;
            cp = (cp << 6) | (cc & 0x3f);
        }
        out.push_back(ok ? cp : char32_t(0xfffd));
        // A bad sequence gives up only its first byte, so decoding resumes at the very next one:
        // C3 41 yields U+FFFD and then "A".
        i += ok ? size_t(extra) + 1 : 1;
    }
    return out;
}

}  // namespace

// Flips y from top-down pixels to the bottom edge in bottom-up coordinates: with h = 256, y = 64
// and height = 32 it is 1 - 0.25 - 0.125 = 0.625. Divides by fontImageSize, which Rebuild checks
// to be positive first.
engine::Rect CurvedTextRenderer::NormalizedGlyph(const Glyph& g) const {
    const float w = fontImageSize.x, h = fontImageSize.y;
    return {g.x / w, 1 - g.y / h - g.height / h, g.width / w, g.height / h};
}

// Shifts point and pivot together by the radius, then turns the point by -angle about the shifted
// pivot. Angle 0 puts the pivot at the bottom of the circle, (0, -r), with glyph tops towards the
// centre; -90 puts it at (r, 0), tops still inward.
Vector3 CurvedTextRenderer::RotatePoint(Vector3 p, Vector3 q, float angle, float r) {
    const Vector3 o{std::sin(angle * kDegrees) * -r, std::cos(angle * kDegrees) * -r, 0};
    p = p + o;
    q = q + o;
    const float a = -angle * kDegrees;
    const float dx = p.x - q.x, dy = p.y - q.y;
    return {q.x + dx * std::cos(a) - dy * std::sin(a), q.y + dx * std::sin(a) + dy * std::cos(a), p.z};
}

CurvedTextRenderer::Glyph CurvedTextRenderer::GlyphOf(const engine::UiFontFace& face, char32_t codepoint) {
    const engine::UiGlyph& g = face.Glyph(codepoint);  // the face's fallback for one it lacks
    const engine::Texture* atlas = face.texture();
    const float w = atlas ? float(atlas->width()) : 1, h = atlas ? float(atlas->height()) : 1;
    Glyph out;
    out.x = g.uv.xMin * w;
    out.width = (g.uv.xMax - g.uv.xMin) * w;
    out.height = (g.uv.yMax - g.uv.yMin) * h;
    out.y = (1 - g.uv.yMax) * h;  // the atlas's rows run up; the record counts from the top
    out.offsetX = g.x0;
    return out;
}

void CurvedTextRenderer::OnCloned(const engine::CloneMap& map) {
    map.Remap(filter);
    map.Remap(renderer);
}

void CurvedTextRenderer::Start() {
    face_ = &engine::UiFont::Get(font).Face(fontPixels);
    if (const engine::Texture* atlas = face_->texture())
        fontImageSize = {float(atlas->width()), float(atlas->height())};
    auto* own = gameObject()->GetComponent<engine::MeshFilter>();
    if (!own) own = gameObject()->AddComponent<engine::MeshFilter>();
    filter = own;
    // Rebuild clears and refills this mesh in place, so sharing one with another object would
    // change that object's text too.
    own->sharedMesh = std::make_shared<engine::Mesh>();
    if (!renderer) renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* r = renderer.get(); r && face_->texture()) {
        auto material = std::make_shared<engine::Material>("Unlit/Transparent");
        material->setMainTexture(std::make_shared<engine::Texture>(*face_->texture()));
        material->setColor(tint);
        r->setSharedMaterial(material);
    }
}

void CurvedTextRenderer::Update() {
    // Only the text is compared, so a new radius, step or alphaColor shows after a direct Rebuild
    // call. Empty text leaves the last mesh standing.
    if (text.empty() || text == lastText) return;
    Rebuild();
}

void CurvedTextRenderer::Rebuild() {
    if (!face_) face_ = &engine::UiFont::Get(font).Face(fontPixels);
    // Leaves before lastText is set, so Update tries again on the next frame.
    if (fontImageSize.x <= 0 || fontImageSize.y <= 0) return;
    lastText = text;
    std::vector<Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int32_t> triangles;
    float theta = 0, rho = 0, step = 0;
    int32_t i = 0;
    for (char32_t cp : CodePoints(text)) {
        const Glyph glyph = GlyphOf(*face_, cp);
        const engine::Rect r = NormalizedGlyph(glyph);
        const float w = r.width * characterHeight, h = r.height * characterHeight;
        for (Vector3 corner :
             {Vector3{-w / 2, 0, 0}, Vector3{-w / 2, h, 0}, Vector3{w / 2, h, 0}, Vector3{w / 2, 0, 0}})
            vertices.push_back(RotatePoint(corner, Vector3{}, theta, innerCircleRadius + rho));
        uv.insert(uv.end(),
                  {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}});
        // Four vertices per glyph, in the order bottom left, top left, top right, bottom right;
        // glyph 2 uses 8 to 11. The uv entries above follow the same order.
        triangles.insert(triangles.end(), {4 * i, 4 * i + 1, 4 * i + 2, 4 * i, 4 * i + 2, 4 * i + 3});
        step = std::max(offsetStepMultiplier * (w + glyph.offsetX / fontImageSize.x), minStepOffset);
        rho += spiralAmount;
        // theta ends one step past the last glyph, so that step is added back before halving.
        // Three glyphs with step 4 lie at 0, -4 and -8; theta ends at -12 and the object turns by
        // (-12 + 4) / 2 = -4.
        theta -= step;
        ++i;
    }
    // Centred on the object's axis.
    transform().setLocalEulerAngles({0, 0, (theta + step) / 2});
    const engine::Color32 color(255, 255, 255, uint8_t(std::clamp(alphaColor, 0, 255)));
    engine::MeshFilter* own = filter.get();
    if (!own) return;
    if (!own->sharedMesh) own->sharedMesh = std::make_shared<engine::Mesh>();
    engine::Mesh& mesh = *own->sharedMesh;
    mesh.Clear();
    // Taken before the move below empties the vector; the colours need one entry per vertex.
    const size_t count = vertices.size();
    mesh.setVertices(std::move(vertices));
    mesh.setUv(std::move(uv));
    mesh.setTriangles(std::move(triangles));
    mesh.setColors32(std::vector<engine::Color32>(count, color));
}
