#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateField.h"
#include "engine/math/Vector2.h"
#include "engine/random/MersenneTwister.h"
#include "grid/CharacterPlacement.h"
#include "mission/DoorViewPoints.h"
#include "planning/DoorEntryManager.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine
class Bomb;
class BattleView;
class Character;
struct DeathAction;
class EnemyCharacter;
class GameCamera;
class GameRecording;
class GridCell;
class LevelManager;
class MissionEvent;
class PlayerCharacter;
class PlayerSpawnPoint;
class Room;
class Squad;
class RecTurn;
class Tactic;
class WorldDoor;
class Zone;

// The battle controller of a mission scene, reached as GameManager::m. This holds the battle facts that the
// grid, sight and path code read; the states' work, the simulation and the recording come with the battle.
class GameManager : public engine::Component {
public:
    enum class GameState : int32_t {
        ChoosingForTactic = 0,
        ExecutingMove = 1,
        GameOver = 2,
        DisplayingTurnTaker = 3,
        SelectingSoldier = 4,
        FocusedOnSoldier = 5,
        WaitingToEvaluate = 6,
        SelectingDoors = 7,
        ZedezuingCutscene = 8,
        PreCalculating = 9,
        TurnPlayback = 10,
        WaitForTutAction = 11,
        UavReveal = 12,
        BombFailure = 13,
        ViewingInfo = 14,
    };
    enum class GameMode : int32_t { TerroristHunt = 0, BombDefusal = 1, Extraction = 2 };

    enum class GameDifficulty : int32_t { VeryEasy = 1, Easy = 2, Medium = 3, Hard = 4, VeryHard = 5 };

    // One entry door of the level with the stack slots in front of it, nearest the door first. A level
    // document names the slots by their objects' paths under the level manager's object.
    struct InsertionPoint {
        std::string name;
        // Grid x and z of the door cell (rounded where used).
        engine::Vector2 doorCell;
        std::vector<engine::Ref<PlayerSpawnPoint>> spawnPoints;
        std::vector<std::string> spawnPointNames;
        bool allowNormalZedezu = true, allowExplosiveZedezu = true, allowShotgunZedezu = true,
             allowLockpickZedezu = true;
        bool skipNormalCutscene = false, skipExplosiveCutscene = false, skipShotgunCutscene = false,
             skipLockpickCutscene = false;
        bool startsOpen = false;
        bool noDoor = false;
        // The chosen way through the door (the door-entry cutscene's), Regular unless chosen otherwise,
        // and where a breach charge goes off.
        DoorEntryManager::EntryType entryType = DoorEntryManager::EntryType::Regular;
        engine::Ref<engine::Object> zedezuChargePoint;
        std::string zedezuChargePointName;
        // Where the door's letter floats in door selection and where the door view looks from. A level that
        // gives neither gets them from the door's wall and stack when the mission is set up.
        std::optional<engine::Vector3> doorIconDrawPoint;
        std::optional<CameraPlace> cameraPoint;

