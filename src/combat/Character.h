#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/CharacterInfo.h"
#include "combat/VisibleCellList.h"
#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Loadout.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"

namespace engine {
class Camera;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

class CharacterAI;
class GameManager;
class GridCell;
class Gun;
class Helmet;
class OverlayElement;
class Squad;
class StatusEffect;
class Tactic;
class TorsoWear;

// A combatant on the grid: the base of soldiers and enemies. It has two bodies: the virtual body
// (virtuaMan), which the turn simulation moves and from which the cell is derived, and the visible body
// (the component's own object), which playback moves along the recorded samples. Simulation code changes
// health, condition and flags; only playback changes visualHealth and the look.
class Character : public engine::Component {
public:
    enum class alignment : int32_t { player = 0, enemy = 1, hostage = 2 };
    enum class condition : int32_t { good = 0, dead = 1, dbno = 2, permadead = 3 };
    enum class damageType : int32_t {
        bullet = 0,
        grenade = 1,
        zedezu = 2,
        sniper = 3,
        defusal = 4,
        shotgun = 5,
        slash = 6
    };
    enum class shotHitType : int32_t { miss = 0, graze = 1, hit = 2, crit = 3 };
    enum class TacticVariation : int32_t {
        Unassigned = 0,
        Move = 1,
        HalfSpeed = 2,
        HoldPosition = 3,
        UseConsumable = 4,
        UseGrenade = 5,
        ThrowAndGo = 6,
        Stabilize = 7,
        Suppression = 8,
        Reload = 9,
        Sprint = 10,
        WedgeDoor = 11,
        MoveMoraleBoost = 12,
        BetweenTheEyes = 13,
        PassItOn = 14,
        KillShot = 15,
        Surprise = 16,
        FirstShot = 17,
        Ghost = 18,
        DrawFire = 19,
        Regeneration = 20,
        CatchTactic = 21,
    };

    // The twelve animation flags recorded for every character every tick.
    struct CharAnimState {
        bool _isMoving = false;
        bool _isSprinting = false;
        bool _isHalfSpeed = false;
        bool _isShooting = false;
        bool _isCrouching = false;
        bool _isLeaning = false;
        bool _isLeaningLeft = false;
        bool _isCrouchLeaning = false;
        bool _isSuppressedAnim = false;
        bool _isFiddling = false;
        bool _isDefusing = false;
        bool _isGunUp = false;
        bool operator==(const CharAnimState&) const = default;
    };

    // Elbow-target local positions of the gun arm by pose, set with the model.
    struct IKLimbSetup {
        engine::Vector3 zedezuOnePos, zedezuTwoPos, zedezuFourPos, standingPos, shotgunStandingPos,
            pistolMarketPos, crouchingPos, leanLeftPos, leanRightPos, crouchFireOverCoverPos, shootOverPos,
            idle1Pos, idle3Pos, idle5Pos;
    };

    // Seconds a fallen soldier stays dead before going down in down-but-not-out mode.
    static constexpr float timeToDBNOstate = 0.035f;

    Character() = default;
    ~Character() override;

    // Who he is: the stored record, his side and how his shots land.
    struct RecordFields {
        std::optional<CharacterInfo> myInfo;
        alignment myAlignment = alignment::player;
        int32_t recordingId = 0;
        bool immuneToCrits = false;
        // How this shooter's misses, grazes, hits and critical hits are applied.
        shotHitType missesTreatedAs = shotHitType::miss;
        shotHitType grazesTreatedAs = shotHitType::graze;
        shotHitType hitsTreatedAs = shotHitType::hit;
        shotHitType critsTreatedAs = shotHitType::crit;
    };
    RecordFields record;

    // Condition, health and death.
    struct LifeFields {
        float timeDeadFor = 0;
        // An enemy waiting in the spawn pool, not in play; counts as dead.
        bool isPooled = false;
        condition myCondition = condition::good;
        int32_t numKills = 0;
        // Maximum health including armour, and the armour part of it.
        int32_t maxHealth = 0;
        int32_t maxArmor = 0;
        int32_t health = 0;
        // Virtual total time when the character went down.
        float timeDbno = -666;
        // Damage taken this mission, after the minimum of 1 per hit.
        int32_t totalDamageTaken = 0;
        // Health as playback shows it.
        int32_t visualHealth = 0;
        float deathTime = 0;
        int32_t deathAnimType = 0;
        // Engine time the death animation began; -1 when none runs.
        float timeDiedVisual = -1;
        engine::Vector3 deathRayHitPointThing{0, 0, 0};
    };
    LifeFields life;

