#include "presentation/hud/BreachOrderRow.h"

#include <string>

#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "planning/DoorEntryManager.h"
#include "planning/ZedezuingReorderer.h"
#include "presentation/hud/HudWidgetKit.h"

using Kit = HudWidgetKit;

namespace {

ZedezuingReorderer* breachOrder() {
    DoorEntryManager* doors = DoorEntryManager::current.get();
    return doors ? doors->reorderer.get() : nullptr;
}

}  // namespace

void BreachOrderRow::build(engine::Object& panel, float x, float y, int depth) {
    row = &Kit::node("BreachOrderRow", panel, {x, y, 0});
    for (int i = 0; i < kSoldiers; ++i) {
        Face& f = faces_[size_t(i)];
        const std::string n = std::to_string(i);
        // The slots are the breach order's: ZedezuingReorderer::Init places the faces.
        // The plate takes the press; its object's name is the id the breach order reads.
        engine::Sprite& plate = Kit::sprite("Button," + n, *row, ZedezuingReorderer::slotPosition(i), 104, 132, "White");
        plate.color = {0.16f, 0.18f, 0.2f, 1};
        plate.depth = depth;
        f.button = plate.gameObject();
        auto* button = f.button->AddComponent<engine::Button>();
        button->onPress.push_back([](engine::Button& b) {
            if (ZedezuingReorderer* order = breachOrder()) order->ButtonDown(*b.gameObject());
        });
        button->onRelease.push_back([](engine::Button& b) {
            if (ZedezuingReorderer* order = breachOrder()) order->ButtonUp(*b.gameObject());
        });
        f.face = &Kit::sprite("BreachFace" + n, *f.button, {0, 14, 0}, 90, 90, "MugShot_00");
        f.face->depth = depth + 1;
        f.name = &Kit::label("BreachName" + n, *f.button, {0, -50, 0}, 14);
        f.name->depth = depth + 2;
        f.door = &Kit::label("BreachDoor" + n, *f.button, {34, 46, 0}, 22);
        f.door->depth = depth + 3;
        f.door->color = {0.984375f, 0.6796875f, 0.03515625f, 1};
        f.cross = &Kit::node("BreachCross" + n, *f.button, {0, 14, 0});
        engine::Sprite& cross = Kit::sprite("BreachCrossSprite" + n, *f.cross, {}, 80, 80, "Cross");
        cross.depth = depth + 2;
    }
}

void BreachOrderRow::refresh(const DoorEntryManager& doors) {
    for (int i = 0; i < kSoldiers; ++i) {
        Face& f = faces_[size_t(i)];
        const PlayerCharacter* pc = size_t(i) < doors.squad.size() ? doors.squad[size_t(i)].get() : nullptr;
        if (f.face) {
            const int number = pc && pc->myInfo ? pc->myInfo->portrait : 0;
            f.face->atlas = &RurozPortraitAtlas::Atlas();
            f.face->spriteName = RurozPortraitAtlas::SpriteName(number);
        }
        if (f.name && f.name->text != doors.lastNames[size_t(i)]) f.name->text = doors.lastNames[size_t(i)];
        if (f.door && f.door->text != doors.currentDoor[size_t(i)]) f.door->text = doors.currentDoor[size_t(i)];
        Kit::show(f.cross.get(), doors.crossShown[size_t(i)]);
    }
}

engine::Object* BreachOrderRow::portrait(int soldier) const {
    return soldier >= 0 && soldier < kSoldiers ? faces_[size_t(soldier)].button.get() : nullptr;
}
