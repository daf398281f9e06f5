#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class DoorEntryManager;
namespace engine {
class Object;
}

// The breach order: the soldiers' four portraits in a row on the door-selection screen, one slot each. A
// sideways drag moves a soldier to another slot, a tap assigns him at the shown door. The soldier in slot 3
// stacks first at his door and is focused first in every planning phase. Kept per squad in the settings
// store.
class ZedezuingReorderer : public engine::Component {
public:
    static constexpr int32_t kSlots = 4;
    // A press becomes a drag once the pointer strays more than this many pixels sideways.
    static constexpr float dragThreshold = 20;

    engine::Ref<DoorEntryManager> doorEntryManager;
    // The soldiers' portrait widgets by soldier index, named "Button," and the index: the screen's faces
    // (BattleView::breachPortrait), else bare objects Init makes.
    std::array<engine::Ref<engine::Object>, kSlots> portraits;
    int32_t currentlySelectedPortrait = -1;
    // Slot of each soldier, and soldier in each slot: inverse arrangements of 0 to 3 once Init ran.
    std::vector<int32_t> portraitLocations, reversePortraitLocations;
    bool movementConfirmed = false;
    float initMouseX = 0;
    // The portraits settle into their slots after a drag; the screen's and the HUD's buttons wait meanwhile.
    static inline bool resolving = false;

    static engine::Vector3 slotPosition(int32_t slot);
    // The settings key of a soldier's slot in a squad, e.g. "1Soldier2zedezuOrder".
    static std::string storageKey(int32_t squadIndex, int32_t soldier);
    // The stored order of the selected squad; the default order (soldier i in slot i) when nothing is stored
    // or the stored slots are no arrangement of the four.
    static std::vector<int32_t> storedLocations();
    // The soldier in each slot, from the slot of each soldier (an arrangement of 0 to 3).
    static std::vector<int32_t> soldiersBySlot(const std::vector<int32_t>& locations);
    // The soldier in each slot as the breach goes: the order `shown` on screen when it holds all four slots,
    // else the stored one.
    static std::vector<int32_t> breachOrder(const ZedezuingReorderer* shown);

    void Init();
    void loadZedezuingLocations();
    void positionPortraits();
    void saveZedezuingLocations();
    void ButtonDown(engine::Object& button);
    void ButtonUp(engine::Object& button);

protected:
    // After every update: the drag and the settling.
    void LateUpdate() override;

private:
    void makePortraits();
    void setFromLocations(const std::vector<int32_t>& locations);
};