    // Where he stands: the cell, the virtual body and the way he came in.
    struct PlaceFields {
        // Cells the character can move in one 5 s turn.
        float maxPathDistance = 0;
        int32_t gridX = 0;
        int32_t gridZ = 0;
        int32_t placeInStack = 0;
        GameManager::InsertionPoint* insertionPoint = nullptr;
        // The door cell a reinforcement enemy came in by.
        GridCell* entryDoor = nullptr;
        // The virtual body.
        engine::Ref<engine::Object> virtuaMan;
        // Set by a mover; the battle rolls the recorded path back to the cell after the tick.
        bool markForCellRollback = false;
    };
    PlaceFields place;

    // Facing, leaning and the cells he sees.
    struct SightFields {
        int32_t angleOfView = 30;
        int32_t rigidVisionConeAngle = 10;
        float directionOfMove = 0;
        // Facing in degrees (0 is +z, 90 is +x).
        float directionOfView = 0;
        float desiredDirectionOfView = 0;
        float maxVisionDistance = 50;
        GridCell* cellLeaningInto = nullptr;
        float directionWhenStartedLeaning = 0;
        VisibleCellList visibleCells;
        bool observedDoorChange = false;
        GridCell* cellLastRecalculatedAt = nullptr;
        float lastDirectionOfView = -1000;
        int32_t numOpponentsCanSee = 0;
    };
    SightFields sight;

    // Stance and action flags, and the legs' heading.
    struct BodyFields {
        bool isMoving = false;
        bool isSprinting = false;
        bool isHalfSpeed = false;
        bool isShooting = false;
        bool playShotgun = false;
        bool playShotgunPump = false;
        bool isCrouching = false;
        // Stands up to fire over three-quarter cover.
        bool isStandingOverride = false;
        bool isLeaning = false;
        bool isLeaningLeft = false;
        bool isCrouchLeaning = false;
        bool isSuppressedAnim = false;
        // Busy with the hands (wedging a door, stabilizing a comrade).
        bool isFiddling = false;
        bool isFlashed = false;
        bool isDefusing = false;
        bool isGunUp = false;
        // The action controller drives the facing; firing does not turn the character.
        bool rotateOverride = false;
        // Ghost move: enemies cannot see the character.
        bool isGhost = false;
        bool isDrawingFire = false;
        float strafeAngle = 30;
        // Smoothed leg heading; 666 is none yet.
        float targetAngle = 666;
        float prevRelativeAngle = 0;
        float layer3Weight = 0;
        bool layer3On = true;
        engine::Vector3 lastPosition;
    };
    BodyFields body;

    // The target, acquiring it and turning toward it.
    struct AimFields {
        engine::Ref<Character> personShootingAt;
        // The current target is seen only at the cell it leans into.
        bool isTargetInCover = false;
        bool shotAtInCoverThisRound = false;
        float minimumAcquireTime = 0.08f;
        float acquireTime = 0;
        float timeAcquired = 0;
        float timeSinceAcquired = 0;
        float angleWhenAcquired = 0;
        bool rotatingToFaceGuy = false;
        float angleToFace = 0;
        float timeStartedRotating = 0;
        bool startedRotating = false;
        float angleWasFacing = 0;
        float timeWaitingToStartRotating = 0;
        // An enemy's delay before it may acquire.
        float timeBeforeCanAcquire = 0;
        float timeToCompleteRotate = 0;
        GridCell* cellRotatingToFace = nullptr;
        bool isFirstShot = false;
        std::vector<engine::Ref<Character>> firstShotted;
    };
    AimFields aim;

    // Status effects and the counters they raise.
    struct StatusFields {
        std::vector<std::shared_ptr<StatusEffect>> statusEffects;
        // Above 0 the character is blind, immobile, or fires on friends.
        int32_t blindness = 0;
        int32_t inabilityToMove = 0;
        int32_t friendlyFireness = 0;
    };
    StatusFields status;

    // His order, the controller acting on it, and his squad.
    struct OrdersFields {
        engine::Ref<Tactic> personalTactic;
        TacticVariation tacticVariation = TacticVariation::Unassigned;
        // The controller acting for the character this turn, else none.
        engine::Ref<CharacterAI> myAI;
        engine::Ref<Squad> mySquad;
        int32_t indexInSquad = 0;
    };
    OrdersFields orders;

