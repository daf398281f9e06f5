/*
 * Sends a medic to a fallen team-mate by giving him a walking controller that is marked to revive
 * on arrival. The target comes from the tool or the caller, and must be set before confirmation.
 */
#include "ai/orders/UseStabilize.h"

#include "planning/ChooseStabilize.h"

#include <memory>

#include "ai/controllers/MoveNextToCellAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"

UseStabilize::UseStabilize(PlayerCharacter& person) : Tactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::Stabilize;
}

UseStabilize::UseStabilize(const UseStabilize& old) : Tactic(old), targetCharacter(old.targetCharacter) {
    if (old.useSpecial) adoptTool(useSpecial, std::make_shared<ChooseStabilize>(*old.useSpecial));
    // The base copy leaves this flag false, so it is carried over here to keep a finished plan
    // finished.
    allChoicesMade = old.allChoicesMade;
    if (PlayerCharacter* soldier = person())
        soldier->orders.tacticVariation = Character::TacticVariation::Stabilize;
}

void UseStabilize::assignAI() {
    PlayerCharacter* medic = person();
    Character* fallen = targetCharacter.get();
    if (!medic || !fallen) {
        engine::Log::Warning(
            "a stabilize order was confirmed without a team-mate to revive; the soldier keeps "
            "the controller he had");
        return;
    }
    // The destination is taken from the cell the fallen character occupies at confirmation. The
    // revive fields are set before the move, which gives the pointer away.
    auto reviver = std::make_unique<MoveNextToCellAI>(*medic, fallen->MyGridCell());
    reviver->revivingCharacter = true;
    reviver->characterToRevive = fallen;
    medic->assignController(std::move(reviver));
}

UseStabilize::UseStabilize(PlayerCharacter& person, PlanningTool planning) : UseStabilize(person) {
    adoptTool(useSpecial, std::make_shared<ChooseStabilize>(person), planning);
}
