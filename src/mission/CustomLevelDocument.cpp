/*
 * Turns a saved custom level into the JSON level document that a battle plays. Load reads the
 * record and Build converts it: the tiles become grid text, the parsed grid fills a LevelBuilder
 * plan with its room, doors, entries and enemies, and the builder's document is then patched in
 * place. Bad insertion points and enemies are dropped with a note, while a grid that won't parse,
 * or a plan without entries or enemies, ends the build with no document.
 */
#include "mission/CustomLevelDocument.h"

#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "grid/editor/CustomLevelManager.h"
#include "grid/editor/CustomLevelRecord.h"
#include "mission/GameManager.h"
#include "mission/LevelBuilder.h"

namespace CustomLevelDocument {
namespace {

// The stored grid form's code of a tile: a character outside the codes is open floor.
char GridCode(char tile) {
    switch (tile) {
        case '1':
            return 'h';
        case '2':
            return '#';
        case '3':
            return 'D';
        case '4':
            return 'p';
        case '6':
            return 'O';
        default:
            return '.';
    }
}

// Rows are written from the highest z down to 0, so the text's first row is the far edge of the
// level; a 3 by 2 record gives the row of z 1, then that of z 0, each three characters long.
std::string GridText(const CustomLevelRecord& r) {
    std::string text = "name: " + r.levelName + "\nrows:\n";
    for (int32_t z = r.height - 1; z >= 0; --z) {
        for (int32_t x = 0; x < r.width; ++x) text += GridCode(r.tileAt({x, z}));
        text += '\n';
    }
    return text;
}

LevelCell Cell(Coordinates c) {
    return {c.x, c.y};
}

// A record's turn is counter-clockwise from east as the pieces turn; a facing is clockwise from +z.
int32_t Facing(int32_t rotation) {
    // C++ remainders keep the sign, so 360 is added and the remainder taken again to land in 0 to
    // 359: a rotation of 90 gives -90, then 270, and 0 stays 0. The 64-bit step keeps the negation
    // from overflowing on the smallest int32_t.
    return int32_t(((-int64_t(rotation)) % 360 + 360) % 360);
}

// What each enemy type brings: its gun and how its ratings differ from the difficulty's base.
void Arm(LevelBuilder::Enemy& e, const std::string& type, int32_t difficulty) {
    // Ratings start at 40 on difficulty index 0 and gain 2 per step, so 46 at index 3. A marksman
    // at index 0 ends with 35, 30 and 55 in the first three.
    e.ratings.fill(40 + 2 * difficulty);
    if (type == "Marksman") {
        e.marksman = true;
        e.gun = "Prefab_M24";
        e.ratings[2] += 15;
        e.ratings[1] -= 10;
        e.ratings[0] -= 5;
    } else {
        e.gun = type == "Shotgunner" ? "Prefab_M870" : "Prefab_AK103";
    }
}

}  // namespace

std::optional<nlohmann::json> Build(const CustomLevelRecord& record, int32_t mode, std::string& why,
                                    std::vector<std::string>& notes) {
    std::optional<LevelBuilderGrid> grid = LevelBuilderGrid::Parse(GridText(record), why);
    if (!grid) return std::nullopt;
    LevelBuilder::Plan plan;
    plan.grid = *grid;
    plan.grid.name = record.levelName;

    // One room over the whole grid, holding every door.
    LevelBuilderRooms::Room room;
    room.name = "Level";
    room.rects.push_back({{0, 0}, {record.width - 1, record.height - 1}});
    for (int32_t z = 0; z < record.height; ++z)
        for (int32_t x = 0; x < record.width; ++x) {
            const LevelCell c{x, z};
            if (LevelBuilderGrid::IsDoor(plan.grid.at(c))) {
                // The index is read before the push below, so it names the door about to be added;
                // swapping the two lines would shift every index by one.
                room.doors.push_back(plan.rooms.doors.size());
                plan.rooms.doors.push_back(LevelBuilderRooms::Door{c, {0}, {}});
            } else if (LevelBuilderGrid::IsRoomCell(plan.grid.at(c))) {
                room.cells.push_back(c);
            }
        }
    plan.rooms.rooms.push_back(std::move(room));

    for (size_t i = 0; i < record.insertionPoints.size(); ++i) {
        const CustomLevelRecord::Insertion& p = record.insertionPoints[i];
        // The door count doubles as the not-found value, so a point whose door cell matches no
        // door fails the test on open below.
        size_t door = plan.rooms.doors.size();
        for (size_t d = 0; d < plan.rooms.doors.size(); ++d)
            if (plan.rooms.doors[d].cell == Cell(p.doorCell)) door = d;
        bool open = door < plan.rooms.doors.size();
        for (Coordinates s : p.spawnPoints) open = open && plan.grid.isFloor(Cell(s));
        if (!open) {
            notes.push_back("insertionPoints entry " + std::to_string(i) +
                            " left out: its door cell is no door or a slot is no open floor");
            continue;
        }
        // Entries are numbered by what was accepted: if record index 0 is left out, index 1
        // becomes Entry 1, while the note keeps the record's index.
        LevelBuilder::Entry entry{door, "Entry " + std::to_string(plan.entries.size() + 1), {}};
        for (size_t k = 0; k < p.spawnPoints.size(); ++k)
            entry.slots[k] = {Cell(p.spawnPoints[k]),
                              LevelBuilder::FacingFromTo(Cell(p.spawnPoints[k]), Cell(p.doorCell))};
        plan.entries.push_back(entry);
    }
    if (plan.entries.empty()) {
        why = "the level has no insertion point on a door cell with open floor for its five slots";
        return std::nullopt;
    }

    using Mode = GameManager::GameMode;
    const std::vector<CustomLevelRecord::Enemy>& spawns =
        mode == int32_t(Mode::BombDefusal)  ? record.enemySpawnsBomb
        : mode == int32_t(Mode::Extraction) ? record.enemySpawnsEscape
                                            : record.enemySpawnsHunt;
    std::vector<const CustomLevelRecord::Enemy*> usable;
    for (size_t i = 0; i < spawns.size(); ++i) {
        const CustomLevelRecord::Enemy& e = spawns[i];
        const std::string path = std::string(CustomLevelManager::kEnemyTypes) + e.enemyType;
        if (!engine::Resources::Exists(path)) {
            notes.push_back("enemy " + std::to_string(i) + " left out: no enemy type " + e.enemyType);
        } else if (!plan.grid.isFloor(Cell(e.position))) {
            notes.push_back("enemy " + std::to_string(i) + " left out: " + e.position.ToString() +
                            " is no open floor");
        } else {
            usable.push_back(&e);
        }
    }
    bool anyEnemy = false;
    for (int32_t d = 0; d < LevelBuilder::kDifficulties; ++d) {
        LevelBuilder::Difficulty& diff = plan.difficulties[size_t(d)];
        for (size_t i = 0; i < usable.size(); ++i) {
            const CustomLevelRecord::Enemy& e = *usable[i];
            if (!e.difficulties[size_t(d)] && !e.alwaysSpawn) continue;
            LevelBuilder::Enemy enemy;
            // The number is the place in usable, so it can have gaps within a difficulty but stays
            // the same for one enemy across difficulties.
            enemy.name = "D" + std::to_string(d + 1) + " E" + std::to_string(i);
            enemy.place = {Cell(e.position), Facing(e.rotation)};
            Arm(enemy, e.enemyType, d);
            enemy.alwaysSpawns = e.alwaysSpawn;
            enemy.combatBehavior = e.combatBehavior;
            enemy.alertedBehavior = e.alertedBehavior;
            // This must follow Arm, which sets marksman. Two riflemen, a marksman and a guaranteed
            // shotgunner put four enemies in the list but count as 2 to spawn.
            if (!enemy.marksman && !enemy.alwaysSpawns) ++diff.enemiesToSpawn;
            diff.enemies.push_back(std::move(enemy));
            anyEnemy = true;
        }
        for (const CustomLevelRecord::Start& s : record.playerSpawnsEscape)
            diff.extractionStarts.push_back({Cell(s.position), Facing(s.rotation)});
    }
    if (!anyEnemy) {
        why = "the level has no enemy for this mode";
        return std::nullopt;
    }

    LevelBuilder::Options options;
    options.levelId = record.levelName;
    options.mode = mode == int32_t(Mode::BombDefusal)  ? LevelBuilder::Mode::Bomb
                   : mode == int32_t(Mode::Extraction) ? LevelBuilder::Mode::Extraction
                                                       : LevelBuilder::Mode::Hunt;
    nlohmann::json document = LevelBuilder::Document(plan, options);
    // The grid travels inside the document, and the one room is seen from the start.
    for (nlohmann::json& child : document["objects"][0]["children"]) {
        // Children are matched by name and patched at component 0, so this depends on the layout
        // LevelBuilder::Document writes; a child under another name is passed over without an
        // error.
        if (child["name"] == "Grid")
            child["components"][0] = {{"type", "GridManager"}, {"gridText", GridText(record)}};
        if (child["name"] == "Rooms")
            for (nlohmann::json& r : child["children"]) r["components"][0]["revealedAtStart"] = true;
    }
    return document;
}

std::optional<nlohmann::json> Load(const std::string& name, int32_t mode, std::string& why) {
    std::vector<std::string> notes;
    std::optional<CustomLevelRecord> record = CustomLevelManager::LoadRecord(name, why, notes);
    // The reader's notes are logged before the record is tested, so they appear even when the read
    // fails.
    for (const std::string& note : notes) engine::Log::Warning("custom level \"" + name + "\": " + note);
    if (!record) return std::nullopt;
    notes.clear();
    std::optional<nlohmann::json> document = Build(*record, mode, why, notes);
    for (const std::string& note : notes) engine::Log::Warning("custom level \"" + name + "\": " + note);
    if (!document) why = "custom level \"" + name + "\" cannot be played: " + why;
    return document;
}

}  // namespace CustomLevelDocument
