#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/random/MersenneTwister.h"
#include "mission/LevelBuilderGrid.h"
#include "mission/LevelBuilderRooms.h"

// Builds a whole level from a grid: rooms and doors, an outside yard when the building has none, entry doors
// with their stack slots, enemy spawn points for the five difficulties (some walking patrols), tactical
// positions, and by the mission's mode bombs or extraction starts and a zone. The same grid, mode and seed
// always give the same level. The rules are described in content/Levels/README.md ("Built levels").
class LevelBuilder {
public:
    enum class Mode { Hunt, Bomb, Extraction };
    static constexpr int32_t kDifficulties = 5;
    static constexpr int32_t kSquad = 4;
    // A stack holds the squad and one place more: the door-entry cutscene moves each soldier one place up.
    static constexpr int32_t kSlotsPerDoor = kSquad + 1;
    static constexpr int32_t kYardMargin = 3;

    struct Placement {
        LevelCell cell;
        // Degrees in [0, 360): 0 faces +z, 90 faces +x.
        int32_t facing = 0;
    };
    struct Entry {
        size_t door;
        std::string name;
        std::array<Placement, kSlotsPerDoor> slots;
    };
    // The six base ratings, in the order health, speed, accuracy, reaction, evasion, special; each
    // difficulty above very easy adds the game's own step on top.
    using Ratings = std::array<int32_t, 6>;
    struct Enemy {
        std::string name;
        Placement place;
        Ratings ratings{};
        bool marksman = false;
        bool grenadier = false;
        // EnemySpawnPoint behaviour types: 0 Aggressive, 1 Cowardly, 2 Defensive, 3 Tactical.
        int32_t combatBehavior = 0, alertedBehavior = 0;
        std::string gun;
        std::vector<Placement> patrol;
        bool patrolLoops = false;
        // Spawns at its difficulty whatever the draw, as a marksman does.
        bool alwaysSpawns = false;
    };
    struct Options {
        std::string levelId;
        std::string missionId;
        Mode mode = Mode::Hunt;
        uint32_t seed = 1;
    };
    // A hand-laid layout of one difficulty (ParseManning).
    struct Manning {
        std::vector<Enemy> enemies;
        // The optimal time (s) of the stars' rating; none: the game's default.
        std::optional<float> optimalTime;
    };
    struct Difficulty {
        std::vector<Enemy> enemies;
        // How many of the candidates (the enemies that are not marksmen) spawn; every marksman spawns.
        int32_t enemiesToSpawn = 0;
        int32_t bombsToSpawn = 0;
        float bombTimeLimit = 0;
        std::vector<Placement> extractionStarts;
        // Seconds of simulated time after which an alarm alerts every enemy; 0 for none.
        float alarmAfter = 0;
        // The optimal time (s) of the stars' rating; none: the game's default.
        std::optional<float> optimalTime;
    };
    struct TacticalSpot {
        size_t room;
        Placement place;
        bool isSneakSpot = false, isCorner = false;
        int32_t numAdjacentCover = 0;
    };
    struct Plan {
        LevelBuilderGrid grid;
        bool padded = false;
        std::vector<std::string> notes;
        LevelBuilderRooms rooms;
        std::vector<Entry> entries;
        std::array<Difficulty, kDifficulties> difficulties;
        std::vector<TacticalSpot> tacticalSpots;
        std::vector<LevelCell> bombs;
        // The extraction zone's corners (both included); set in extraction missions only.
        std::optional<LevelBuilderRooms::Rect> extractionZone;
    };

    // The level for the grid; none with the reason when the grid holds no room that an entry door reaches,
    // or when a hand-laid very easy layout (its enemies in place of the drawn ones) puts an enemy off the
    // rooms' open cells.
    static std::optional<Plan> Build(LevelBuilderGrid grid, const Options& options, std::string& error,
                                     const Manning& veryEasy = {});
    // The level document (the form of content/Levels/Killhouse/level.json).
    static nlohmann::json Document(const Plan& plan, const Options& options);
    // The document's text: one member a line, but lists of numbers, names or pairs and any short value on
    // one line, so a level stays short to read and to diff.
    static std::string FormatDocument(const nlohmann::json& document);
    // Mode names as the command line and levels.txt write them: hunt, bomb, extraction.
    static std::optional<Mode> ModeNamed(const std::string& name);
    // A hand-laid layout: "ratings: H S A R E SP" lines set the six base ratings of the enemies after them
    // (default 40 each), each "x,z facing gun combat alerted" line is one enemy on the built grid's cell, for
    // instance "46,42 270 Prefab_AK103 Defensive Cowardly", and "optimalTime: S" sets the optimal time in
    // seconds; "//" lines are comments. Every enemy of it spawns. None, with "line N: why" in `error`, at the
    // first bad line.
    static std::optional<Manning> ParseManning(const std::string& text, std::string& error);
    // The facing from one cell toward another, in whole degrees.
    static int32_t FacingFromTo(LevelCell from, LevelCell to);

private:
    explicit LevelBuilder(const Options& options) : options_(options), rand_(options.seed) {}

    bool makeYard(Plan& plan, std::string& error);
    bool placeEntries(Plan& plan, std::string& error);
    // Steps from the nearest entry slot to every walkable cell, going round the blocked cells; -1 where
    // no way leads.
    std::vector<int32_t> floodFromEntries(const Plan& plan, const std::vector<LevelCell>& blocked) const;
    void measure(const Plan& plan);
    void placeBombs(Plan& plan);
    void placeExtraction(Plan& plan);
    void placeEnemies(Plan& plan);
    // Puts the hand-laid layout in the place of the drawn very easy one; false with the reason when one of
    // its enemies stands off the rooms' open cells.
    bool manVeryEasy(Plan& plan, const Manning& veryEasy, std::string& error) const;
    void placeTacticalSpots(Plan& plan);

    // Room cells an enemy, bomb or start may take: reachable floor, off every doorway and stack.
    std::vector<LevelCell> openCells(const Plan& plan, size_t room) const;
    bool reachableWith(const Plan& plan, const std::vector<LevelCell>& blocked) const;
    int32_t facingToRoomEntry(const Plan& plan, LevelCell from) const;
    int32_t distance(LevelCell c) const;
    bool reserved(LevelCell c) const;
    uint32_t below(uint32_t n) { return n ? rand_.genrand_int32() % n : 0; }
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(uint32_t(i))]);
    }

    Options options_;
    engine::MersenneTwister rand_;
    // Walking distance from the entry stacks per cell (-1 unreachable), and cells kept free.
    std::vector<int32_t> distance_;
    std::vector<char> reserved_;
    int32_t width_ = 0;
};
