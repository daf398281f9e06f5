#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "grid/Coordinates.h"

// The stored form of a player-made level: a JSON object with a header (name, maker, size), the tile string
// and the placed pieces. Reading checks the whole record before anything is built from it: a bad header or
// tile string refuses the record with one line, a bad entry is skipped with a line of its own.
struct CustomLevelRecord {
    static constexpr int32_t kMaxSide = 256;
    static constexpr size_t kMaxNameLength = 64;
    // The most enemies a battle of a record brings, in each mode's list.
    static constexpr size_t kMaxEnemies = 64;
    static constexpr const char* kTileCodes = "012346";

    struct Piece {
        std::string id;  // the resource name under CustomLevelStuff/DecoMeshes/
        Coordinates position;
        int32_t rotation = 0;
    };
    struct Enemy {
        std::string enemyType;  // the resource name under CustomLevelStuff/EnemyTypes/
        Coordinates position;
        int32_t rotation = 0;
        int32_t combatBehavior = 0, alertedBehavior = 0;  // EnemySpawnPoint::behaviorType
        bool alwaysSpawn = false;
        std::array<bool, 5> difficulties{};
    };
    struct Start {
        Coordinates position;
        int32_t rotation = 0;
    };
    struct Insertion {
        Coordinates doorCell;
        std::array<bool, 4> allowedEntryTypes{};
        std::array<Coordinates, 5> spawnPoints{};
    };

    std::string levelName, creatorName;
    int32_t width = 0, height = 0;
    std::string tiles;  // character x + z * width is cell (x, z)
    std::vector<Piece> decoMeshes, doors;
    std::vector<Enemy> enemySpawnsHunt, enemySpawnsBomb, enemySpawnsEscape;
    std::vector<Start> playerSpawnsEscape;
    std::vector<Insertion> insertionPoints;

    // The record of a stored text. None with the one line in `error` when the text is no record, its header
    // is wrong or "tiles" does not hold width x height tile characters; each skipped entry and each
    // character outside the tile codes (read as open floor) adds a line to `notes`.
    static std::optional<CustomLevelRecord> Parse(std::string_view text, std::string& error,
                                                  std::vector<std::string>& notes);
    // The stored text: the keys in their fixed order, integers as numbers, one member a line.
    std::string ToJson() const;

    bool inside(Coordinates c) const { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; }
    char tileAt(Coordinates c) const { return tiles[size_t(c.x) + size_t(c.y) * size_t(width)]; }

    // A resource id is a plain name: letters, digits, blanks, "_" and "-" only, so it can only name an
    // entry of its own folder.
    static bool IsPlainId(std::string_view id);
    // One colour per tile character; a character outside the codes gives the zero colour.
    static std::vector<engine::Color> IntsToColors(std::string_view level);
    // The colour of a tile code 0, 1, 2, 3, 4 or 6; none for any other.
    static std::optional<engine::Color> ColorOfCode(int32_t code);
    // The tile character of a colour; open floor, '0', for a colour that is no tile colour.
    static char CodeOfColor(engine::Color c);
};
