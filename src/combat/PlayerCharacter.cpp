/*
 * Prepares a squad soldier for battle and carries out his cell changes, sight updates, extraction
 * and ghost look. Init sets health, view cone and virtual body. After that, onNewCell drives
 * movement: it either extracts him or moves his occupancy and lets the enemies check whether they
 * see him. Extraction and the down timer work with GameRecording, so their results follow recorded
 * time.
 */
#include "combat/PlayerCharacter.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "combat/Statistics.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventHideCharacter.h"
#include "mission/Zone.h"
#include "shell/SaveGame.h"

namespace {
int32_t R(float x) {
    return engine::Mathf::RoundToInt(x);
}
}  // namespace

void PlayerCharacter::Init() {
    // Keeps the ring's original size as the base scale.
    if (look.nightvaneCircle) look.nightvaneCircleBaseScale = look.nightvaneCircle->transform().localScale();
    status.statusEffects.clear();

    setUpBattleHealth();

    sight.angleOfView = SaveGame::outerViewCone;
    sight.rigidVisionConeAngle = SaveGame::innerViewCone;
    recalculateMoveDistance();
    record.myAlignment = alignment::player;
    stopLeaning();
    if (gameObject()) body.lastPosition = gameObject()->transform().position();
    look.initialized = true;
    // Must follow the assignment from SaveGame above, which would otherwise overwrite the wider
    // cone.
    if (isIntelligence() && record.myInfo->level > 14) sight.angleOfView += 10;
    // A virtual body that is already set is kept. Only one created here is remembered in
    // ownVirtualBody_, so OnDestroy never destroys a body that came from elsewhere.
    if (!place.virtuaMan) {
        std::string name = gameObject() ? gameObject()->name() : std::string("soldier");
        ownVirtualBody_ = engine::Object::Create("virtua " + name);
        place.virtuaMan = ownVirtualBody_;
    }
}

// The order matters: the patches scale the maximum that rating and gear produced, and only then is
// current health filled. Filling it earlier would start a patched soldier below his maximum.
void PlayerCharacter::setUpBattleHealth() {
    setHealthFromRatingAndGear();
    applyHealthPatches();
    life.health = life.visualHealth = life.maxHealth;
}

void PlayerCharacter::applyHealthPatches() {
    // The breach specialist's class patch more than doubles the armour (it adds 105 % of it) and never
    // combines with the health patches' 1.25.
    if (hasPatch({2})) {
        // With 200 health and 40 armour this gives 210 health and 40 + 42 = 82 armour.
        life.maxHealth = R(1.05f * float(life.maxHealth));
        life.maxArmor = life.maxArmor + R(1.05f * float(life.maxArmor));
    } else if (hasPatch({12, 15, 26, 27})) {
        life.maxHealth = R(1.25f * float(life.maxHealth));
    }
    // Stacks on either branch above, using the health already scaled: 240 becomes 300 with a 1.25
    // patch and then 315.
    if (hasPatch({29})) life.maxHealth = R(1.05f * float(life.maxHealth));
}

bool PlayerCharacter::isOutOfTheGame() const {
    return isDead() || isExtracted || life.myCondition == condition::permadead ||
           (life.myCondition == condition::dbno && life.timeDeadFor < 5.0f);
}

bool PlayerCharacter::IsWhiteGuy(int32_t portrait) {
    return portrait != 2 && portrait != 7 && portrait != 8 && portrait != 9 && portrait != 10;
}

void PlayerCharacter::deathTick() {
    if (!GameManager::dbnoMode) return;
    life.timeDeadFor += GameRecording::recordingDeltaTime;
    if (life.timeDeadFor >= timeToDBNOstate) setDbno();
}

void PlayerCharacter::onNewCell(GridCell& cell) {
    Character::onNewCell(cell);
    // Occupancy and extraction are handled only when the cell differs from the one he holds; the
    // sight check runs either way.
    if (&cell != MyGridCell()) {
        GameManager* battle = battleOnGrid();
        if (GameManager::doingExtraction() && battle && battle->extractionZone &&
            battle->extractionZone->IsCellWithinZone(cell)) {
            // Returns before occupancy moves, because extractMe takes him off the grid. Claiming
            // the new cell or alerting enemies afterwards would treat him as still present.
            extractMe();
            return;
        }
        moveOccupancyTo(cell);
    }
    checkIfSeen();
}

bool PlayerCharacter::checkIfSeen() {
    // Ghosts return before any enemy is asked, so none is alerted by them.
    if (body.isGhost) return false;
    GameManager* battle = battleOnGrid();
    if (!battle) return false;
    // Every enemy is asked, not only until the first sees him: each one who does is alerted.
    bool seen = false;
    for (const engine::Ref<EnemyCharacter>& ref : battle->enemyCharacters)
        if (EnemyCharacter* enemy = ref.get();
            enemy && !enemy->isDead() && enemy->checkIfSeeTargetPerson(*this))
            seen = true;
    return seen;
}

