#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "support/EngineFixture.h"

// A clean world with one UI root whose canvas maps 1:1 onto a 1280 x 720 screen, so canvas (0, 0) is
// screen (640, 360).
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        root = engine::Object::Create("UI Root");
        uiRoot = root->AddComponent<engine::UiRoot>();
        uiRoot->manualHeight = 720;
    }

    static engine::Vector2 Screen(float canvasX, float canvasY) { return {640 + canvasX, 360 + canvasY}; }

    // A "White" sprite of the given size at a canvas position under `parent` (default: the root).
    engine::Sprite* AddSprite(const std::string& name, float x, float y, float width, float height,
                              int depth = 0, engine::Object* parent = nullptr) {
        engine::Object* o = engine::Object::Create(name, parent ? parent : root);
        o->transform().setLocalPosition({x, y, 0});
        auto* s = o->AddComponent<engine::Sprite>();
        s->spriteName = "White";
        s->width = width;
        s->height = height;
        s->depth = depth;
        return s;
    }

    engine::Object* root = nullptr;
    engine::UiRoot* uiRoot = nullptr;
};
