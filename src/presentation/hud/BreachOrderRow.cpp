/*
 * Builds four soldier faces as pressable widgets and keeps them in step with door selection.
 * Control runs outward through the buttons, whose press and release go to the current
 * ZedezuingReorderer; data runs inward through refresh, which copies portraits, names, door
 * letters and crosses from the DoorEntryManager. The row itself holds no order of its own: it
 * reads a face's local z to tell which one is in front.
 */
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

// Looked up at each press instead of being stored at build, so the buttons follow whichever
// manager is current. With none, the press is ignored.
ZedezuingReorderer* breachOrder() {
    DoorEntryManager* doors = DoorEntryManager::current.get();
    return doors ? doors->reorderer.get() : nullptr;
}

}  // namespace

void BreachOrderRow::build(engine::Object& panel, float x, float y, int depth) {
    row = &Kit::node("BreachOrderRow", panel, {x, y, 0});
    depth_ = depth;
    for (int i = 0; i < kSoldiers; ++i) {
        Face& f = faces_[size_t(i)];
        const std::string n = std::to_string(i);
        // The slots are the breach order's: ZedezuingReorderer::Init places the faces.
        // The plate takes the press; its object's name is the id the breach order reads.
        engine::Sprite& plate =
            Kit::sprite("Button," + n, *row, ZedezuingReorderer::slotPosition(i), 104, 132, "White");
        plate.color = {0.16f, 0.18f, 0.2f, 1};
        f.plate = &plate;
        f.button = plate.gameObject();
        auto* button = f.button->AddComponent<engine::Button>();
        // The handler captures nothing: the soldier is told by the button object's name, such as
        // "Button,2", so renaming these objects would break the drag.
        button->onPress.push_back([](engine::Button& b) {
            if (ZedezuingReorderer* order = breachOrder()) order->ButtonDown(*b.gameObject());
        });
        button->onRelease.push_back([](engine::Button& b) {
            if (ZedezuingReorderer* order = breachOrder()) order->ButtonUp(*b.gameObject());
        });
        // Face, labels and cross hang under the plate's object, so they travel with it when the
        // breach order moves it.
        f.face = &Kit::sprite("BreachFace" + n, *f.button, {0, 14, 0}, 90, 90, "MugShot_00");
        f.name = &Kit::label("BreachName" + n, *f.button, {0, -50, 0}, 14);
        f.door = &Kit::label("BreachDoor" + n, *f.button, {34, 46, 0}, 22);
        f.door->color = {0.984375f, 0.6796875f, 0.03515625f, 1};
        f.cross = &Kit::node("BreachCross" + n, *f.button, {0, 14, 0});
        f.crossSprite = &Kit::sprite("BreachCrossSprite" + n, *f.cross, {}, 80, 80, "Cross");
        setDepths(f, depth);
    }
}

// The parts take four consecutive depths, name and cross sharing one. From depth 10 the plate gets
// 10, the face 11, name and cross 12 and the door letter 13; a face in front starts at 14, clear
// of them all. A part on a fifth depth would need a larger kFaceDepths.
void BreachOrderRow::setDepths(Face& f, int depth) {
    if (f.plate) f.plate->depth = depth;
    if (f.face) f.face->depth = depth + 1;
    if (f.name) f.name->depth = depth + 2;
    if (f.crossSprite) f.crossSprite->depth = depth + 2;
    if (f.door) f.door->depth = depth + 3;
}

void BreachOrderRow::refresh(const DoorEntryManager& doors) {
    for (int i = 0; i < kSoldiers; ++i) {
        Face& f = faces_[size_t(i)];
        const PlayerCharacter* pc = size_t(i) < doors.squad.size() ? doors.squad[size_t(i)].get() : nullptr;
        if (f.face) {
            // A place beyond the squad's size, or a soldier without a record, shows portrait 0.
            const int number = pc && pc->record.myInfo ? pc->record.myInfo->portrait : 0;
            f.face->atlas = &RurozPortraitAtlas::Atlas();
            f.face->spriteName = RurozPortraitAtlas::SpriteName(number);
        }
        if (f.name && f.name->text != doors.lastNames[size_t(i)]) f.name->text = doors.lastNames[size_t(i)];
        if (f.door && f.door->text != doors.currentDoor[size_t(i)])
            f.door->text = doors.currentDoor[size_t(i)];
        Kit::show(f.cross.get(), doors.crossShown[size_t(i)]);
        // The breach order lifts the face it holds in front off the row (a local z above it); the toolkit
        // draws by depth, so that face takes the depths above the others'.
        const bool inFront = f.button && f.button->transform().localPosition().z > 0;
        setDepths(f, depth_ + (inFront ? kFaceDepths : 0));
    }
}

engine::Object* BreachOrderRow::portrait(int soldier) const {
    // Null for an index outside 0 to 3.
    return soldier >= 0 && soldier < kSoldiers ? faces_[size_t(soldier)].button.get() : nullptr;
}
