#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

class PlayerCharacter;
class ZedezuingReorderer;

// The door-selection screen before the first turn: which entry door each soldier stacks at and how each door
// is opened. The HUD hosts it and owns its outer buttons; the soldiers' order within a stack is the breach
// order's. A door's entry type reaches the first turn through its insertion point.
class DoorEntryManager : public engine::Component {
public:
    enum class EntryType : int32_t { Charge = 0, Pick = 1, Regular = 2, Shotgun = 3 };
    static constexpr int32_t kSoldiers = 4;
    // The scene's door-selection screen (the last one woken), whether or not a HUD hosts it.
    static engine::Ref<DoorEntryManager> current;

    engine::Ref<ZedezuingReorderer> reorderer;
    // The panel's door title and the chosen entry type's title and description.
    std::string doorName, methodHeader, methodDesc;
    std::vector<engine::Ref<PlayerCharacter>> squad;
    // The chosen entry type of each door, by door index; always the same as the door's insertion point holds.
    std::vector<EntryType> entryTypes;
    // Per soldier on the panel: last name, class name, his door's letter, the cross and caption of "no door".
    std::array<std::string, kSoldiers> lastNames, specNames, currentDoor, positionNotYetSet;
    std::array<bool, kSoldiers> crossShown{};
    std::array<int32_t, kSoldiers> doorAssignments{-1, -1, -1, -1};
    int32_t currentDoorId = 0;
    // The letters floating over the doors in the level, shown while no panel is open.
    std::vector<std::string> doorIconNames;
    bool doorButtonsShown = false;
    // The panel's row of door letters: each door's letter as written and the opacity of its black circle
    // (the shown door's is solid).
    std::vector<std::string> otherDoorLetters;
    std::vector<float> otherDoorCircleAlpha;
    // The four entry type buttons and their borders, by entry type: the chosen one white on an orange border,
    // the others grey.
    std::array<engine::Color, 4> typeButtonColors{}, typeBorderColors{};
    bool nextDoorButtonShown = true;
    // The not-allowed marks of the four entry types at the shown door.
    bool normalXOut = false, explosiveXOut = false, shotgunXOut = false, lockpickXOut = false;
    // The panel's own breach button ("team is ready"): the HUD colours it as its breach button each frame.
    engine::Color altZedezuBg{0.2734375f, 0.2734375f, 0.2734375f, 1};
    std::string altZedezuText;
    int32_t zedezuChargeQuantity = 0, lockPickQuantity = 0;
    std::string zedezuChargeQtyText, lockPickQtyText;
    // The panel for one door is shown.
    bool isActive = false;
    bool initialized = false;
    // Door selection was opened (AfterUav ran) and has not ended; `opened` stays set once it was.
    bool selecting = false;
    bool opened = false;

    // Opens door selection; the battle is in SelectingDoors.
    void AfterUav();
    void Initialize();
    void changeDoorType(EntryType openDoorType);
    void OpenDoorType(const std::string& openDoorType);
    void DisplayDoor(int32_t doorId);
    void Hide();
    void ButtonPressed(const std::string& buttonId);
    // The HUD's portrait button in door selection: the soldier's door steps 0, 1, ..., last and back to none,
    // passing over doors whose every slot is taken.
    void cycleSoldierDoor(int32_t soldier);
    // Places the soldiers in their stacks by breach order; returns the door with the most soldiers (the
    // lowest index among equals), -1 when no door has one.
    int32_t AssignSpawnPoints();
    // The breach button of door selection: once every soldier has a door, places them, saves the breach order
    // and starts the 2 s countdown to the first planning phase. False (nothing changed) before that.
    bool endDoorSelection();

    int32_t doorCount() const;
    // A door takes as many soldiers as it has stack slots.
    int32_t slotsAt(int32_t door) const;
    int32_t soldiersAt(int32_t door) const;
    bool allAssigned() const;
    static std::string letter(int32_t door);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The screen opens itself when the battle enters door selection (at mission start or after the UAV
    // sweep).
    void Update() override;
    // After every update: the panel shows (and stores) the door's entry type as its rules allow.
    void LateUpdate() override;

private:
    void refreshPanel();
    void rewriteQuantities();
    // A door that refuses the regular entry is opened by shotgun: shown and stored alike.
    void settleDisallowedRegular(int32_t door);
    void storeEntryType(int32_t door);
    void assignAt(int32_t soldier, int32_t door);
    // The door view from the door's camera point.
    void lookAtDoor(int32_t door);
};
