/*
 * Builds labels, plates, buttons, scroll bars and pages from the shell's scene helpers, each under
 * the parent passed in. Depths set the stacking: a page's plate is at -10, a scroll track at 1,
 * handles and button plates at 2, text at 5 and button captions at 6. Buttons and scroll behaviour
 * are added to the plates' own objects.
 */
#include "menus/desktop/PCMenuWidgets.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLayoutCheck.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/desktop/PCScrollBarBackground.h"
#include "shell/ShellSceneKit.h"

namespace PCMenuWidgets {

const engine::Color kPlate = ShellSceneKit::Hex("#26313d");
const engine::Color kPanel = ShellSceneKit::Hex("#151c24");
// The mission page's source file defines the same orange for itself, so a change here needs the
// same change there.
const engine::Color kOrange(242 / 255.f, 111 / 255.f, 33 / 255.f, 1);
const engine::Color kText(0.92f, 0.94f, 0.96f, 1);

engine::Label* Text(engine::Object* parent, const std::string& name, const std::string& text, int size,
                    engine::Vector3 at, engine::Color color) {
    engine::Label* label = ShellSceneKit::AddLabel(parent, name, text, size, color, at);
    label->depth = 5;
    return label;
}

engine::Sprite* Plate(engine::Object* parent, const std::string& name, float width, float height,
                      engine::Color color, engine::Vector3 at, int depth) {
    engine::Sprite* s = ShellSceneKit::AddSprite(parent, name, "White", width, height, color, at);
    s->depth = depth;
    return s;
}

engine::Button* Button(engine::Object* parent, const std::string& name, const std::string& caption,
                       engine::Vector3 at, float width, float height, int fontSize) {
    engine::Sprite* plate = Plate(parent, name, width, height, kPlate, at, 2);
    auto* button = plate->gameObject()->AddComponent<engine::Button>();
    // The caption is a child of the plate and moves with it.
    Text(plate->gameObject(), "Caption", caption, fontSize, {})->depth = 6;
    return button;
}

ScrollBarParts ScrollBar(engine::Object* parent, const std::string& prefix, engine::Vector3 at,
                         float trackHeight, float handleHeight, float range) {
    engine::Object* track =
        Plate(parent, prefix + "ScrollBackground", 12, trackHeight, kPlate, at, 1)->gameObject();
    track->AddComponent<engine::Button>();
    // The handle is a child of the track, so its position is relative to the track's centre. Half
    // of the track's height less the handle's keeps it inside: 500 and 100 allow a range of 200.
    engine::Sprite* handle =
        Plate(track, prefix + "ScrollHandle", 18, handleHeight, kOrange, {0, range, 0}, 2);
    handle->gameObject()->AddComponent<engine::Button>();
    track->tag = handle->gameObject()->tag = engine::UiLayoutCheck::kScrollBarPartTag;
    auto* bar = handle->gameObject()->AddComponent<PCScrollBar>();
    bar->upperRange = range;
    bar->lowerRange = -range;
    // The scroll component sits on the handle, so the track needs this link to reach it.
    track->AddComponent<PCScrollBarBackground>()->myScrollBar = bar;
    return {track, bar};
}

engine::Object* Page(engine::Object* area, const std::string& name, const std::string& title) {
    engine::Object* page = ShellSceneKit::AddChild(area, name);
    Plate(page, "PagePlate", 840, 700, kPanel, {}, -10);
    // An empty title creates no "PageTitle" object at all.
    if (!title.empty()) {
        engine::Label* t = Text(page, "PageTitle", title, 34, {0, 315, 0}, kOrange);
        t->font = "DejaVuSans-Bold";
    }
    page->SetActive(false);
    return page;
}

}  // namespace PCMenuWidgets
