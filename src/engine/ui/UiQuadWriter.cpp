/*
 * Writes each quad as four vertices and six indices into a draw list it does not own. BeginWidget
 * sets the map, clip and alpha that later Quad calls use, so it has to come before a widget's
 * first quad. CommandFor then picks the draw command whose index range the quad extends.
 */
#include "engine/ui/UiQuadWriter.h"

namespace engine {

void UiQuadWriter::BeginWidget(const UiAffine& localToScreen, const UiRect* clip, float alpha) {
    map_ = localToScreen;
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    alpha_ = alpha;
}

UiDrawCommand& UiQuadWriter::CommandFor(const Texture* texture) {
    // A width and height of -1 stand for no clip, which keeps that apart from an empty clip of
    // size 0.
    float cx = clipped_ ? clip_.xMin : 0, cy = clipped_ ? clip_.yMin : 0;
    float cw = clipped_ ? clip_.width() : -1, ch = clipped_ ? clip_.height() : -1;
    // Only the last command may be reused: its indices end where the new ones begin, and drawing
    // order is kept.
    if (!list_.commands.empty()) {
        UiDrawCommand& last = list_.commands.back();
        if (last.texture == texture && last.clipX == cx && last.clipY == cy && last.clipWidth == cw &&
            last.clipHeight == ch)
            return last;
    }
    UiDrawCommand& c = list_.commands.emplace_back();
    c.texture = texture;
    c.clipX = cx;
    c.clipY = cy;
    c.clipWidth = cw;
    c.clipHeight = ch;
    c.firstIndex = uint32_t(list_.indices.size());
    c.indexCount = 0;
    return c;
}

void UiQuadWriter::Quad(const Texture* texture, const UiRect& local, const UiRect& uv, Color color) {
    Quad(texture,
         {Vector2{local.xMin, local.yMin}, Vector2{local.xMax, local.yMin}, Vector2{local.xMax, local.yMax},
          Vector2{local.xMin, local.yMax}},
         {Vector2{uv.xMin, uv.yMin}, Vector2{uv.xMax, uv.yMin}, Vector2{uv.xMax, uv.yMax},
          Vector2{uv.xMin, uv.yMax}},
         color);
}

void UiQuadWriter::Quad(const Texture* texture, const std::array<Vector2, 4>& local,
                        const std::array<Vector2, 4>& uv, Color color) {
    color.a *= alpha_;
    // Leaves before CommandFor, so an invisible quad neither adds an empty command nor splits a
    // batch.
    if (color.a <= 0) return;
    UiDrawCommand& command = CommandFor(texture);
    uint32_t base = uint32_t(list_.vertices.size());
    Color32 c32 = color.ToColor32();
    for (int i = 0; i < 4; ++i) list_.vertices.push_back(UiVertex{map_.Apply(local[i]), uv[i], c32});
    // Two triangles share the diagonal from corner 0 to 2; with `base` 8 the indices are 8, 9, 10
    // and 8, 10, 11.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
    command.indexCount += 6;
}

}  // namespace engine
