/*
 * Builds a quad inside a framed sprite and keeps its texture coordinates on a chosen part of the
 * material's picture. Awake measures the frame and makes the mesh, Start attaches the material,
 * and Update writes the coordinates again.
 */
#include "menus/desktop/PCRenderCamReceiver.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"

void PCRenderCamReceiver::Awake() {
    slicedSprite = gameObject()->GetComponent<engine::Sprite>();
    engine::Object* quad = engine::Object::Create("Yeah!", gameObject());
    quad->transform().setLocalPosition({0.5f, -0.5f, -0.5f});
    funFilter = quad->AddComponent<engine::MeshFilter>();
    funRenderer = quad->AddComponent<engine::MeshRenderer>();
    // Stays off until Start knows whether there is a material.
    funRenderer->setEnabled(false);
    if (engine::Sprite* s = slicedSprite.get()) {
        const engine::UiSpriteData& d = s->currentAtlas().GetSprite(s->spriteName);
        // A widget's size stands for its object's scale: the quad takes the frame's inside as its own.
        const float w = s->width - float(d.borderLeft + d.borderRight);
        const float h = s->height - float(d.borderBottom + d.borderTop);
        // Borders as large as the sprite leave no inside; scale and shape then keep their
        // defaults. A 220 by 120 sprite with borders of 10 gives 200 by 100, a shape of 2.
        if (w > 0 && h > 0) {
            aspectRatio = w / h;
            quad->transform().setLocalScale({w, h, 1});
        }
        engine::Log::Info(gameObject()->name() + " " + std::to_string(d.borderLeft) + " " +
                          std::to_string(d.borderBottom) + " " + std::to_string(d.borderRight) + " " +
                          std::to_string(d.borderTop));
    }
    auto mesh = std::make_shared<engine::Mesh>();
    // The corner order must match the one ProcessUVs writes.
    mesh->setVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
    mesh->setTriangles({0, 1, 2, 1, 3, 2});
    funFilter->setMesh(mesh);
    // Needs the mesh already set, as it writes through the filter.
    PutUVs();
}

void PCRenderCamReceiver::Start() {
    // The material comes from the scene, set after creation.
    if (!funRenderer) return;
    funRenderer->setSharedMaterial(funMaterial);
    funRenderer->setEnabled(funMaterial != nullptr);
}

void PCRenderCamReceiver::ProcessUVs(std::array<engine::Vector2, 4>& out) const {
    // `scale` is the window's height in texture units: 0.25 with a shape of 2 around (0.5, 0.5)
    // covers 0.25 to 0.75 across and 0.375 to 0.625 up.
    const float hx = scale * aspectRatio / 2, hy = scale / 2;
    const float cx = sourceCenter.x, cy = sourceCenter.y;
    out = {engine::Vector2{cx - hx, cy - hy}, {cx - hx, cy + hy}, {cx + hx, cy - hy}, {cx + hx, cy + hy}};
}

void PCRenderCamReceiver::PutUVs() {
    ProcessUVs(uvs);
    if (engine::MeshFilter* filter = funFilter.get())
        if (filter->sharedMesh) filter->sharedMesh->setUv({uvs.begin(), uvs.end()});
}

void PCRenderCamReceiver::Update() {
    PutUVs();
}