    // What he holds and wears.
    struct GearFields {
        Loadout myLoadout;
        // An enemy's gun id (a spawn point may override it).
        std::string defaultGun;
        engine::Ref<Gun> myGun;
        engine::Ref<EquipmentPiece> itemOne, itemTwo;
        engine::Ref<EquipmentPiece> backupOne, backupTwo;
        // The slot chosen on the HUD (1 or 2; 0 is the default and reads the first slot).
        int32_t currItemSlot = 0;
        std::string defaultUniform, defaultVest, defaultHelmet;
        engine::Ref<TorsoWear> myUniform, myVest;
        engine::Ref<Helmet> myHelmet, myFacegear;
        // The pieces whose stat bonuses count; none until SetupEquipmentList builds the list.
        std::optional<std::vector<engine::Ref<EquipmentPiece>>> allEquipment;
    };
    GearFields gear;

    // The model's handles and looks, which playback and the dressing drive.
    struct LookFields {
        std::vector<engine::Ref<engine::Object>> headAccessories;
        engine::Ref<engine::Object> facemask;
        bool isShowingFacemask = false;
        engine::Ref<engine::Component> myHealthBlocks;
        engine::Ref<engine::Component> fakeEkg;
        std::array<std::shared_ptr<engine::Material>, 2> goodNightvaneMat;
        bool isNightvane = false;
        engine::Ref<engine::Object> nightvaneCircle;
        engine::Vector3 nightvaneCircleBaseScale{1, 1, 1};
        engine::Ref<engine::Object> internalCameraPivot;
        engine::Vector3 internalCameraLocPos;
        engine::Ref<engine::Object> grenadeHandle, gunHandle, gunHolster, elbowNeck;
        // The two-bone solver of the gun arm and the model's animation controller.
        engine::Ref<engine::Component> ikLimb;
        engine::Ref<engine::Component> bodyAnimator;
        IKLimbSetup ikLimbSetup;
        std::vector<engine::Ref<engine::Renderer>> bodyRenderers;
        std::vector<engine::Ref<engine::Renderer>> myRenderers;
        std::vector<std::vector<std::shared_ptr<engine::Material>>> allMaterials;
        engine::Ref<engine::Component> overlayOutline;
        bool isHidden = false;
        engine::Ref<engine::ParticleSystem> confusedParticle, coldAirBreath;
        float lastBreathTime = 0, breathInterval = 0;
        bool initialized = false;
        engine::Ref<engine::Object> bloodPosition, headCenter, torsoCenter;
        engine::Ref<OverlayElement> myName, uavRevealIcon;
        std::string voiceType;
        int32_t portraitNum = -1;
    };
    LookFields look;

    // The last result of each effective-rating operation; nothing in the game reads them.
    struct CacheFields {
        int32_t cachedAccuracy = 0, cachedAccuracyFrame = 0, cachedSpeed = 0, cachedSpeedFrame = 0,
                cachedSpecial = 0, cachedSpecialFrame = 0, cachedEvasion = 0, cachedEvasionFrame = 0,
                cachedReaction = 0, cachedReactionFrame = 0;
    };
    CacheFields cache;

    // Builds gear.allEquipment from what he holds and wears: the gun, its fitted parts, the vest, the
    // uniform, the facegear and the helmet. Nothing in the battle calls it, so the equipment bonuses count
    // nothing.
    void SetupEquipmentList();
    // Puts the face mask on show, when he has one (nothing in the game calls it).
    void showFacemask();

    // --- A grenade thrown from the hand after a delay (nothing in the game throws one this way). The toss
    // keeps the grenade, its force and torque (and the release point of the four-argument form); 1.8 s later
    // releaseGrenade lets it go from the hand, at that point's x and z when there is one. The engine has no
    // rigid bodies, so the force is held as data for the physics step (TakePendingGrenadeForce), as Junk
    // holds its push.
    static constexpr float kGrenadeReleaseDelay = 1.8f;
    void tossGrenade(engine::Object& grenade, engine::Vector3 force, engine::Vector3 torque,
                     engine::Vector3 releaseLoc);
    void tossGrenade(engine::Object& grenade, engine::Vector3 force, engine::Vector3 torque);
    // The released grenade's force, cleared as it is taken (zero before a release).
    engine::Vector3 TakePendingGrenadeForce();

