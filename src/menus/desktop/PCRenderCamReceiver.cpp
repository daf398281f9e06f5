#include "menus/desktop/PCRenderCamReceiver.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"

void PCRenderCamReceiver::Awake() {
    slicedSprite = gameObject()->GetComponent<engine::Sprite>();
    if (engine::Sprite* s = slicedSprite.get()) {
        const engine::UiSpriteData& d = s->currentAtlas().GetSprite(s->spriteName);
        const float w = s->width - float(d.borderLeft + d.borderRight);
        const float h = s->height - float(d.borderBottom + d.borderTop);
        if (w > 0 && h > 0) aspectRatio = w / h;
        engine::Log::Info(gameObject()->name() + " " + std::to_string(d.borderLeft) + " " +
                          std::to_string(d.borderBottom) + " " + std::to_string(d.borderRight) + " " +
                          std::to_string(d.borderTop));
    }
    ProcessUVs(uvs);
}

void PCRenderCamReceiver::ProcessUVs(std::array<engine::Vector2, 4>& out) const {
    const float hx = scale * aspectRatio / 2, hy = scale / 2;
    const float cx = sourceCenter.x, cy = sourceCenter.y;
    out = {engine::Vector2{cx - hx, cy - hy}, {cx - hx, cy + hy}, {cx + hx, cy - hy}, {cx + hx, cy + hy}};
}

void PCRenderCamReceiver::Update() {
    ProcessUVs(uvs);
}
