#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/random/MersenneTwister.h"

class Bomb;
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

    bool isPlanningPhase() const;
    static bool doingBombDefusal() { return currGameMode == int(GameMode::BombDefusal); }
    static bool doingExtraction() { return currGameMode == int(GameMode::Extraction); }
    bool knownToBeWedged(const GridCell* door) const;
    void revealRoom(Room& r);
    bool propogateSound(GridCell& source, float intensity, bool canShareWithEnemies = false);

    // One line for each reference above that was set and whose object is gone; empty when all are alive.
    std::vector<std::string> Validate() const;

    // Resets the references that a scene leaves behind, before another scene loads.
    static void clearStaticVariables();

protected:
    void Awake() override;
    void OnDestroy() override;
};