    // --- Virtual operations.
    // Inline, read from the registered manager: this runs many times a simulation tick.
    GridCell* MyGridCell() const { return MyGridCellOn(CellManager()); }
    // The manager MyGridCell reads, and MyGridCell read from it: a caller reading many characters' cells in
    // a row looks the manager up once.
    static GridManager* CellManager() {
        GridManager* manager = GridManager::gridManager.get();
        return manager ? manager : GridManager::current();
    }
    GridCell* MyGridCellOn(const GridManager* manager) const {
        return manager ? manager->getCell(place.gridX, place.gridZ) : nullptr;
    }
    // The battle played on the grid the character stands on (see GridManager::battle); none on a bare grid.
    GameManager* battleOnGrid() const;
    virtual void deathTick() {}
    virtual void onNewCell(GridCell& cell);
    virtual void recalculateVisibleCells() {}
    virtual bool findSomeoneToShoot() { return false; }
    virtual void noLongerShotBy(Character& /*shooter*/) {}
    virtual void toggleGhostMode(bool /*enable*/) {}
    virtual bool checkIfCanShootAtPerson(Character& /*target*/) { return false; }
    // An enemy marksman (EnemyCharacter::isMarksman) aims long, takes one shot at a time and sees only the
    // cells his sight lists (none for standing next to it or turning to it), looking along the facing he
    // turns to.
    virtual bool isEnemyMarksman() const { return false; }

    // --- Animation flags as one record (the battle records it every tick; playback sets it back).
    CharAnimState MyAnimState() const { return MyAnimState(MyGridCell()); }
    // The same for the character standing on `cell` (his own cell, for a caller that has it at hand).
    // Inline: every character's flags are recorded every tick.
    CharAnimState MyAnimState(const GridCell* cell) const {
        CharAnimState s;
        s._isMoving = body.isMoving;
        s._isSprinting = body.isSprinting;
        s._isHalfSpeed = body.isHalfSpeed;
        s._isShooting = body.isShooting;
        s._isCrouching = body.isCrouching && !body.isStandingOverride;
        s._isLeaning = body.isLeaning;
        s._isLeaningLeft = body.isLeaningLeft;
        s._isCrouchLeaning = body.isCrouchLeaning;
        s._isSuppressedAnim = cell && cell->isSuppressed();
        s._isFiddling = body.isFiddling;
        s._isDefusing = body.isDefusing;
        s._isGunUp = body.isStandingOverride;
        return s;
    }
    void setMyAnimState(const CharAnimState& state);

    // The item of the chosen slot: slots 0 and 1 are the first item, 2 the second. Setting keeps the
    // replaced item as that slot's backup.
    EquipmentPiece* SelectedItem() const;
    void setSelectedItem(EquipmentPiece* item);
    // The move-distance bonus of vest and helmet: round(vest + helmet speed impact), 2.5 and 1.25 when
    // not worn.
    int32_t TotalSpeedMod() const;

    // --- Orders, controllers and gear.
    // The character owns his orders and controllers; personalTactic, myAI and the remembered orders are
    // Refs into these. A controller replaced or dropped stays alive until the next planning phase starts
    // (dropOrdersAndControllers), so one that clears myAI from inside its own tick is never freed under it.
    Tactic& adoptOrder(std::unique_ptr<Tactic> order);
    // Stores the controller and makes it myAI.
    CharacterAI& assignController(std::unique_ptr<CharacterAI> controller);
    void dropOrdersAndControllers();
    // Puts on the loadout's vest and helmet (an alternate helmet first, the defaults for empty ids) with
    // their catalogue armour and speed, keeping maxHealth and maxArmor in step; in a battle the soldier then
    // has his move distance and full health. The battle's set-up calls it; the figure's dressing only
    // shows what is worn.
    void loadMyGear();

    // --- Grid placement (through the virtual body; occupancy follows gridX, gridZ).
    void setupGridCoordinates();
    void placeOnCell(GridCell& cell);
    void placeActualOnCell(GridCell& cell);
    void snapToCurrCell();
    // The grid cell under the virtual body, none outside the grid.
    GridCell* closestGridCell() const;
    // The own cell and its existing neighbours, x then z from low to high.
    std::vector<GridCell*> adjacentCells() const;
    std::string myCoordinateString() const;

