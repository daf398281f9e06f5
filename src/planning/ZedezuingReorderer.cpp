/*
 * Turns presses on four portraits into either a tap, passed on to the door screen, or a drag that
 * rearranges the order. Init fetches the portraits, loads the selected squad's order and places
 * them. ButtonDown then notes the press, LateUpdate decides whether it has become a drag and
 * re-ranks the soldiers by x position each frame, and ButtonUp ends it. After a drag the static
 * resolving flag blocks new presses until LateUpdate has eased the portraits into their slots. The
 * two location lists are inverses of each other and have to change together.
 */
#include "planning/ZedezuingReorderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "mission/BattleView.h"
#include "planning/DoorEntryManager.h"
#include "shell/PlayerValues.h"
#include "shell/VykTimer.h"
#include "shell/ZiruvOrava.h"

namespace {
// The flag is static and outlives the component; left set when a scene ends in mid-settling, it
// would make ButtonDown ignore presses in the next one.
const engine::ResetRegistration kReset{"Breach order settling", engine::ResetScope::Scene,
                                       [] { ZedezuingReorderer::resolving = false; }};

// The pointer's x on the 768-high canvas the portraits sit on.
float canvasX(float pointerX) {
    // The lower bound of 1 avoids dividing by zero on a screen without size. At 1920 by 1080 the
    // canvas is 1365 wide, so a pointer at 480 gives (480 - 960) * 1365 / 1920 = -341.25, measured
    // from the centre.
    const int w = std::max(engine::Screen::width(), 1), h = std::max(engine::Screen::height(), 1);
    const float canvasWidth = float(engine::Mathf::RoundToInt(float(w) / float(h) * 768.0f));
    return (pointerX - float(w / 2)) * (canvasWidth / float(w));
}

// The pointer: the mouse, or the first finger while no mouse button is held.
float pointerX() {
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() > 0)
        return engine::Input::GetTouch(0).position.x;
    return engine::Input::mousePosition().x;
}

bool pointerHeld() {
    if (engine::Input::GetMouseButton(0)) return true;
    if (engine::Input::touchCount() == 0) return false;
    // A finger is still reported in the frame it lifts, so its phase has to be checked as well as
    // the count.
    const engine::Touch::Phase phase = engine::Input::GetTouch(0).phase;
    return phase != engine::Touch::Phase::Ended && phase != engine::Touch::Phase::Canceled;
}

// One frame of an eased move toward a target that takes about `time` seconds of real time.
engine::Vector3 stepToward(engine::Vector3 from, engine::Vector3 to, float time) {
    // Covers a share of the remaining way: with a time of 1, a 0.05 second frame moves 20 percent,
    // or 23 of 115 units. The steps shrink near the target, so the settling code needs a tolerance
    // and a final snap.
    const float t = std::clamp(VykTimer::deltaTime() / time * 4.0f, 0.0f, 1.0f);
    return from + (to - from) * t;
}

float distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The soldier index of a portrait from its name: the eighth character ("Button,2").
int32_t soldierOfName(const std::string& name) {
    return name.size() > 7 && name[7] >= '0' && name[7] < char('0' + ZedezuingReorderer::kSlots)
               ? name[7] - '0'
               : -1;
}
}  // namespace

// Slots lie 115 apart, from x -385 for slot 0 to x -40 for slot 3.
engine::Vector3 ZedezuingReorderer::slotPosition(int32_t slot) {
    return {float(slot) * 115.0f - 385.0f, -100.0f, 0.0f};
}

std::string ZedezuingReorderer::storageKey(int32_t squadIndex, int32_t soldier) {
    return std::to_string(squadIndex) + "Soldier" + std::to_string(soldier) + "zedezuOrder";
}

