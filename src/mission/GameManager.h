#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/random/MersenneTwister.h"

class Bomb;
struct DeathAction;
class EnemyCharacter;
class GameCamera;
class GridCell;
class PlayerCharacter;
class Room;
class Squad;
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

    // An entry door of the level; its stack spawn points, cutscene and entry types come with mission set-up.
    struct InsertionPoint {
        GridCell* doorCell = nullptr;
    };

    static engine::Ref<GameManager> m;
    // Process-wide settings of the next battle, which the menus write before the level loads.
    // The game mode of the next battle (a GameMode value).
    static inline int currGameMode = 0;
    // 1 very easy .. 5 very hard.
    static inline int difficulty = 1;
    static inline bool useUav = false;
    static inline bool dbnoMode = true;
    // Enemies killed by soldiers in the turn being simulated; the turn's start zeroes it.
    static inline int32_t enemiesKilledInTurn = 0;

    int32_t currentTurn = 0;
    // The generator of shot outcomes, which the mission set-up seeds; nothing else draws from it.
    engine::MersenneTwister rand;
    GameState state = GameState::SelectingDoors;
    // The battle's scene objects, held by checked reference: a character, bomb or room stays listed for the
    // whole battle (the dead are pooled, not destroyed), so a listed one that reads as none is a fault.
    std::vector<engine::Ref<PlayerCharacter>> playerCharacters;
    std::vector<engine::Ref<EnemyCharacter>> enemyCharacters;
    std::vector<engine::Ref<Bomb>> bombs;
    std::vector<GridCell*> knownWedges;
    // Set while every enemy is being shown (a reveal then shows unconditionally).
    bool revealingDudes = false;
    std::vector<engine::Ref<Room>> revealedRooms;
    engine::Ref<Zone> extractionZone;
    engine::Ref<GameCamera> gameCamera;
    // The battle's soldiers as one squad, built at mission set-up and dropped with the scene.
    std::shared_ptr<Squad> playerSquad;
    // Debug: nobody takes damage.
    bool invincibleMans = false;
    // A down soldier died for good in the turn simulated last.
    bool permadeathLastTurn = false;
    // A death decided the turn: the simulation records the final state and stops.
    bool allActionOver = false;
    // The dead enemies, oldest death first.
    std::vector<engine::Ref<EnemyCharacter>> deadEnemies;
    // Analytics tags with their values, sent when the turn's playback ends.
    struct LogEvent {
        std::string tag;
        float value = 1;
    };
    std::vector<LogEvent> scheduledLogEvents;

    bool isPlanningPhase() const;
    static bool doingBombDefusal() { return currGameMode == int(GameMode::BombDefusal); }
    static bool doingExtraction() { return currGameMode == int(GameMode::Extraction); }
    bool knownToBeWedged(const GridCell* door) const;
    void revealRoom(Room& r);
    bool propogateSound(GridCell& source, float intensity, bool canShareWithEnemies = false);
    void ScheduleLogEvent(std::string evt, float val = 1);
    // The filled item slots (first and second) over the battle's soldiers.
    int32_t filledItemSlots() const;
    void addADeadEnemy(EnemyCharacter& eC);
    // A soldier fell (or an enemy died by anyone but a soldier): the enemies react, or, with no soldier
    // left in the game, the turn ends on the kill camera.
    void playerDied(const DeathAction& death);
    // A soldier killed an enemy: counted; the last enemy of a hunt ends the turn on the kill camera,
    // otherwise the living enemies react.
    void enemyDied(const DeathAction& death);

    // One line for each reference above that was set and whose object is gone; empty when all are alive.
    std::vector<std::string> Validate() const;

    // Resets the references that a scene leaves behind, before another scene loads.
    static void clearStaticVariables();

protected:
    void Awake() override;
    void OnDestroy() override;
};