    // --- Condition and flag tests.
    // A reserve enemy (pooled) is not alive until a wave releases him: every loop and notification that
    // lets a character act asks this.
    bool isAlive() const { return !life.isPooled && life.myCondition == condition::good; }
    bool isDead() const { return life.isPooled || life.myCondition == condition::dead; }
    bool isDbno() const { return life.myCondition == condition::dbno; }
    bool isPermadead() const { return life.myCondition == condition::permadead; }
    // Down for more than 5 s of virtual total time.
    bool isPostDbno() const;
    bool unableToTakeDamage() const;
    bool canBeShot() const { return !unableToTakeDamage(); }
    bool canBeRevived() const {
        return life.myCondition == condition::dead || life.myCondition == condition::dbno;
    }
    bool isInjured() const { return life.health < life.maxHealth; }
    // A Medic of level 10 or more, whom enemies hardly bother to shoot.
    bool isInnocuous() const;
    bool isEnemy() const { return record.myAlignment == alignment::enemy; }
    bool isPlayer() const { return record.myAlignment == alignment::player; }
    bool isZedezuer() const;
    bool isMedic() const;
    bool isDirectAction() const;
    bool isFireTeamLeader() const;
    bool isIntelligence() const;
    bool isWeaponsSergeant() const;
    bool isZedezuerNatural() const { return isNatural(CharacterInfo::EnumeratedSpec::Zedezuer); }
    bool isDirectActionNatural() const { return isNatural(CharacterInfo::EnumeratedSpec::DirectAction); }
    bool isFireTeamLeaderNatural() const { return isNatural(CharacterInfo::EnumeratedSpec::FireteamLeader); }
    bool isIntelligenceNatural() const { return isNatural(CharacterInfo::EnumeratedSpec::Intelligence); }
    bool isMedicNatural() const { return isNatural(CharacterInfo::EnumeratedSpec::Medic); }
    bool isWeaponsSergeantNatural() const {
        return isNatural(CharacterInfo::EnumeratedSpec::WeaponsSergeant);
    }
    bool isBlind() const { return status.blindness > 0; }
    bool isPlayerSniper() const;
    // The record's patchID or patchID2 is one of the ids.
    bool hasPatch(std::initializer_list<int32_t> idNums) const;
    bool HasConsumableOfType(EquipmentPiece::ConsumableType conType) const;
    // No order planned, or a waypoint move whose tool holds position without suppressing.
    bool holdPositionMode() const;
    // The same, counting a tool that is holding position as well as one in hold mode.
    bool isHoldingPosition() const;
    // Where the visible body is on the screen of `camera`, or of the main camera (none without one).
    engine::Vector3 onScreenPosition(const engine::Camera& camera) const;
    std::optional<engine::Vector3> onScreenPosition() const;
    void startFirstShot();
    void endFirstShot();
    void moveDone();

    // --- Sight and facing.
    // Inline, with sightOrigin and canSeeTargetCellFrom: asked for every character looked at, every tick.
    bool canSeeTargetCell(GridCell& target) {
        GridCell* origin = sightOrigin();
        return origin && canSeeTargetCellFrom(*origin, target);
    }
    class SightRound;
    // Whether the character sees `guy`: a leaning target is looked for at both his cells. Notes whether the
    // one seen is in cover (isTargetInCover).
    inline bool canSeeTargetGuy(Character& guy);
    bool couldSeeTargetCellByTurning(GridCell& target);
    bool couldSeeTargetCellByTurningChangeLean(GridCell& target);
    // Any angle, as a stored facing in [0, 360). Turns and placement facings may run past the circle;
    // what a character keeps is wrapped so that every angle test and recorded sample sees one range.
    static float WrapFacing(float degrees);
    static bool isAngleOutOfView(float testedAngle, float directOfView, float customAngleOfView);
    bool isAngleOutOfView(float angle) const;
    // The second argument takes no part: the test is the one-argument form's.
    bool isAngleOutOfView(float testedAngle, float /*directOfView*/) const {
        return isAngleOutOfView(testedAngle);
    }
    void stopLeaning();
    void startRotatingToFaceGuy(Character& guy, bool waitToRotate);
    float distanceFromCharacter(const Character& guy) const;

    // --- Aiming and effective ratings.
    void acquireTarget(Character& target);
    // The held gun's hit score against `guy` (0 without a gun); the target choice keeps the highest.
    float chanceToHit(Character& guy);
    int32_t ModifiedReaction();
    int32_t ModifiedAccuracy();
    // ModifiedAccuracy with a Fire Team Leader's assisting-fire bonus when a mate shares his target.
    int32_t AssistedAccuracy();
    int32_t ModifiedEvasion();
    int32_t ModifiedSpecial();
    int32_t ModifiedSpeed();
    int32_t ModifiedMoveNoise() const { return 3; }
    float moveSpeed() const { return place.maxPathDistance / 5; }
    float currentMaxPathDistance() const { return place.maxPathDistance; }
    float currentMaxPathDistance(float time) const { return place.maxPathDistance * time / 5; }
    void recalculateMoveDistance();

