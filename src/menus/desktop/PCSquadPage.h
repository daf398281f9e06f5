#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

// The desktop page of one created squad: its name, its four soldiers lined up with their names, classes
// and levels, and the buttons that make it the active squad or delete it. `squadViewingIndex` names the
// squad the soldier pages (stats, loadout) and the catalogue's equip operations work on.
class PCSquadPage : public PCMenu {
public:
    // Defined beside its reset in the .cpp, so a binary that uses it links the reset too.
    static int squadViewingIndex;

    std::array<engine::Ref<engine::Label>, 4> soldierLabels, soldierLabels2;
    engine::Ref<engine::Object> activeSquadButton, deleteSquadButton;
    engine::Ref<engine::Label> squadNameLabel;
    // Where the four models stand.
    engine::Ref<engine::Object> modelZone;

    void activateMenu(int num) override;
    void deactivateMenu() override;
    void initialize(int num);
    void makeCurrentlyViewedActive();
    // Deletes the viewed squad: its worn clothing goes back to the inventory and its records are reset in
    // place, so no other squad changes its number and the type can be made again.
    void deleteSquadViewing();
};
