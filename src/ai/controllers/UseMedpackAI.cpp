/*
 * Spends the selected medpack on a list of characters and keeps the user from firing for a time
 * that depends on his first aid. All healing happens at once in beginRound; healSpeed is merely
 * the round time at which nextFrameTick lets him shoot again. At that moment backToDefusing
 * resumes work on an adjacent bomb, since beginRound had cleared isDefusing.
 */
#include "ai/controllers/UseMedpackAI.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "campaign/AchievementManager.h"
#include "campaign/PostActionPopup.h"
#include "combat/EquipmentBonuses.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventMedpackUsed.h"

namespace {

// The medpack perk patch: +25 % healing.
constexpr int32_t kMedpackPatch = 14;

// The cell touches one of the bomb's cells (diagonals included).
bool touchesBomb(const Bomb& bomb, const GridCell& cell) {
    for (const GridCell* b : bomb.myGridCells) {
        if (!b) continue;
        const int dx = std::abs(b->xCoordinate - cell.xCoordinate);
        const int dz = std::abs(b->zCoordinate - cell.zCoordinate);
        // The sum excludes the bomb's own cell: against a bomb cell at (4,4), (5,5) touches but
        // (4,4) does not. Another cell of the same bomb may still match.
        if (dx <= 1 && dz <= 1 && dx + dz > 0) return true;
    }
    return false;
}

}  // namespace

UseMedpackAI::UseMedpackAI(PlayerCharacter& caster_, std::vector<engine::Ref<Character>> affected)
    : caster(&caster_), affectedCharacters(std::move(affected)) {}

// Medics use their special value, others 25, scaled by the equipment modifier: 25 at 1.2 gives 30.
// beginRound feeds the result into the waiting time, not into the health restored.
int32_t UseMedpackAI::FirstAid(Character& c) {
    const float base = c.isMedic() ? float(c.ModifiedSpecial()) : 25.f;
    return engine::Mathf::RoundToInt(base * EquipmentBonuses::MedpackHealModifier(c));
}

void UseMedpackAI::beginRound() {
    PlayerCharacter* c = caster.get();
    if (!c) return;
    CharacterAI::beginRound();
    c->body.isDefusing = false;
    ableToShoot = false;
    EquipmentPiece* pack = c->SelectedItem();
    if (!pack || (pack->consumableType != EquipmentPiece::ConsumableType::Medpack &&
                  pack->consumableType != EquipmentPiece::ConsumableType::LargeMedpack)) {
        engine::Log::Warning(c->gameObject()->name() + " has no medpack selected");
        // ableToShoot is already false here, so without a pack he still waits until nextFrameTick
        // releases him.
        return;
    }
    medpack = pack;
    // Emptied before the healing, so the pack is spent even if no patient is left. The local
    // pointer is still needed below for its strength.
    c->setSelectedItem(nullptr);
    // One use however many soldiers the pack treats.
    ++PostActionPopup::consumablesUsed;
    ++(pack->consumableType == EquipmentPiece::ConsumableType::LargeMedpack ? PostActionPopup::advmedpackUsed
                                                                            : PostActionPopup::medpackUsed);
    const float firstAid = float(FirstAid(*c));
    for (const engine::Ref<Character>& ref : affectedCharacters) {
        Character* patient = ref.get();
        if (!patient) continue;
        // The same for each patient, so treating several takes no longer than treating one.
        healSpeed = Statistics::healSpeed(firstAid);
        // The pack restores its strength as a share of maximum health; first aid only sets the time it takes.
        int32_t amount = engine::Mathf::RoundToInt(pack->medpackStrength * float(patient->life.maxHealth));
        // Rounded a second time after the bonus: strength 0.5 on a maximum of 90 gives 45, then
        // 56.25, so 56.
        if (c->hasPatch({kMedpackPatch})) amount = engine::Mathf::RoundToInt(float(amount) * 1.25f);
        patient->healDamage(amount);
        AchievementManager::soldierHealed();
        GameRecording::AddEvent(std::make_unique<RecEventMedpackUsed>(*patient, amount));
    }
}

void UseMedpackAI::nextFrameTick() {
    // ableToShoot doubles as the done flag, so backToDefusing is called once per turn.
    if (GameRecording::currRoundTime < healSpeed || ableToShoot) return;
    ableToShoot = true;
    backToDefusing();
}

void UseMedpackAI::backToDefusing() {
    PlayerCharacter* c = caster.get();
    GameManager* gm = GameManager::m.get();
    GridCell* own = c ? c->MyGridCell() : nullptr;
    if (!own || !gm || !GameManager::doingBombDefusal()) return;
    for (const engine::Ref<Bomb>& ref : gm->bombs) {
        Bomb* bomb = ref.get();
        if (!bomb || !touchesBomb(*bomb, *own)) continue;
        c->body.isDefusing = true;
        for (GridCell* b : bomb->myGridCells) {
            // Touching diagonally is enough to resume defusing, but he turns only to a bomb cell
            // closer than 1.1. A diagonal neighbour is about 1.41 away, so with no closer cell he
            // keeps his facing.
            if (!b || GridCell::LinearDistanceBetweenCells(*own, *b) >= 1.1f) continue;
            c->sight.directionOfView = own->angleToFaceCell(*b);
            c->sight.desiredDirectionOfView = c->sight.directionOfView;
            break;
        }
        // The first bomb he touches settles it; later ones in the list are not looked at.
        return;
    }
}