    // --- Stance and turning.
    void startLeaning(GridCell* cell);
    void startCrouchLeaning(GridCell* cell);
    void setCrouchingState();
    static bool CheckCrouching(const std::vector<GridCell*>& adjacCells);
    void startRotatingToFaceCell(GridCell& cell, bool waitToRotate);
    bool checkHasFudgedHalfCover(const GridCell& shooterCell) const;
    // The leg animation's heading band (0 forward, 90 and -90 strafing, 180 backward) for a view `angle`
    // degrees off the move direction, eased from the last one by `frameStep` and kept in [0, 360).
    float FindBestMoveAngle(float angle, float frameStep);
    // One frame of the leg animation (Character_legs.cpp): the heading band, the visible body turned toward
    // the walk's band (moving) or the view (standing), the body animator's walk values, and for an enemy
    // whether his upper-body layer is on. Called by the figures' animation while the battle is shown.
    void handleLegAnimation(float frameStep);

    // --- Firing in the simulation tick (Character_firing.cpp).
    // Counts the gun's cooldown down one tick and advances the controller; true while it still acts.
    virtual bool runFrameTick();
    // Aims at the target and fires once aimed and the gun is ready; true while engaged with a target.
    virtual bool shootGun();
    // Being shot at: a character in good condition with no target turns toward a shooter within sight range.
    virtual void shotAt(Character& shooter);

    // --- Status effects: the maker applies an effect by building it, then hands it over here.
    void addStatusEffect(std::shared_ptr<StatusEffect> se);
    // One simulation tick of every seconds-based effect; completed ones leave the list.
    void runStatusEffects();
    // The end of a turn for the turn-based effects: one turn less; those that run out complete and leave.
    void statusEffectsEndTurn();

    // --- Status counters.
    void inflictBlindness();
    void recoverBlindness() { --status.blindness; }
    void inflictImmobility() { ++status.inabilityToMove; }
    void recoverFromImmobility() { --status.inabilityToMove; }
    void inflictFriendlyFire() { ++status.friendlyFireness; }
    void recoverFromFriendlyFire() { --status.friendlyFireness; }
    bool cannotMove() const;

    // --- Showing and hiding: outside playback a reveal records an event; in playback it shows the model.
    void showMe();
    void definitelyShowMe();
    void hideMe();
    void showBody();
    void hideBody();
    // Gathers every renderer of the model and its children.
    void setMyRenderers();

    // The author-set fields of the component (see engine/core/FieldTable.h).
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("angleOfView", s.sight.angleOfView);
        visit("rigidVisionConeAngle", s.sight.rigidVisionConeAngle);
        visit("maxVisionDistance", s.sight.maxVisionDistance);
        visit("placeInStack", s.place.placeInStack);
        visit("isNightvane", s.look.isNightvane);
        visit("nightvaneCircleBaseScale", s.look.nightvaneCircleBaseScale);
        visit("minimumAcquireTime", s.aim.minimumAcquireTime);
        visit("defaultGun", s.gear.defaultGun);
        visit("defaultUniform", s.gear.defaultUniform);
        visit("defaultVest", s.gear.defaultVest);
        visit("defaultHelmet", s.gear.defaultHelmet);
        visit("voiceType", s.look.voiceType);
        visit("missesTreatedAs", s.record.missesTreatedAs);
        visit("grazesTreatedAs", s.record.grazesTreatedAs);
        visit("hitsTreatedAs", s.record.hitsTreatedAs);
        visit("critsTreatedAs", s.record.critsTreatedAs);
        visit("immuneToCrits", s.record.immuneToCrits);
        visit("portraitNum", s.look.portraitNum);
        visit("strafeAngle", s.body.strafeAngle);
    }

    // Goes down: health 0, timeDeadFor 0, condition dbno from now on (virtual total time), recorded.
    void setDbno();

    // --- Damage, going down, death and revival (simulation side). A dead character has left his cell's
    // occupants; a down one lies among them again (comrades claim and path around him); every revival
    // leaves him listed on his cell exactly once.
    // Applies at least 1 damage; good at 0 health dies, down dies for good at any damage.
    void takeDamage(int32_t amount, damageType damType, engine::Vector3 grenadePos, Character* shooter);
    // Heals up to maxHealth and brings a dead, down or pooled character back into good condition.
    void healDamage(int32_t amount);
    // The defibrillator during planning: heals round(healthAmount), drops the order and, when his cell
    // is taken by someone else, moves him to the nearest free cell. Nothing for a character in good
    // condition.
    void instantRevive(float healthAmount);
    // After an instant replay: the death look the replay left is undone and both bodies stand on his cell.
    void reviveAfterReplay();

