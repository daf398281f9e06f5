/*
 * Builds its button in code when the component starts, and on a click changes to the loading scene
 * with the menu as target. The layout is given in screen pixels and converted through the UiRoot
 * above this object; without such a root no button is made.
 */
#include "menus/legacy/Back.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "shell/LoadScreen.h"
#include "shell/ShellSceneKit.h"
#include "shell/ShellScenes.h"

void Back::Start() {
    engine::UiRoot* root = gameObject()->GetComponentInParent<engine::UiRoot>();
    if (!root) return;
    // The button's pixel rectangle, from the top left, in the canvas units of this object.
    const float ppu = root->pixelsPerUnit();
    // The plate is placed by its centre: 10 + 130 / 2 = 75 from the left and 10 + 35 / 2 = 27.5
    // below the top. Screen y grows upwards, so a screen 720 high gives y = 692.5.
    const engine::Vector2 centre =
        root->ScreenToCanvas({10 + 65, float(engine::UiRoot::screenHeight()) - 10 - 17.5f});
    engine::Vector3 local{centre.x, centre.y, 0};
    // The centre is relative to the canvas but the plate hangs under this object, so the offset of
    // each object below the root is taken off. The root's own position is left out.
    for (const engine::Object* o = gameObject(); o && !o->GetComponent<engine::UiRoot>(); o = o->parent())
        local = local - o->transform().localPosition();
    engine::Sprite* plate = ShellSceneKit::AddSprite(gameObject(), kButtonName, "White", 130 / ppu, 35 / ppu,
                                                     ShellSceneKit::Hex("#3a4a5c"), local);
    plate->depth = 8;
    // The handler holds a checked reference, so a click after this component is gone does nothing.
    engine::Ref<Back> self = this;
    plate->gameObject()->AddComponent<engine::Button>()->onClick.push_back([self](engine::Button&) {
        if (self) self->OnClick();
    });
    ShellSceneKit::AddLabel(plate->gameObject(), "Caption", "Back to Menu", int(16 / ppu),
                            engine::Color::white())
        ->depth = 9;
}

void Back::OnClick() {
    // The menu of this run; the loading scene carries every change of scene.
    LoadScreen::levelToLoad = LoadScreen::menuLevel;
    engine::SceneManager::LoadScene(ShellScenes::kLoading);
}