void PlayerCharacter::takeStackPose(int32_t slot) {
    // Poses are shifted by one because 0 means no stack pose: slot 0 plays pose 1.
    if (auto* animator = dynamic_cast<engine::Animator*>(look.bodyAnimator.get()))
        animator->SetInteger("zedezuMan", slot + 1);
}

void PlayerCharacter::leaveStackPose() {
    auto* animator = dynamic_cast<engine::Animator*>(look.bodyAnimator.get());
    if (!animator) return;
    animator->SetLayerWeight(3, 1);
    animator->SetInteger("zedezuMan", 0);
}

void PlayerCharacter::extractMe() {
    // Set before hasWon is asked, so he already counts as out of the game at that point.
    isExtracted = true;
    leaveCell();
    orders.myAI.reset();
    GameManager* battle = battleOnGrid();
    if (!battle || !battle->hasWon()) {
        // While the mission goes on, he is hidden through a recorded event, so the recording holds
        // his disappearance.
        GameRecording::AddEvent(std::make_unique<RecEventHideCharacter>(*this));
        return;
    }
    // The last one out wins the mission: the turn stops after this tick and the extraction's ending plays
    // with him still in view.
    battle->wonByExtraction = true;
    // Raises the round time to at least 4.7 and never turns it back: 3.2 becomes 4.7, while 5
    // stays 5.
    GameRecording::currRoundTime = std::max(GameRecording::currRoundTime, 4.7f);
    battle->allActionOver = true;
}

// Clears the references only. A newly added remembered order must join this list, or its plan
// would survive into the next turn.
void PlayerCharacter::forgetTacticsRemembered() {
    for (engine::Ref<Tactic>* slot :
         {&rememberedMoveIndividual, &rememberedMoveMoraleBoost, &rememberedHalfSpeed, &rememberedUseGrenade,
          &rememberedCatch, &rememberedUseItem, &rememberedUseStabilize, &rememberedThrowAndGo,
          &rememberedSprint, &rememberedWedgeDoor, &rememberedGhostMove, &rememberedDrawFire,
          &rememberedTutorialPath, &rememberedSurprise, &rememberedFirstShot})
        slot->reset();
}

// Refills the list only when it is out of date; calling visCellCalc directly skips that test and
// always recomputes.
void PlayerCharacter::recalculateVisibleCells() {
    if (visibleCellsNeedRecalculating()) visCellCalc();
}

void PlayerCharacter::visCellCalc() {
    // The cells of the facing turned to join the list in their order, each unless already seen.
    const bool turning = !body.isLeaning && sight.directionOfView != sight.desiredDirectionOfView;
    sight.visibleCells.refill(
        [&](std::vector<GridCell*>& cells) { FieldOfViewHelper::sightOf(cells, *this, turning); });
}

void PlayerCharacter::toggleGhostMode(bool enable) {
    if (enable) {
        look.allMaterials.clear();
        // All materials are stored in a full pass before any renderer is changed, in the order of
        // myRenderers, which the restoring loop relies on.
        for (const engine::Ref<engine::Renderer>& ref : look.myRenderers)
            if (engine::Renderer* r = ref.get()) look.allMaterials.push_back(r->sharedMaterials());
        GameManager* battle = battleOnGrid();
        // Without a battle there are no ghost materials to wear, so the renderers keep their look
        // although their materials are already stored.
        if (!battle) return;
        const std::vector<std::shared_ptr<engine::Material>> ghost(battle->ghostMats.begin(),
                                                                   battle->ghostMats.end());
        for (const engine::Ref<engine::Renderer>& ref : look.myRenderers)
            if (engine::Renderer* r = ref.get()) r->setSharedMaterials(ghost);
        return;
    }
    // Given back in the order they were stored, counting only the renderers that still exist.
    size_t next = 0;
    for (const engine::Ref<engine::Renderer>& ref : look.myRenderers)
        if (engine::Renderer* r = ref.get(); r && next < look.allMaterials.size())
            r->setSharedMaterials(look.allMaterials[next++]);
    // Dropping the stored list releases its shared hold on the materials.
    look.allMaterials.clear();
}

// Facing the target is enough even without seeing him, but a dead target is refused before sight
// is considered.
bool PlayerCharacter::checkIfCanShootAtPerson(Character& target) {
    return !target.isDead() && seesOrIsFacingTarget(target);
}

void PlayerCharacter::OnDestroy() {
    Character::OnDestroy();
    // The reference may already be empty, either because Init made no body or because the body is
    // gone, so it is checked first.
    if (engine::Object* body = ownVirtualBody_.get()) engine::Object::Destroy(body);
}