    // --- Loading the held gun (each load destroys the gun held before; the sight distance follows the
    // model's authored range).
    // The stock model of `gunId` ("AR15" when empty); the tutorial gives every soldier
    // EquipmentIds::kTutorialGun.
    void LoadGun(const std::string& gunId);
    void LoadMyGun();
    // The soldier's customised gun record `index`, menu models when `marketplace`; on a first run (no
    // records, no squad) nothing changes.
    void LoadGunFromRurozDatabase(int32_t index, bool marketplace);
    // Fits the loadout's gun parts on the held gun, after it is loaded: the parts of a soldier's custom gun
    // record come with the gun, and a part swapped on in this process (UnstoredPartSwaps) takes its slot.
    // Standard parts and parts without a slot leave the gun as it is.
    void hookUpMyGunAttachments();
    // Hangs the held gun on `gunHolster` (true) or back in `gunHandle` (false) where it stands; the
    // per-frame easing (UpdateGunPosition) then brings it to its new mount. No gun, no such mount, or the gun
    // on that mount already: nothing changes.
    void GunSling(bool toSling);
    // Eases the held gun toward its mount's origin, a frame's step: at most 0.1 units (at the origin once
    // within 0.1) and 15 degrees (unturned once within 5).
    void UpdateGunPosition();

protected:
    void OnDestroy() override;
    // Leaves the present cell's occupants; joins another cell's, taking its coordinates.
    void leaveCell();
    void moveOccupancyTo(GridCell& cell);

    // Whether two cells are at most one step apart, diagonals included: their centres are less than 1.5 apart
    // exactly when the squared distance in whole cells is 2 or less.
    static bool withinOneStep(const GridCell& a, const GridCell& b) {
        const int64_t dx = int64_t(a.xCoordinate) - b.xCoordinate,
                      dz = int64_t(a.zCoordinate) - b.zCoordinate;
        return dx * dx + dz * dz <= 2;
    }

    // --- Set-up, sight and targeting steps the soldier and enemy kinds build on.
    // Full health from the record and what he wears: the health rating's health plus the worn vest's and
    // helmet's armour (maxArmor is that armour alone).
    void setHealthFromRatingAndGear();
    // Whether visibleCells are out of date: a door in view changed (or a lean ended), the character stands
    // on another cell, or on the same cell he turned by more than 1 degree. When they are, notes the cell
    // and facing they are about to be computed for.
    bool visibleCellsNeedRecalculating();
    // The target's cell, or the cell he leans into, is seen; or, not turning toward anyone, the character
    // is about to face the target's cell.
    bool seesOrIsFacingTarget(Character& target);
    bool doingFriendlyFire() const { return status.friendlyFireness > 0; }

private:
    // The tossed grenade leaves the hand (the message tossGrenade sends after kGrenadeReleaseDelay).
    void releaseGrenade();

    // The targets this character has fired his first shot at.
    bool hasFirstShotted(const Character& guy) const;
    bool hasntFirstShotted(const Character& guy) const { return !hasFirstShotted(guy); }
    void firstShotAt(Character& guy) { aim.firstShotted.emplace_back(&guy); }
    // The cell sight is checked from: the character's own, or while leaning the cell leaned into (found
    // first when not known yet, the lean ending when there is none). Null off the grid.
    GridCell* sightOrigin() { return sightOriginOn(CellManager()); }
    // sightOrigin with the cells read from `manager` (see MyGridCellOn).
    GridCell* sightOriginOn(const GridManager* manager) {
        GridCell* origin = MyGridCellOn(manager);
        return origin && body.isLeaning ? leanSightOrigin(*origin) : origin;
    }
    // canSeeTargetCell from the origin sightOrigin() gave: a caller looking at many cells in a row asks for
    // the origin once. Close by, or the cell a soldier is turning to, is seen, except by a marksman.
    bool canSeeTargetCellFrom(const GridCell& origin, GridCell& target) {
        if ((withinOneStep(origin, target) ||
             (isPlayer() && !aim.rotatingToFaceGuy && aim.cellRotatingToFace == &target)) &&
            !isEnemyMarksman())
            return true;
        return sight.visibleCells.contains(&target);
    }
    float distanceFromCell(const GridCell& cell) const;
    void startRotatingToFaceAngle(float angle, bool waitToRotate);

    // sightOrigin while leaning: the cell leaned into, found first when not known yet; without one the lean
    // ends and the own cell is the origin.
    GridCell* leanSightOrigin(GridCell& own);