std::vector<int32_t> ZedezuingReorderer::storedLocations() {
    const int32_t squad = PlayerValues::CurrentlySelectedSquadIndex();
    std::vector<int32_t> locations(kSlots);
    std::array<bool, kSlots> taken{};
    bool valid = true;
    for (int32_t i = 0; i < kSlots; ++i) {
        // A soldier with no stored slot gets his own index, so a squad that was never saved passes
        // the check with the default order.
        const int32_t slot = ZiruvOrava::GetInt(storageKey(squad, i), i);
        locations[size_t(i)] = slot;
        // The range tests come first because they guard the index into taken. Stored slots 0, 2,
        // 2, 3 fail at soldier 2, and the whole order is then dropped, not just the duplicate.
        if (slot < 0 || slot >= kSlots || taken[size_t(slot)]) {
            valid = false;
            continue;
        }
        taken[size_t(slot)] = true;
    }
    if (valid) return locations;
    engine::Log::Warning("the stored breach order of squad " + std::to_string(squad) +
                         " is no arrangement of the four slots; the default order is used");
    for (int32_t i = 0; i < kSlots; ++i) locations[size_t(i)] = i;
    return locations;
}

// Inverts the arrangement: slots {2, 0, 3, 1} by soldier become soldiers {1, 3, 0, 2} by slot.
// Each value is used as an index unchecked, so callers must pass slots from 0 to 3.
std::vector<int32_t> ZedezuingReorderer::soldiersBySlot(const std::vector<int32_t>& locations) {
    std::vector<int32_t> bySlot(kSlots, 0);
    for (int32_t i = 0; i < kSlots && size_t(i) < locations.size(); ++i)
        bySlot[size_t(locations[size_t(i)])] = i;
    return bySlot;
}

std::vector<int32_t> ZedezuingReorderer::breachOrder(const ZedezuingReorderer* shown) {
    if (shown && shown->reversePortraitLocations.size() == size_t(kSlots))
        return shown->reversePortraitLocations;
    return soldiersBySlot(storedLocations());
}

// The order matters: positionPortraits needs both the portraits and the loaded slots, and the
// soldier boxes follow the loaded order.
void ZedezuingReorderer::Init() {
    makePortraits();
    loadZedezuingLocations();
    BattleView::Get().repositionSoldierBoxes();
    positionPortraits();
}

void ZedezuingReorderer::makePortraits() {
    for (int32_t i = 0; i < kSlots; ++i) {
        // Portraits that still exist are kept, so running Init again replaces only those that are
        // gone.
        if (portraits[size_t(i)]) continue;
        // The screen's portrait widgets where it shows them; bare slots in a battle nothing shows.
        engine::Object* shown = BattleView::Get().breachPortrait(i);
        portraits[size_t(i)] =
            shown ? shown : engine::Object::Create("Button," + std::to_string(i), gameObject());
    }
}

void ZedezuingReorderer::setFromLocations(const std::vector<int32_t>& locations) {
    portraitLocations = locations;
    reversePortraitLocations = soldiersBySlot(locations);
}

void ZedezuingReorderer::loadZedezuingLocations() {
    setFromLocations(storedLocations());
}

void ZedezuingReorderer::positionPortraits() {
    for (int32_t i = 0; i < kSlots && size_t(i) < portraitLocations.size(); ++i)
        if (engine::Object* p = portraits[size_t(i)].get())
            p->transform().setLocalPosition(slotPosition(portraitLocations[size_t(i)]));
}

// A drag changes only the lists in memory; this writes them under the squad selected at the time
// of the call. Before Init has filled the list it does nothing, so the stored order is not
// overwritten.
void ZedezuingReorderer::saveZedezuingLocations() {
    if (portraitLocations.size() != size_t(kSlots)) return;
    const int32_t squad = PlayerValues::CurrentlySelectedSquadIndex();
    for (int32_t i = 0; i < kSlots; ++i)
        ZiruvOrava::SetInt(storageKey(squad, i), portraitLocations[size_t(i)]);
}

