#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/Character.h"

// A soldier of the battle squad: a Character with the soldier's set-up (health and armour from his rating,
// vest, helmet and patches), his own sight update and shooting test, the extraction and the down timer.
class PlayerCharacter : public Character {
public:
    engine::Ref<engine::Renderer> faceRenderer, armRenderer;
    // The worn head model, destroyed with the soldier.
    engine::Ref<engine::Component> newFace;
    std::shared_ptr<engine::Material> whiteGuyMaterialArms, blackGuyMaterialArms;
    engine::Ref<engine::Object> patchParent, patchParent2;
    engine::Ref<engine::Object> myPatch, myPatch2;
    // One flag per enemy of the mission, indexed by its recordingId: this soldier damaged it, killed it.
    std::vector<bool> enemyAssists, enemyKills;
    int32_t specialActionsPerformed = 0;
    // Starts in the breach-charge pose.
    bool zedezuCharge = false;
    bool dontLoadGun = false;
    engine::Ref<engine::ParticleSystem> ghostParticle;
    // The level-30 final special is still unused this mission.
    bool isFinalTacticAvailable = false;
    // Turns before the first class order is offered again.
    int32_t firstTacticCooldown = 0;
    bool isExtracted = false;
    // The last order of each kind built in this planning phase: giving a kind again brings its plan back.
    // The soldier owns the orders (adoptOrder); these only point at them, and the action phase's start
    // forgets them, so no plan carries over into the next turn.
    engine::Ref<Tactic> rememberedMoveIndividual, rememberedMoveMoraleBoost, rememberedHalfSpeed,
        rememberedUseGrenade, rememberedCatch, rememberedUseItem, rememberedUseStabilize,
        rememberedThrowAndGo, rememberedSprint, rememberedWedgeDoor, rememberedGhostMove, rememberedDrawFire,
        rememberedTutorialPath, rememberedSurprise, rememberedFirstShot;

    // Battle set-up, once the record, loadout, gun and item slots are in place: health and armour, view
    // cone, move distance and the virtual body.
    void Init();
    void Init(bool /*instaDie*/) { Init(); }
    // The battle's health from the record and what he wears: the health rating's health plus the worn
    // vest's and helmet's armour, then the health patches; he starts at full health.
    void setUpBattleHealth();
    // The patches' share of the set-up: scales maxHealth (and, for the breach specialist, maxArmor).
    void applyHealthPatches();

    // Fill the first or second item slot with the consumable `itemId` (stored in the loadout); "none" or
    // the empty id leaves the slot empty. A crossover soldier carries his own frag grenade.
    void AssignInvSlot0(const std::string& itemId);
    void AssignInvSlot1(const std::string& itemId);

    // Dead (pooled or condition dead), extracted, permadead, or down while timeDeadFor is below 5 s.
    bool isOutOfTheGame() const;
    static bool IsWhiteGuy(int32_t portrait);
    bool IsWhiteGuy() const { return IsWhiteGuy(record.myInfo ? record.myInfo->portrait : 0); }

    // In down-but-not-out mode, adds one simulation tick to timeDeadFor and goes down once it reaches
    // timeToDBNOstate. The step is the recording's tick, never the frame clock, so a turn depends on its
    // inputs alone.
    void deathTick() override;
    void onNewCell(GridCell& cell) override;
    void recalculateVisibleCells() override;
    bool checkIfCanShootAtPerson(Character& target) final;
    // The ghost move's look, driven by its recorded event in playback: on, every renderer's materials are
    // stored in order and it wears the battle's ghost materials; off, each gets its own back.
    void toggleGhostMode(bool enable) override;
    // Chooses whom to shoot among the enemies in sight (acquiring a new target) and starts turns toward
    // unseen enemies who shoot; true when there is someone to shoot.
    bool findSomeoneToShoot() override;
    // Recomputes visibleCells: the view cone, and where the soldier is turning to unless he leans or faces
    // it.
    void visCellCalc();
    // Asks every living enemy whether he sees this soldier now (each who does is alerted); never for a
    // ghost. True when one did.
    bool checkIfSeen();
    // The pose of the door stack: slot k of his door's stack takes animation pose "zedezuMan" k + 1; leaving
    // it puts "zedezuMan" back to 0 and the upper-body layer 3 on. Looks only; nothing without an animator.
    void takeStackPose(int32_t slot);
    void leaveStackPose();
    // Leaves the level: off his cell, no controller.
    void extractMe();
    // Forgets every remembered order (the orders themselves stay with the soldier until the next planning
    // phase drops them).
    void forgetTacticsRemembered();

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Character::VisitFields(s, visit);
        visit("zedezuCharge", s.zedezuCharge);
        visit("dontLoadGun", s.dontLoadGun);
    }

protected:
    // The first frame: the final special, the default gun when none is held; the look's steps (patches,
    // ghost effect, arm solver) belong to the presentation.
    void Start() override;
    void OnDestroy() override;

private:
    // The virtual body made by Init, destroyed with the soldier.
    engine::Ref<engine::Object> ownVirtualBody_;
    // The target choice's lists of those in sight and of shooters to turn to: emptied at each choice (made
    // every tick), their storage kept from one to the next.
    std::vector<Character*> targetsInSight_, shootersToTurnTo_;
};
