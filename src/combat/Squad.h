#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class GridCell;
class PlayerCharacter;
class TeamInfo;

// The battle's group of soldiers, in squad order (a soldier's index is his place here), bound to the stored
// squad record they were built from. The battle controller drives it every simulation tick and at the start
// and end of each action phase; besides ticking the soldiers it runs the Intelligence soldier's lookout.
class Squad : public engine::Trackable {
public:
    // Binds the soldiers: each gets his squad and index; with `loadMyInfo` also a battle copy of his
    // member record, full health from its rating and a scene name.
    Squad(std::vector<engine::Ref<PlayerCharacter>> pcs, std::shared_ptr<TeamInfo> ti, bool loadMyInfo);

    std::vector<engine::Ref<PlayerCharacter>> characters;
    std::shared_ptr<TeamInfo> teamInfo;

    // The soldiers still in the game, in squad order.
    std::vector<PlayerCharacter*> ActiveCharacters() const;
    // The same into `into` (emptied first), which keeps its room for the next call.
    void collectActiveCharacters(std::vector<PlayerCharacter*>& into) const;
    bool hasActiveCharacters() const;
    // Death ticks, lookout and the soldiers' ticks; true while some soldier's controller still acts.
    bool runFrameTick();
    void beginRound();
    // Ends the controllers' turn and counts down the turn-based effects of the soldiers still in the game;
    // the controllers of the others only undo their turn's changes.
    void endActions();
    void clearAIs();
    bool isMemberInCell(const GridCell& cell) const;
    // The centre of the visible bodies of the soldiers in good condition and still in the game; the origin
    // when there are none or the centre lies more than 300 from it.
    engine::Vector3 UpdateBounds() const;
    // Adds experience to the first four members of the selected squad's stored record.
    static void AwardCharactersWithXp(int32_t xp);

    // The consumable slots of soldiers 0 to 3 (slot 0 before slot 1, soldiers in order); "none" is empty.
    int32_t hasInventoryItem(const std::string& itemId) const;
    void useInventoryItem(const std::string& itemId);
    void addInventoryItem(const std::string& itemId);

private:
    // Reveals the hidden enemies, and in bomb defusal the hidden bombs, within the soldier's reach.
    static void lookout(PlayerCharacter& pc);
    // The consumable slots in the order above.
    std::vector<std::string*> consumableSlots() const;
};