void ZedezuingReorderer::ButtonDown(engine::Object& button) {
    if (resolving) return;
    const std::string& name = button.name();
    const size_t comma = name.rfind(',');
    // Exactly one character must follow the last comma: in "Button,2" the comma is at 6 and the
    // length is 8.
    if (comma == std::string::npos || comma + 2 != name.size()) return;
    const int32_t soldier = name[comma + 1] - '0';
    if (soldier < 0 || soldier >= kSlots) return;
    currentlySelectedPortrait = soldier;
    initMouseX = pointerX();
    movementConfirmed = false;
}

void ZedezuingReorderer::ButtonUp(engine::Object& button) {
    // The flag stays set after a drag until the next accepted press. Releasing a press that was
    // ignored during settling therefore does not count as a tap.
    if (movementConfirmed) {
        currentlySelectedPortrait = -1;
        resolving = true;
        return;
    }
    if (DoorEntryManager* screen = doorEntryManager.get()) screen->ButtonPressed(button.name());
    currentlySelectedPortrait = -1;
}

void ZedezuingReorderer::LateUpdate() {
    if (portraitLocations.size() != size_t(kSlots)) return;
    // The HUD's soldier boxes follow the order as the drag changes it.
    BattleView::Get().repositionSoldierBoxes();
    if (currentlySelectedPortrait >= 0 && !movementConfirmed) {
        // Measured in screen pixels, not canvas units: from a press at 300, 320 is still a tap and
        // 321 starts a drag. The portrait itself begins to move in the next frame.
        if (std::fabs(pointerX() - initMouseX) > dragThreshold) movementConfirmed = true;
        return;
    }
    if (currentlySelectedPortrait >= 0 && pointerHeld()) {
        engine::Object* dragged = portraits[size_t(currentlySelectedPortrait)].get();
        if (!dragged) return;
        // The slots are laid out from the row's own origin, which the screen may place off the canvas centre.
        const engine::Object* row = dragged->parent();
        const float origin = row ? row->transform().position().x : 0.0f;
        // The limits reach 10 beyond the outermost slots at -385 and -40, so the dragged portrait
        // can pass a neighbour resting there and take first or last place.
        const float x = std::clamp(canvasX(pointerX()) - origin, -395.0f, -30.0f);
        dragged->transform().setLocalPosition({x, -100.0f, 10.0f});
        std::vector<engine::Object*> byX;
        for (const engine::Ref<engine::Object>& p : portraits)
            if (p) byX.push_back(p.get());
        std::stable_sort(byX.begin(), byX.end(), [](engine::Object* a, engine::Object* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        // The rank by x becomes the slot. From the default order, soldier 0 dragged to -200 lies
        // between soldier 1 at -270 and soldier 2 at -155, so he gets slot 1 and soldier 1 gets
        // slot 0. Both lists are written in the same step to keep them inverse.
        for (size_t j = 0; j < byX.size(); ++j) {
            const int32_t s = soldierOfName(byX[j]->name());
            if (s < 0) continue;
            portraitLocations[size_t(s)] = int32_t(j);
            reversePortraitLocations[j] = s;
        }
        for (int32_t i = 0; i < kSlots; ++i) {
            engine::Object* p = portraits[size_t(i)].get();
            // The dragged portrait stays under the pointer while the others ease toward the slots
            // they have just been given.
            if (!p || p == dragged) continue;
            p->transform().setLocalPosition(
                stepToward(p->transform().localPosition(), slotPosition(portraitLocations[size_t(i)]), 1.0f));
        }
        return;
    }
    if (!resolving) return;
    bool settled = true;
    for (int32_t i = 0; i < kSlots; ++i) {
        engine::Object* p = portraits[size_t(i)].get();
        if (!p) continue;
        const engine::Vector3 target = slotPosition(portraitLocations[size_t(i)]);
        p->transform().setLocalPosition(stepToward(p->transform().localPosition(), target, 1.0f));
        // The distance includes depth: a dragged portrait starts 10 off in z, so it counts as
        // unsettled even when released exactly over its slot.
        if (distance(p->transform().localPosition(), target) > 2) settled = false;
    }
    if (!settled) return;
    // Removes the last remainder of up to 2 units before presses are accepted again.
    positionPortraits();
    resolving = false;
}