        // The door cell of the level's first grid; none off the grid.
        GridCell* DoorGridCell() const;
        WorldDoor* GetWorldDoor() const;
        void generateFromDoorCoords(const std::string& /*parentName*/) {}

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("name", s.name);
            visit("doorCell", s.doorCell);
            visit("spawnPoints", s.spawnPointNames);
            visit("allowNormalZedezu", s.allowNormalZedezu);
            visit("allowExplosiveZedezu", s.allowExplosiveZedezu);
            visit("allowShotgunZedezu", s.allowShotgunZedezu);
            visit("allowLockpickZedezu", s.allowLockpickZedezu);
            visit("skipNormalCutscene", s.skipNormalCutscene);
            visit("skipExplosiveCutscene", s.skipExplosiveCutscene);
            visit("skipShotgunCutscene", s.skipShotgunCutscene);
            visit("skipLockpickCutscene", s.skipLockpickCutscene);
            visit("startsOpen", s.startsOpen);
            visit("noDoor", s.noDoor);
            visit(
                "entryType", s.entryType,
                engine::EnumNames<DoorEntryManager::EntryType, 4>{{"Charge", "Pick", "Regular", "Shotgun"}});
            visit("zedezuChargePoint", s.zedezuChargePointName);
            visit("doorIconDrawPoint", s.doorIconDrawPoint, engine::Nullable{});
            visit("cameraPoint", s.cameraPoint, engine::Nullable{});
        }
    };

    // An analytics tag raised by the simulation, waiting for the end of the turn's playback.
    struct LoggedEvent {
        std::string tag;
        float value = 1;
    };

    static engine::Ref<GameManager> m;

    // --- Fields: the next battle's settings, which the menus write before the level loads, and the rules'
    // constants
    // The game mode of the next battle (a GameMode value).
    static inline int currGameMode = 0;
    // 1 very easy .. 5 very hard.
    static inline int difficulty = 2;
    static inline bool useUav = false;
    static inline bool dbnoMode = true;
    static inline int32_t xpGain = 150, silverGain = 75, xpPerKill = 25, xpPerAssist = 5, xpPerSpecial = 10;
    // The share of a bomb's defusal time after which its second wave comes; set-up takes the level's.
    static inline float percDefusalFor2ndWave = 0.7f;
    static constexpr float timeForMovement = 5.0f;
    static constexpr float timeTurningOffCamEffectsTakes = 1.0f;
    static constexpr float totalTimeForFade = 1.0f;
    // The turn clock and the tick being simulated are GameRecording::currRoundTime and
    // GameRecording::currentFrame, which every rule reads.
    static constexpr float timePerRound = 5.0f;
    static constexpr size_t maxNumEnemiesDead = 8;
    // The voice prefix of each squad slot.
    static constexpr const char* kGhostMaterial = "Material/ghostHomie";
    static constexpr const char* kVoicePrefixes[4] = {"PC_Granite_", "PC_Flint_", "PC_Onyx_", "PC_Basalt_"};

    // --- Fields: the level, its rooms and entries, and the squad's templates
    engine::Ref<LevelManager> levelManager;
    std::vector<engine::Ref<Room>> rooms;
    std::vector<engine::Ref<Room>> revealedRooms;
    engine::Ref<Zone> extractionZone;
    // The entry door whose slots the soldiers take first.
    int32_t selectedInsertionPoint = 0;
    // The entry door whose cutscene plays, as door selection or the tutorial chose it (-1 before: the
    // selected insertion point's).
    int32_t cutsceneDoor = -1;
    int32_t entryCutsceneDoor() const { return cutsceneDoor >= 0 ? cutsceneDoor : selectedInsertionPoint; }
    // The door entry has shown who stands behind the entry door (revealBehindEntryDoor).
    bool entryRevealed = false;
    // The scripted events of the mission's difficulty, ticked in order after everybody moved and shot.
    std::vector<engine::Ref<MissionEvent>> missionEvents;
    // The soldier templates of the squad kinds; a soldier without one is a bare figure.
    engine::Ref<PlayerCharacter> sealPrefab, jtf2Prefab, sfPrefab, rangersPrefab, sasPrefab, kskPrefab,
        spetsnazPrefab, nightvanePrefab;

    // --- Fields: the battle's cast
    // The battle's scene objects, held by checked reference: a character, bomb or room stays listed for the
    // whole battle (the dead are pooled, not destroyed), so a listed one that reads as none is a fault.
    std::vector<engine::Ref<PlayerCharacter>> playerCharacters;
    std::vector<engine::Ref<EnemyCharacter>> enemyCharacters;
    std::vector<engine::Ref<Bomb>> bombs;
    // Reserve enemies of a bomb mission, not yet placed (they stay listed in enemyCharacters).
    std::vector<engine::Ref<EnemyCharacter>> enemySpawnPool;
    // The dead enemies, oldest death first.
    std::vector<engine::Ref<EnemyCharacter>> deadEnemies;
    // The battle's soldiers as one squad, built at mission set-up and dropped with the scene.
    std::shared_ptr<Squad> playerSquad;
    // The soldiers' last names in upper case, in squad order.
    std::array<std::string, 4> soldierNames;
    // The ghost move's look: the material every renderer of a ghost soldier wears, in both slots.
    std::array<std::shared_ptr<engine::Material>, 2> ghostMats;
    // Debug: nobody takes damage.
    bool invincibleMans = false;

    // --- Fields: the turn, its planning and its simulation
    GameState state = GameState::SelectingDoors;
    // The turn being planned or played, 1 for the first.
    int32_t currentTurn = 1;
    bool isFirstTurn = true;
    engine::Ref<PlayerCharacter> currentlyFocusedOnSoldier;
    // The order being planned for the focused soldier; the action phase confirms it.
    engine::Ref<Tactic> currentTactic;
    std::vector<GridCell*> knownWedges;
    // The generator of shot outcomes, which the mission set-up seeds; nothing else draws from it.
    engine::MersenneTwister rand;
    // The recording on the controller's own object (recording() finds or adds it).
    engine::Ref<GameRecording> gameRecording;
    // The engine frame on which the pending simulation runs; -1 when none is pending.
    int32_t frameToStartRecording = -1;
    bool initialTimeScaleSet = false;
    float timeToSetTimeScale = 0.01f;
    // Enemies killed by soldiers in the turn being simulated; the turn's start zeroes it.
    static inline int32_t enemiesKilledInTurn = 0;
    // A death decided the turn: the simulation records the final state and stops.
    bool allActionOver = false;
    // A down soldier died for good in the turn simulated last.
    bool permadeathLastTurn = false;
    // The soldiers whose order could not be carried out when their turn came (a throw with nothing to
    // throw: they hold instead), from the start of a turn's action until the next one; the HUD names them.
    std::vector<engine::Ref<PlayerCharacter>> ordersNotCarriedOut;
    static inline std::vector<LoggedEvent> logEvents;

    // --- Fields: playback, its slow-down and the instant replay
    bool turnSlowdownStarted = false;
    float betweenTurnCountdown = 0;
    float timeToFadeWhite = 1.0f;
    float timeToFadeBlack = 1.0f;
    // The slow-down over the playback's last 0.3 s: running, its length and its real time so far.
    bool slowingDown = false;
    float slowdownDuration = 0;
    float slowdownElapsed = 0;
    bool doingInstantReplay = false;
    bool playedFirstReplay = false;

    // --- Fields: the UAV sweep, the reveal and the mode's markers
    bool usedUAV = false;
    // Engine time of the UAV sweep's last camera jump.
    float lastEnemyRevealTime = -2.0f;
    // The sweep marker's x; the sweep ends past the grid's far side.
    float uavBlobX = -5.0f;
    bool uavBlobAlive = false;
    // What shows the sweep line (none without a view), at uavBlobX.
    engine::Ref<engine::Object> uavBlob;
    // Set while every enemy is being shown (a reveal then shows unconditionally).
    bool revealingDudes = false;
    // The cells the bomb and extraction markers stand on while shown.
    std::vector<GridCell*> bombCellVisuals, extractionCellVisuals;

    // --- Fields: bombs, breaching and the mission's end
    float timeForBombsToGoOff = 8.0f;
    float visualTimeForBombsToGoOff = 10.0f;
    int32_t numZedezuingChargesUsed = 0;
    int32_t numLockpicksUsed = 0;
    // Defibrillators used in this battle (reviveWithDefibrillator); the mission's end takes them out of
    // the inventory.
    int32_t numDefibsUsed = 0;
    bool missionOver = false;
    bool evaluated = false;
    bool wonByExtraction = false;
    // The text the HUD shows once the mission is decided.
    std::string missionCompleteText;

    // --- Fields: the cameras
    engine::Ref<GameCamera> gameCamera;
    // The close-up of the chosen extraction zone, switched on for the extraction win's ending.
    engine::Ref<engine::Camera> extractionCam;

    // --- Battle facts the grid, sight and path code read
    bool isPlanningPhase() const;
    static bool doingBombDefusal() { return currGameMode == int(GameMode::BombDefusal); }
    static bool doingExtraction() { return currGameMode == int(GameMode::Extraction); }
    bool knownToBeWedged(const GridCell* door) const;
    // The enemies learn that the door is wedged (nothing in the game tells them yet).
    void wedgeDiscovered(GridCell& door);
    // Every revealed room is unseen again and the list emptied; every enemy shown. Nothing calls either.
    void unrevealRooms();
    void showAllEnemies();
    void revealRoom(Room& r);
    bool propogateSound(GridCell& source, float intensity, bool canShareWithEnemies = false);
    // Notes a soldier's order that could not be carried out; an enemy's is not the player's to know.
    static void NoteOrderNotCarriedOut(Character& character);
    // Queues an analytics tag with its value; DispatchEvents sends the queue when the turn's playback ends.
    static void ScheduleLogEvent(std::string evt, float val = 1);
    // The filled item slots (first and second) over the battle's soldiers.
    int32_t filledItemSlots() const;
    void addADeadEnemy(EnemyCharacter& eC);
    // A soldier fell (or an enemy died by anyone but a soldier): the enemies react, or, with no soldier
    // left in the game, the turn ends on the kill camera.
    void playerDied(const DeathAction& death);
    // A soldier killed an enemy: counted; the last enemy of a hunt ends the turn on the kill camera,
    // otherwise the living enemies react.
    void enemyDied(const DeathAction& death);

    // One line for each battle reference that was set and whose object is gone; empty when all are alive.
    std::vector<std::string> Validate() const;

    // Resets the references that a scene leaves behind, before another scene loads.
    static void clearStaticVariables();

    template <class S, class V>
    static void VisitFields(S& s, V& visit);

    // --- Set-up and frame dispatch
    // The mission set-up, run when the scene starts: layouts, enemies, soldiers, squad and the first state.
    void setUpMission();
    std::string squadSetupString() const;
    // The tester keys 1 to 4 (top row or keypad) press the portrait, in playback the behind-shoulder
    // button, of the soldier in breach slot 3 to 0.
    void pressTesterKeys(BattleView& view);
    void SetupUavReveal();
    void UpdateUavReveal();
    void SetupTutorial();
    void setUpExtractionMode();
    void showExtractionCellVisuals();
    void showBombCellVisuals();
    // The analytics tags of the mission's location (bonus levels, South Africa) and mode, sent at set-up.
    void sendLocationEvents() const;
    // Playback takes the markers away; planning brings them back.
    void hideBombCellVisuals();
    void hideExtractionCellVisuals();
    void spawnNewEnemies(Bomb* b);
    void spawnNewEnemies(Bomb* b, int32_t numToSpawn);
    EnemyCharacter* spawnNewEnemyCharacter(GridCell& cell);
    // Sends the queued analytics tags in order, each with its value, and empties the queue.
    static void DispatchEvents();
    void showOverShoulderObjects();
    void hideOverShoulderObjects();
    // The extraction win's ending: the zone's close-up and the level's background camera take over from
    // the tactical camera (true), and hand back to it (false).
    void showExtractionEnding(bool on);
    // A new turn's planning phase comes: the HUD's indicator shows "now planning phase" and the turn number.
    void announcePlanningPhase();
    // Opens the first planning phase once the door selection's banner has run out.
    void startMakingChoicesForRound();
    // The nearest passable cell without occupants to `from` (itself included), by straight distance, then
    // x, then z; none when every cell is taken.
    static GridCell* nearestFreeCell(const GridCell& from);

    // --- Turn simulation, recording and playback
    GameRecording& recording();
    // The breach button: confirms the open order and prepares the simulation for the next frame.
    void startActionPhase();
    void preparePreCalculate();
    // The whole action half of the turn, up to 150 ticks, into a new recorded turn; then playback.
    void preCalculateTurn();
    // One simulation tick.
    void runFrameTick();
    // The same action in real time, one tick per frame, recording nothing.
    void executeTactics();
    void chooseEnemyAIs();
    // The end of a turn's action (the argument is not read).
    void actionsDone(bool endActionsEarly);
    void hideADeadEnemy();
    // The first turn's door entries: a charge or a shotgun blasts the door open, a pick counts.
    void applyDoorEntries();
    // The blast of a breach charge or a shotgun breach at a door.
    void zedezuChargeEffects(GridCell& door, PlayerCharacter& breacher, float innerEffectRadius,
                             float outerEffectRadius, float outerBaseDamage, float volume);
    // One frame of playback.
    void turnPlayback();
    void playbackFinalFrame();
    // The slow-down at the end of playback: time scale and "SFX" pitch from 1 down to 0.1.
    void DampenTime(float val);
    void DampingDone();
    void actionsDoneStartPlanning();
    void evaluateWinLose();
    // The bombs went off: the names and rings go, the screen flashes, the camera shakes, the blast sounds;
    // the fade then runs in state BombFailure.
    void showBombsGoingOff();
    void handleBombFailure();
    bool hasWon() const;
    bool hasLost() const;
    void playZedezuingCutscene();
    void endIntroCutscene();
    // The regular entry's door, shown kicked open by its cutscene, opens for the simulation at the start of
    // the second turn: queued here, whether or not the cutscene is shown.
    void queueRegularEntryDoor();
    // The door entry shows who stands in the rooms behind the door (only the enemies for a regular entry);
    // once a battle, at the moment the cutscene shows it, else (nothing shown, or the cutscene skipped) when
    // the intro ends, so the next turn starts from the same state either way.
    void revealBehindEntryDoor(InsertionPoint& door, bool enemiesOnly);

    // --- Mission end, bombs and replay
    // The two ends of a mission, each run once by the turn evaluation: results, rewards, records, save.
    void gameWon();
    void gameLost();
    // What both ends share: the counts of the after-action results and the consumables taken out of the
    // inventory; moves the battle to GameOver.
    void gameOverGeneral();
    // 1 to 4 stars for a win, from the playing time (a hunt's against the level's optimal time) and the
    // squad's wounds and losses.
    int32_t starsReceived() const;
    // Plays the last turn again from its recording (planning or, from the post-action popup, after the
    // mission's end); nothing on the first turn or in any other state.
    void instantReplay();
    // The end of a replay's playback: back to planning, unless the mission is over.
    void instantReplayDone();

    // --- Planning phase
    // Focus on a soldier: the open order is confirmed (or, when its tool refuses, cancelled and the soldier
    // it was for left without an order), then the new soldier's order of his current kind is started.
    void FocusOnSoldier(PlayerCharacter& soldier);
    void FocusOnSoldierNoCameraMove(PlayerCharacter& soldier);
    void FocusOnSoldierDontStartTactic(PlayerCharacter& soldier);
    // The sit-rep view: the open order is confirmed silently (or cancelled) and no order is open meanwhile.
    void turnOnInfoMode();
    void turnOffInfoMode();
    void turnOffInfoModeRestartCurrentTactic();
    // Confirms the open order when its tool allows it; false (nothing changed) otherwise.
    bool ConfirmCurrentTactic(bool confirmAudio);
    void unassignCurrentGuyTactic();
    // Confirms the open order, or cancels it and unassigns its soldier when its tool refuses; none is open
    // after.
    void closeOpenOrder(bool confirmAudio);
    // The start operations: each builds the focused soldier's order of its kind (a copy of his last one of
    // the kind within this phase, the breaching variant while he stands outside, or a new one), opens it
    // and starts its tool.
    void startChoosingForMoveIndividual();
    void startChoosingForMoveMoraleBoost();
    void startChoosingForHoldPosition();
    void startChoosingForSuppressingFire();
    void startChoosingForMoveHalfSpeed();
    void startChoosingForSprint();
    void startChoosingForGhostMove();
    void startChoosingForDrawFire();
    void startChoosingForFirstShot();
    void startChoosingForStabilize();
    // Always a new order (it has no plan to remember); it has no tool, so it is fully chosen at once.
    void startChoosingForRegeneration();
    void startChoosingForUseItem();
    // The callers (the HUD's class order button) close the open order first.
    void startChoosingForWedgeDoor();
    void startChoosingForTactic(Tactic& tac);
    // A soldier revived while planning: the stabilize orders that named him go. The focused soldier's
    // stabilize choosing starts again when another stabilize is within reach, else he plans a move; any
    // other soldier whose stabilize targets the revived one loses his order.
    void stabilizeOrdersAfterRevive(Character& revived);
    // A defibrillator revives the downed soldier while planning (the sit-rep view included), with a quarter
    // of his health, and is counted as used; false (nothing done) when he is not down, it is not planning
    // or an instant replay is showing.
    bool reviveWithDefibrillator(PlayerCharacter& soldier);
    // Opens a built order for the soldier: his order of the turn, remembered for its kind, its tool started.
    Tactic& openOrder(PlayerCharacter& pc, std::unique_ptr<Tactic> built, engine::Ref<Tactic>& remembered);
    // Shows soldier k's health ring and hides the others'; -1 shows all four.
    void setActiveHealthBlocks(int32_t setActive);
    // Every soldier's ring and every shown enemy's ring on (an extracted soldier's empty once the battle is
    // over), or off.
    void showHealthBlocks();
    void hideHealthBlocks();
    // The focused soldier's marks: his ring takes the focused look and the foot marker stands on his cell.
    void markFocusedSoldier(const PlayerCharacter& soldier);
    static void hideFootSquare();
    // The first step of a soldier who still stands outside the building: the nearest free cell to his
    // entry door, facing into the room; none without an entry door. Without a soldier, the focused one's.
    std::optional<CharacterPlacement> breachingPlace() const;
    std::optional<CharacterPlacement> breachingPlace(const PlayerCharacter& soldier) const;
    // Cuts back the other soldiers' planned moves and sprints so that none ends on a cell now held.
    void makeCurrSoldierPathsLegal();
    // The breach button's condition.
    bool allSoldiersAssigned() const;

    // --- Planning: throws, surprise and room tools
    // The start operations of the throw orders and the surprise shot, as those of the planning phase: each
    // builds the focused soldier's order (a copy of his remembered one of the kind, else new; the
    // throw-and-go while he stands outside starts its move at the breach place), opens it and starts its
    // tool. The grenade, two-grenade and throw-and-go callers close the open order first; the surprise shot
    // closes it itself.
    void startChoosingForUseGrenade(bool isFlash);
    void startChoosingForCatch(bool isFlash);
    void startChoosingForThrowAndGo();
    void startChoosingForSurprise();
    // The tutorial's scripted move (the tutorial's portrait handler calls it, having closed the open
    // order); on the first turn the move starts at the breach place.
    void startChoosingForTutorialPath(const struct TutorialPathSettings& tps);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void restoreTurnStart(const RecTurn& turn);
    // The next planning phase: last turn's orders and controllers are dropped.
    void openPlanningPhase();
    // The tutorial director takes over the battle in the tutorial.
    static bool TutorialRunning();
    // Step 8 of a frame: the work of the current state.
    void runStateWork(BattleView& view);
    // Set-up steps, in their order.
    void spawnBombs();
    void spawnEnemies();
    void spawnSoldiers();
    void enterFirstState();
    // Places soldier i on slot i of the door, or, with no slot left, on the nearest free cell.
    void stackAtDoor(PlayerCharacter& pc, InsertionPoint& door, size_t slot);

    // The soldiers who fire in the tick being simulated; kept from tick to tick so that it is not allocated
    // again every tick.
    std::vector<PlayerCharacter*> tickShooters_;
};

template <class S, class V>
void GameManager::VisitFields(S& s, V& visit) {
    visit("selectedInsertionPoint", s.selectedInsertionPoint);
    visit("invincibleMans", s.invincibleMans);
    const engine::TemplateByPath<PlayerCharacter> soldier{"PlayerCharacter", true};
    visit("sealPrefab", s.sealPrefab, soldier);
    visit("jtf2Prefab", s.jtf2Prefab, soldier);
    visit("sfPrefab", s.sfPrefab, soldier);
    visit("rangersPrefab", s.rangersPrefab, soldier);
    visit("sasPrefab", s.sasPrefab, soldier);
    visit("kskPrefab", s.kskPrefab, soldier);
    visit("spetsnazPrefab", s.spetsnazPrefab, soldier);
    visit("nightvanePrefab", s.nightvanePrefab, soldier);
}