    // What the character owns for the turn. A clone of the character starts with nothing of it.
    struct TurnObjects {
        TurnObjects();
        TurnObjects(const TurnObjects&);
        TurnObjects& operator=(const TurnObjects&);
        ~TurnObjects();
        std::vector<std::unique_ptr<Tactic>> orders;
        std::vector<std::unique_ptr<CharacterAI>> controllers;
    };
    TurnObjects owned_;
    // The grenade a toss holds until its release (tossGrenade), and the force the release hands on.
    struct TossFields {
        engine::Ref<engine::Object> myGrenade;
        engine::Vector3 myGrenadeForce, myGrenadeTorque, myGrenadeReleaseLoc;
        bool useCustomLoc = false;
        engine::Vector3 pendingGrenadeForce;
    };
    TossFields toss;
    // shotThroughThreeQuartersCover from the own cell to the target's, kept while both cells and what sight
    // reads of the grid (GridCell::sightChanges) stand still: a character firing at one target asks it
    // every tick.
    struct CoverAnswer {
        const GridCell* from = nullptr;
        const GridCell* to = nullptr;
        uint64_t sightChanges = 0;
        bool throughCover = false;
    };
    CoverAnswer coverToTarget_;
    bool shotThroughThreeQuartersCoverTo(const GridCell& own, const GridCell& target);
    bool isNatural(CharacterInfo::EnumeratedSpec spec) const {
        return record.myInfo && record.myInfo->enumeratedSpec == spec;
    }
    bool hasEffectiveClass(CharacterInfo::EnumeratedSpec spec) const;
    void moveBody(engine::Object* body, GridCell& cell);
    engine::Vector3 virtualBodyPosition() const;
    void setRenderers(bool enabled, bool keepParticles);
    void holdLoadedGun(Gun* gun, float sightRange);
    void defeat(damageType damType, engine::Vector3 grenadePos, Character* shooter);
    void permaDefeat(damageType damType, engine::Vector3 grenadePos, Character* shooter);
    // Chooses, stores and returns deathAnimType: 4 falls on the buttocks, 1 and 2 forward, 3 backward,
    // 0 none; walls in front of or behind the body rule out falling into them.
    int32_t deathAnimation(damageType damType);
    // Good condition, listed on his cell once.
    void revive();
    void joinOwnCell();
    bool isAloneInSquad() const;
};

// canSeeTargetGuy for several targets in a row, the way one look round asks it: what the checks read of the
// viewer holds through the round and is read once. The sight origin is settled at the first check that
// needs it, as that check alone would settle it (settling may end a lean); later checks would settle the
// same cell. A caller that has looked up the manager, or read the viewer's cell from it, passes them on.
class Character::SightRound {
public:
    explicit SightRound(Character& viewer, const GridManager* cells = CellManager(), GridCell* own = nullptr)
        : viewer_(viewer),
          cells_(cells),
          grid_(cells && cells->hasGrid() ? &cells->grid() : nullptr),
          origin_(viewer.body.isLeaning ? nullptr : own),
          nearIsSeen_(!viewer.isEnemyMarksman()),
          turningTo_(viewer.isPlayer() && !viewer.aim.rotatingToFaceGuy ? viewer.aim.cellRotatingToFace
                                                                        : nullptr) {}

    // Inline: every enemy asks it of every soldier, every tick.
    bool canSee(Character& guy) {
        if (guy.body.isGhost) return false;
        if (guy.body.isLeaning) return canSeeLeaning(guy);
        viewer_.aim.isTargetInCover = false;
        GridCell* theirs = cellOf(guy);
        return theirs && sees(*theirs);
    }
    // MyGridCell, read straight off the grid.
    GridCell* cellOf(const Character& guy) const {
        return grid_ && grid_->contains(guy.place.gridX, guy.place.gridZ)
                   ? grid_->get(guy.place.gridX, guy.place.gridZ)
                   : nullptr;
    }
    // canSeeTargetCellFrom the round's origin: close by, or the cell a soldier is turning to, is seen, except
    // by a marksman; else what the view list holds.
    bool sees(GridCell& cell) {
        if (!origin_ && !(origin_ = viewer_.sightOriginOn(cells_))) return false;
        return ((withinOneStep(*origin_, cell) || &cell == turningTo_) && nearIsSeen_) ||
               viewer_.sight.visibleCells.contains(&cell);
    }

private:
    // A leaning target is seen at his own cell, or else (in cover) at the cell he leans into.
    bool canSeeLeaning(Character& guy);

    Character& viewer_;
    const GridManager* cells_;
    const GridManager::Grid* grid_;
    GridCell* origin_;
    const bool nearIsSeen_;
    const GridCell* turningTo_;
};

bool Character::canSeeTargetGuy(Character& guy) {
    return SightRound(*this).canSee(guy);
}
