/*
 * Checks a level in two stages and reports the first problem as one line of text; an empty string
 * means the level passed. CheckDocument works on the JSON alone, looking at nesting depth and the
 * size of the grid text, and needs no scene. CheckScene works on the objects in the World, so the
 * level must already be built there and its GridManager must have a grid. Most of its checks go
 * through CellProblem, which judges one cell by how much the field needs of it. Only when every
 * check has passed are markers off the grid removed.
 */
#include "mission/LevelDocumentCheck.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "ai/EnemySpawnPoint.h"
#include "ai/PatrolPoint.h"
#include "ai/TacticalPosition.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/BombSpawnPoint.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/PlayerSpawnPoint.h"
#include "mission/Room.h"
#include "mission/Zone.h"

namespace {

using Mode = GameManager::GameMode;

// "Level/Mission/Stacks/Entry 1 0": the object's names from its root.
std::string PathOf(const engine::Object& o) {
    std::string path = o.name();
    // Walks up through the parents and puts each name in front, so the root comes first.
    for (const engine::Object* up = o.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

// Gives the scene's errors one form, such as "a.json: object Level/Hall, field doorVecs: cell (3,
// 9) is a hole in the grid". The component must sit on an object, as its path is read from there.
std::string Line(const std::string& file, const engine::Component& where, const std::string& field,
                 const std::string& why) {
    return file + ": object " + PathOf(*where.gameObject()) + ", field " + field + ": " + why;
}

std::string CellName(int32_t x, int32_t z) {
    return "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
}

// What a field needs of the cell it names: to lie on the grid, to be a cell of it (not a hole), or to be
// a cell somebody can stand on.
enum class Need { OnGrid, Cell, Standing };

// Why cell (x, z) is not what the field needs; empty when it is.
std::string CellProblem(const GridManager& grids, int32_t x, int32_t z, Need need) {
    const GridManager::Grid& g = grids.grid();
    // The range is tested before the cell is fetched. Valid indices run from 0 to the size less
    // one, so x 20 is off a grid 20 cells wide.
    if (x < 0 || z < 0 || x >= g.cellsWide || z >= g.cellsLong)
        return "cell " + CellName(x, z) + " is off the grid of " + std::to_string(g.cellsWide) + " x " +
               std::to_string(g.cellsLong) + " cells";
    // A field that needs only the grid accepts a hole, so the lookup is left out.
    if (need == Need::OnGrid) return {};
    const GridCell* cell = g.get(x, z);
    if (!cell) return "cell " + CellName(x, z) + " is a hole in the grid";
    if (need == Need::Standing && !cell->isPassable())
        return "cell " + CellName(x, z) + " is a wall or cover";
    return {};
}

// For fields that keep a cell as a vector: its y holds the cell's z, and both are rounded to the
// nearest whole cell.
std::string CellProblem(const GridManager& grids, engine::Vector2 v, Need need) {
    return CellProblem(grids, engine::Mathf::RoundToInt(v.x), engine::Mathf::RoundToInt(v.y), need);
}

// The size of the grid text's rows: {widest, count}.
std::pair<size_t, size_t> RowsOf(std::string_view text) {
    size_t widest = 0, count = 0;
    bool inRows = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may have no newline; then the rest of the text is consumed and the loop
        // ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        // Nothing counts until a line starts with "rows:", and that line itself is not a row.
        // Lines are trimmed first, so indentation does not add to the width.
        if (!inRows) {
            inRows = line.substr(0, 5) == "rows:";
            continue;
        }
        // Blank lines among the rows add nothing to the count.
        if (line.empty()) continue;
        widest = std::max(widest, line.size());
        ++count;
    }
    return {widest, count};
}

// The grid resources the document's grid managers name, with the path of their object.
void GridResources(const nlohmann::json& object, std::vector<std::pair<std::string, std::string>>& out) {
    // An object whose name is missing or not a string appears in the path as "Object".
    auto nameOf = [](const nlohmann::json& o) {
        auto name = o.find("name");
        return name != o.end() && name->is_string() ? name->get<std::string>() : std::string("Object");
    };
    // An explicit stack takes the place of recursion. It holds pointers into the document, which
    // must stay unchanged during the walk.
    std::vector<std::pair<const nlohmann::json*, std::string>> pending{{&object, nameOf(object)}};
    while (!pending.empty()) {
        // Taken as a copy, because pop_back destroys the entry and the children pushed below may
        // move the stack's storage.
        const auto [o, path] = pending.back();
        pending.pop_back();
        // Parts of an unexpected type are passed over instead of raising an error. Each key is
        // tested with contains before it is read, since operator[] on a constant JSON object must
        // not be given a missing key.
        if (auto components = o->find("components"); components != o->end() && components->is_array())
            for (const auto& c : *components)
                if (c.is_object() && c.contains("type") && c["type"] == "GridManager" &&
                    c.contains("gridResource") && c["gridResource"].is_string())
                    out.emplace_back(path, c["gridResource"].get<std::string>());
        if (auto children = o->find("children"); children != o->end() && children->is_array())
            for (const auto& child : *children)
                if (child.is_object()) pending.emplace_back(&child, path + "/" + nameOf(child));
    }
}

// Zones and rooms: every rectangle's corners on the grid, and a room's doorways.
std::string CheckZone(const std::string& file, const GridManager& grids, const Zone& zone) {
    // Corners may lie on a hole, because a rectangle can cover cells that do not exist. Doorways
    // below must be real cells.
    const std::pair<const char*, const std::vector<engine::Vector2>*> corners[] = {
        {"bottomLeftCellVec", &zone.bottomLeftCellVec}, {"upperRightCellVec", &zone.upperRightCellVec}};
    for (const auto& [field, cells] : corners)
        for (const engine::Vector2& v : *cells)
            if (std::string why = CellProblem(grids, v, Need::OnGrid); !why.empty())
                return Line(file, zone, field, why);
    // Zones that are not rooms have no doorways and end here.
    if (const auto* room = dynamic_cast<const Room*>(&zone))
        for (const engine::Vector2& v : room->doorVecs)
            if (std::string why = CellProblem(grids, v, Need::Cell); !why.empty())
                return Line(file, zone, "doorVecs", why);
    return {};
}

std::string CheckCounts(const std::string& file, const LevelManager& level) {
    // Field names are paired with pointers to the lists, so nothing is copied and the message can
    // name the exact entry, such as enemyLayoutsHard[1].enemiesToSpawn. Zero is allowed; only
    // numbers below it are refused.
    const std::pair<const char*, const std::vector<LevelManager::EnemyLayout>*> enemies[] = {
        {"enemyLayoutsVeryEasy", &level.enemyLayoutsVeryEasy},
        {"enemyLayoutsEasy", &level.enemyLayoutsEasy},
        {"enemyLayouts", &level.enemyLayouts},
        {"enemyLayoutsHard", &level.enemyLayoutsHard},
        {"enemyLayoutsVeryHard", &level.enemyLayoutsVeryHard}};
    for (const auto& [field, layouts] : enemies)
        for (size_t i = 0; i < layouts->size(); ++i)
            if (int32_t n = (*layouts)[i].enemiesToSpawn; n < 0)
                return Line(file, level, std::string(field) + "[" + std::to_string(i) + "].enemiesToSpawn",
                            std::to_string(n) + " is below 0");
    const std::pair<const char*, const std::vector<LevelManager::BombLayout>*> bombs[] = {
        {"bombLayoutsVeryEasy", &level.bombLayoutsVeryEasy},
        {"bombLayoutsEasy", &level.bombLayoutsEasy},
        {"bombLayouts", &level.bombLayouts},
        {"bombLayoutsHard", &level.bombLayoutsHard},
        {"bombLayoutsVeryHard", &level.bombLayoutsVeryHard}};
    for (const auto& [field, layouts] : bombs)
        for (size_t i = 0; i < layouts->size(); ++i)
            if (int32_t n = (*layouts)[i].numBombsToSpawn; n < 0)
                return Line(file, level, std::string(field) + "[" + std::to_string(i) + "].numBombsToSpawn",
                            std::to_string(n) + " is below 0");
    const std::pair<const char*, int32_t> waves[] = {{"vryEsyMaxBmbEnmySpwns", level.vryEsyMaxBmbEnmySpwns},
                                                     {"vryEsyMinBmbEnmySpwns", level.vryEsyMinBmbEnmySpwns},
                                                     {"easyMaxBmbEnmySpwns", level.easyMaxBmbEnmySpwns},
                                                     {"easyMinBmbEnmySpwns", level.easyMinBmbEnmySpwns},
                                                     {"medMaxBmbEnmySpwns", level.medMaxBmbEnmySpwns},
                                                     {"medMinBmbEnmySpwns", level.medMinBmbEnmySpwns},
                                                     {"hardMaxBmbEnmySpwns", level.hardMaxBmbEnmySpwns},
                                                     {"hardMinBmbEnmySpwns", level.hardMinBmbEnmySpwns},
                                                     {"vryHrdMaxBmbEnmySpwns", level.vryHrdMaxBmbEnmySpwns},
                                                     {"vryHrdMinBmbEnmySpwns", level.vryHrdMinBmbEnmySpwns}};
    // These are single numbers on the level and not lists, so the field name alone is enough to
    // find them.
    for (const auto& [field, n] : waves)
        if (n < 0) return Line(file, level, field, std::to_string(n) + " is below 0");
    return {};
}

// What the mode needs of the level.
std::string CheckMode(const std::string& file, const GridManager& grids, const LevelManager& level,
                      Mode mode) {
    // Entry doors are checked in every mode: each must be a real cell, and there must be at least
    // one. The tests after them apply to one mode each.
    for (size_t i = 0; i < level.insertionPoints.size(); ++i)
        if (std::string why = CellProblem(grids, level.insertionPoints[i].doorCell, Need::Cell); !why.empty())
            return Line(file, level, "insertionPoints[" + std::to_string(i) + "].doorCell", why);
    if (level.insertionPoints.empty())
        return Line(file, level, "insertionPoints",
                    "the level has no entry door; the squad has nowhere to enter");
    // Only the list without a difficulty in its name is required here; the lists of the other
    // difficulties may be empty.
    if (mode == Mode::TerroristHunt && level.enemyLayouts.empty())
        return Line(file, level, "enemyLayouts", "a hunt needs an enemy layout; the level has none");
    if (mode == Mode::BombDefusal && level.bombLayouts.empty())
        return Line(file, level, "bombLayouts", "a bomb mission needs a bomb layout; the level has none");
    // An entry whose zone is not set does not count, so a list of such entries is treated like an
    // empty one.
    if (mode == Mode::Extraction &&
        std::none_of(level.extractionZones.begin(), level.extractionZones.end(),
                     [](const LevelManager::ExtractionZone& z) { return bool(z.zone); }))
        return Line(file, level, "extractionZones",
                    "an extraction needs an extraction zone; the level has none");
    return {};
}

// Every bomb's rectangle lies on the grid.
std::string CheckBombs(const std::string& file, const GridManager& grids) {
    for (BombSpawnPoint* bomb : engine::World::FindObjectsOfType<BombSpawnPoint>(true)) {
        // The two corners may be given in either order, so they are sorted into a low and a high
        // one first.
        const int32_t x0 = std::min(bomb->xCoordinate, bomb->xCoordinate2);
        const int32_t z0 = std::min(bomb->zCoordinate, bomb->zCoordinate2);
        // With x from 4 to 7 the rectangle covers cells 4 to 6, and 6 is the far cell checked.
        // With 4 and 4, the maximum below keeps the far cell at 4 instead of letting it fall to 3.
        const int32_t x1 = std::max(bomb->xCoordinate, bomb->xCoordinate2);
        const int32_t z1 = std::max(bomb->zCoordinate, bomb->zCoordinate2);
        // The far corner is outside the rectangle, so its last cell is the one before.
        for (const auto& [x, z] : {std::pair{x0, z0}, std::pair{std::max(x0, x1 - 1), std::max(z0, z1 - 1)}})
            if (std::string why = CellProblem(grids, x, z, Need::Cell); !why.empty())
                return Line(file, *bomb, "xCoordinate", why);
    }
    return {};
}

// Soldier slots and enemy spawn points stand on a cell of the grid that can be stood on.
template <class Point>
std::string CheckStandingPoints(const std::string& file, const GridManager& grids) {
    // Point can be any component with cellX, cellZ and gameObject. The strictest need applies, so
    // a wall or cover cell is refused as well as a hole.
    for (Point* point : engine::World::FindObjectsOfType<Point>(true))
        if (std::string why = CellProblem(grids, point->cellX(), point->cellZ(), Need::Standing);
            !why.empty())
            return Line(file, *point, "position", why);
    return {};
}

// Markers only the enemies' choices read: off the grid they are of no use, and the battle goes without.
template <class Marker>
void SkipMarkersOffTheGrid(const std::string& file, const char* kind) {
    for (Marker* marker : engine::World::FindObjectsOfType<Marker>(true)) {
        // A marker that has a cell is kept; unlike the spawn points, it is not asked whether that
        // cell can be stood on.
        if (marker->cell()) continue;
        // Logged first, because the path is read from the object that is destroyed next.
        engine::Log::Warning(file + ": object " + PathOf(*marker->gameObject()) + ", field position: the " +
                             kind + " is off the grid; skipped");
        // Removes the whole object, including any other components on it, so the marker must not
        // be used afterwards.
        engine::Object::DestroyImmediate(marker->gameObject());
    }
}

}  // namespace

std::string LevelDocumentCheck::CheckDocument(const nlohmann::json& document, const std::string& file) {
    // Looking up a key in JSON that is not an object just gives end(), so the type can be tested
    // afterwards.
    auto objects = document.find("objects");
    if (!document.is_object() || objects == document.end() || !objects->is_array())
        return file + ": the level document has no \"objects\" list";
    for (const nlohmann::json& object : *objects) {
        std::string deepest;
        // Tested before the grids are collected, so the walk below only meets objects within the
        // limit. A depth equal to the limit passes.
        if (engine::ObjectDocument::Depth(object, &deepest) > engine::ObjectDocument::kMaxDepth)
            return file + ": object " + deepest + ", field children: nested deeper than " +
                   std::to_string(engine::ObjectDocument::kMaxDepth) + " objects";
        std::vector<std::pair<std::string, std::string>> grids;
        GridResources(object, grids);
        for (const auto& [name, resource] : grids) {
            std::optional<std::string> text = engine::Resources::LoadText(resource);
            if (!text) continue;  // the grid manager names what is missing
            // Measured on the text, so an oversized grid is refused without building it. Either
            // side alone is enough to refuse, and a side of exactly kMaxGridSide is accepted.
            const auto [wide, rows] = RowsOf(*text);
            if (wide > size_t(kMaxGridSide) || rows > size_t(kMaxGridSide))
                return file + ": object " + name + ", field gridResource: the grid " + resource + " is " +
                       std::to_string(wide) + " x " + std::to_string(rows) + " cells; a level has at most " +
                       std::to_string(kMaxGridSide) + " a side";
        }
    }
    return {};
}

std::string LevelDocumentCheck::CheckScene(const std::string& file, int32_t modeValue) {
    GridManager* grids = GridManager::current();
    // Comes first because every cell check below reads this grid.
    if (!grids || !grids->hasGrid()) return file + ": no GridManager with a readable grid (see the log)";
    LevelManager* level = engine::World::FindObjectOfType<LevelManager>(true);
    if (!level) return file + ": no object has a LevelManager: the level has no mission data";
    // Called before any of the level's fields are read by the checks.
    level->resolve();
    const Mode mode = Mode(modeValue);
    // Each step runs only while no problem has been found, so the first one is kept and not
    // overwritten by a later one.
    std::string why = CheckCounts(file, *level);
    if (why.empty()) why = CheckMode(file, *grids, *level, mode);
    if (why.empty()) why = CheckStandingPoints<PlayerSpawnPoint>(file, *grids);
    if (why.empty()) why = CheckStandingPoints<EnemySpawnPoint>(file, *grids);
    // Only a bomb mission places bombs; other modes leave the points unused.
    if (why.empty() && mode == Mode::BombDefusal) why = CheckBombs(file, *grids);
    // The loop visits the remaining zones after a problem too, but checks none of them.
    for (Zone* zone : engine::World::FindObjectsOfType<Zone>(true))
        if (why.empty()) why = CheckZone(file, *grids, *zone);
    // Returning here leaves the markers of a refused level in place; they are removed only from a
    // level that will be played.
    if (!why.empty()) return why;
    SkipMarkersOffTheGrid<PatrolPoint>(file, "patrol point");
    SkipMarkersOffTheGrid<TacticalPosition>(file, "tactical position");
    return {};
}
