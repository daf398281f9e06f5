/*
 * Turns a stored level record into live scene pieces and turns those pieces back into a record.
 * Awake publishes the instance, looks up the grids and the editor UI, then lays out a blank level
 * or runs GenerateLevel, which copies a resource template for an entry and files the copy in the
 * member lists. BuildRecord walks the same lists, so the fields stamped on the copies carry the
 * level from load to save. An entry that cannot be placed costs a warning and is dropped, while
 * the rest of the level still loads.
 */
#include "grid/editor/CustomLevelManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ai/CustomEnemySpawn.h"
#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "grid/GridManager.h"
#include "grid/editor/CustomDecoMesh.h"
#include "grid/editor/CustomLevelPieces.h"
#include "grid/editor/GridManagerEditMode.h"
#include "grid/editor/LevelEditorUI.h"
#include "mission/LevelManager.h"
#include "shell/ZiruvOrava.h"

engine::Ref<CustomLevelManager> CustomLevelManager::clm;

namespace {
// clm is static and outlives the component that set it, so a reset in the scene scope can empty it
// as well as OnDestroy.
const engine::ResetRegistration kReset{"CustomLevelManager.clm", engine::ResetScope::Scene,
                                       [] { CustomLevelManager::clm.reset(); }};

using engine::Log;

// A copy of the template at `path` holding a T; none, the copy destroyed, when it holds none.
template <class T>
T* CopyWith(const std::string& path, std::string& why) {
    // Existence is tested first so that a missing resource and one that is no object give
    // different reasons. `why` is written only on failure.
    if (!engine::Resources::Exists(path)) {
        why = "no resource " + path;
        return nullptr;
    }
    engine::Object* copy = engine::Object::Instantiate(path);
    if (!copy) {
        why = "the resource " + path + " is no object";
        return nullptr;
    }
    T* component = copy->GetComponent<T>();
    if (!component) {
        // The copy has already been created by now, so it is destroyed before the null component
        // is returned; otherwise a stray object would stay behind with no caller holding it.
        engine::Object::DestroyImmediate(copy);
        why = "the resource " + path + " is not of the expected kind";
    }
    return component;
}

// Cell x becomes world x and cell y becomes world z, one unit a cell: cell (3, 7) stands at (3, 0,
// 7). The yaw is in degrees.
void Place(engine::Component& c, Coordinates cell, float yaw) {
    c.transform().setPosition({float(cell.x), 0, float(cell.y)});
    c.transform().setRotation(engine::Quaternion::Euler(0, yaw, 0));
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, without newline translation. An empty file gives an
    // empty string, which differs from the nullopt of a file that cannot be opened.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

CustomDecoMesh* CustomLevelManager::CopyDecoMesh(const std::string& id, std::string& why) {
    // The id becomes part of a resource path, so it is checked before use: a plain name has no
    // slash or dot and cannot lead to another folder.
    if (!CustomLevelRecord::IsPlainId(id)) {
        why = "the piece id \"" + id + "\" is no plain name";
        return nullptr;
    }
    CustomDecoMesh* mesh = CopyWith<CustomDecoMesh>(kDecoMeshes + id, why);
    if (!mesh) return nullptr;
    // BuildRecord writes meshId back as the piece's id, so the copy has to carry the id it was
    // made from.
    mesh->meshId = id;
    mesh->gameObject()->setName(id);
    return mesh;
}

CustomEnemySpawn* CustomLevelManager::CopyEnemy(const std::string& type, std::string& why) {
    if (!CustomLevelRecord::IsPlainId(type)) {
        why = "the enemy type \"" + type + "\" is no plain name";
        return nullptr;
    }
    CustomEnemySpawn* enemy = CopyWith<CustomEnemySpawn>(kEnemyTypes + type, why);
    if (enemy) enemy->enemyType = type;
    return enemy;
}

void CustomLevelManager::Awake() {
    clm = this;
    lvm = engine::World::FindObjectOfType<LevelManager>(true);
    gridManager = engine::World::FindObjectOfType<GridManager>(true);
    gridManagerEm = engine::World::FindObjectOfType<GridManagerEditMode>(true);
    levelEditorUi = engine::World::FindObjectOfType<LevelEditorUI>(true);
    // A missing record also leads to a blank level, even with blankLevelMode off, so GenerateLevel
    // can rely on levelJson here.
    if (blankLevelMode || !levelJson) {
        // A parsed record has had its size checked by Parse. A blank level takes its size from the
        // fields, so the range is asserted before the cell string is sized from it.
        STACKUP_ASSERT(width >= 1 && height >= 1 && width <= CustomLevelRecord::kMaxSide &&
                           height <= CustomLevelRecord::kMaxSide,
                       "a blank level's size is 1 to 256 a side");
        decoMeshes.clear();
        doors.clear();
        enemySpawnsHunt.clear();
        enemySpawnsBomb.clear();
        enemySpawnsEscape.clear();
        playerSpawnsEscape.clear();
        insertionPoints.clear();
        meshParent = engine::Object::Create("DecoMeshes");
        levelName = blankName;
        creatorName = blankCreator;
        // One '0' code for each cell, so a level of 4 by 3 gets twelve.
        levelCells.assign(size_t(width) * size_t(height), '0');
        if (GridManagerEditMode* em = gridManagerEm.get()) {
            em->GenerateGridFromTexture2D(CustomLevelRecord::IntsToColors(levelCells), width, height,
                                          levelName);
            em->ToggleRenderers();
        }
    } else {
        GenerateLevel();
    }
    engine::Resources::CollectGarbage();
    // Comes last so that the UI starts on a level whose grid and piece lists are already filled.
    if (LevelEditorUI* ui = levelEditorUi.get()) ui->Initialize();
}

void CustomLevelManager::OnDestroy() {
    // A later instance's Awake may have taken clm over by now; emptying it without this test would
    // drop that instance.
    if (clm.get() == this) clm.reset();
}

bool CustomLevelManager::placePiece(const CustomLevelRecord::Piece& piece, bool door, std::string& why) {
    CustomDecoMesh* mesh = CopyDecoMesh(piece.id, why);
    if (!mesh) return false;
    // Parse checks only the anchor cell, so the whole footprint is tested here. Position and
    // rotation are set before the cells are asked for, and width and height must already hold the
    // level's size. On a grid 10 cells wide x runs from 0 to 9, so a piece that reaches x = 10 is
    // destroyed and refused.
    mesh->mPosition = piece.position;
    mesh->mRotation = piece.rotation;
    for (const auto& [cell, code] : mesh->GetCellPositions())
        if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) {
            engine::Object::DestroyImmediate(mesh->gameObject());
            why = "the piece " + piece.id + " at " + piece.position.ToString() + " stands off the grid";
            return false;
        }
    // Doors read from a record turn the other way; every door piece is one cell that looks alike under a
    // half turn, so the difference never shows.
    Place(*mesh, piece.position, door ? float(piece.rotation) : -float(piece.rotation));
    mesh->gameObject()->SetParent(meshParent.get(), true);
    (door ? doors : decoMeshes).push_back(mesh);
    return true;
}

std::vector<engine::Ref<CustomEnemySpawn>> CustomLevelManager::LoadEnemySpawns(
    const std::vector<CustomLevelRecord::Enemy>& list, const char* key) {
    std::vector<engine::Ref<CustomEnemySpawn>> out;
    for (const CustomLevelRecord::Enemy& e : list) {
        std::string why;
        CustomEnemySpawn* spawn = CopyEnemy(e.enemyType, why);
        if (!spawn) {
            Log::Warning(std::string(key) + ": skipped an enemy: " + why);
            continue;
        }
        spawn->mPosition = e.position;
        spawn->mRotation = e.rotation;
        // Parse lets only 0 to 3 through for both behaviours, and BuildRecord casts them back to
        // the same integers.
        spawn->combatBehavior = EnemySpawnPoint::behaviorType(e.combatBehavior);
        spawn->alertedBehavior = EnemySpawnPoint::behaviorType(e.alertedBehavior);
        spawn->alwaysSpawn = e.alwaysSpawn;
        spawn->difficulties = e.difficulties;
        // The transform gets the negated turn while mRotation keeps the record's own: a rotation
        // of 90 stands at yaw -90 and is still saved as 90.
        Place(*spawn, e.position, -float(e.rotation));
        out.push_back(spawn);
    }
    return out;
}

void CustomLevelManager::GenerateLevel() {
    // levelJson must be set, as it is dereferenced without a test; Awake calls this only when it
    // is.
    const CustomLevelRecord& record = *levelJson;
    levelName = record.levelName;
    creatorName = record.creatorName;
    // placePiece tests footprints against these two members, so they are taken over before the
    // first piece is placed. The same goes for meshParent, which it uses as the parent of the
    // copies.
    width = record.width;
    height = record.height;
    levelCells = record.tiles;
    const std::vector<engine::Color> colors = CustomLevelRecord::IntsToColors(levelCells);
    // Only one grid is filled: the battle's in preview mode, the editing one otherwise. If that
    // grid was not found, the pieces are placed all the same.
    if (gridPreviewMode) {
        if (GridManager* g = gridManager.get()) {
            g->GenerateGridFromTexture2D(colors, width, height, levelName);
            g->ToggleRenderers();
        }
    } else if (GridManagerEditMode* em = gridManagerEm.get()) {
        em->GenerateGridFromTexture2D(colors, width, height, levelName);
    }
    meshParent = engine::Object::Create("DecoMeshes");
    // Shared by the loops below. It is read only after a failure, and each failure writes it anew,
    // so an older reason does not show up in a later warning.
    std::string why;
    for (const auto& piece : record.decoMeshes)
        if (!placePiece(piece, false, why)) Log::Warning("decoMeshes: skipped a piece: " + why);
    for (const auto& piece : record.doors)
        if (!placePiece(piece, true, why)) Log::Warning("doors: skipped a door: " + why);
    enemySpawnsHunt = LoadEnemySpawns(record.enemySpawnsHunt, "enemySpawnsHunt");
    enemySpawnsBomb = LoadEnemySpawns(record.enemySpawnsBomb, "enemySpawnsBomb");
    enemySpawnsEscape = LoadEnemySpawns(record.enemySpawnsEscape, "enemySpawnsEscape");
    for (const auto& s : record.playerSpawnsEscape) {
        CustomPlayerSpawnEscape* start = CopyWith<CustomPlayerSpawnEscape>(kPlayerSpawnEscape, why);
        if (!start) {
            Log::Warning("playerSpawnsEscape: skipped a start: " + why);
            continue;
        }
        start->mPosition = s.position;
        start->mRotation = s.rotation;
        Place(*start, s.position, -float(s.rotation));
        playerSpawnsEscape.push_back(start);
    }
    for (const auto& p : record.insertionPoints) {
        CustomInsertionPoint* point = CopyWith<CustomInsertionPoint>(kInsertionPoint, why);
        if (!point) {
            Log::Warning("insertionPoints: skipped an insertion point: " + why);
            continue;
        }
        point->doorCell = p.doorCell;
        point->allowedEntryTypes = p.allowedEntryTypes;
        point->spawnPoints = p.spawnPoints;
        // The record holds no turn for an insertion point, so the marker stands at yaw 0 on its
        // door cell.
        Place(*point, p.doorCell, 0);
        insertionPoints.push_back(point);
    }
}

CustomLevelRecord CustomLevelManager::BuildRecord() const {
    CustomLevelRecord r;
    r.levelName = levelName;
    r.creatorName = creatorName;
    r.width = width;
    r.height = height;
    const GridManagerEditMode* em = gridManagerEm.get();
    // The editing grid supplies the tiles once it has colours. Without that grid, or while it is
    // empty, the codes kept in levelCells are used.
    r.tiles = em && !em->colors.empty() ? em->GetLevelString() : levelCells;
    // The values come from mPosition and mRotation, not from the transform, so the sign change
    // made when placing does not reach the file. Here and in the loops below an empty ref is left
    // out, so a list may hold gaps.
    for (const auto& m : decoMeshes)
        if (m) r.decoMeshes.push_back({m->meshId, m->mPosition, m->mRotation});
    for (const auto& m : doors)
        if (m) r.doors.push_back({m->meshId, m->mPosition, m->mRotation});
    auto enemies = [](const std::vector<engine::Ref<CustomEnemySpawn>>& list) {
        std::vector<CustomLevelRecord::Enemy> out;
        for (const auto& e : list)
            if (e)
                out.push_back({e->enemyType, e->mPosition, e->mRotation, int32_t(e->combatBehavior),
                               int32_t(e->alertedBehavior), e->alwaysSpawn, e->difficulties});
        return out;
    };
    r.enemySpawnsHunt = enemies(enemySpawnsHunt);
    r.enemySpawnsBomb = enemies(enemySpawnsBomb);
    r.enemySpawnsEscape = enemies(enemySpawnsEscape);
    for (const auto& s : playerSpawnsEscape)
        if (s) r.playerSpawnsEscape.push_back({s->mPosition, s->mRotation});
    for (const auto& p : insertionPoints)
        if (p) r.insertionPoints.push_back({p->doorCell, p->allowedEntryTypes, p->spawnPoints});
    return r;
}

std::string CustomLevelManager::SaveLevel() const {
    return BuildRecord().ToJson();
}

bool CustomLevelManager::WriteLevel(std::string& why) {
    if (gridPreviewMode) {
        why = "a level shown in preview mode is not saved";
        return false;
    }
    // A level may overwrite the file it was opened from, but not another level. Opened as "A" and
    // renamed to "B", it is refused if "B" reads as a record. A file of that name that does not
    // parse as a record does not block the save.
    if (levelName != openedFrom) {
        std::string ignored;
        std::vector<std::string> notes;
        const std::filesystem::path file = ZiruvOrava::CustomLevelDirectory() / levelName;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            if (std::optional<std::string> text = ReadFile(file);
                text && CustomLevelRecord::Parse(*text, ignored, notes)) {
                why = "another level is saved as \"" + levelName + "\"";
                return false;
            }
    }
    if (!ZiruvOrava::SaveCustomLevel(levelName, SaveLevel())) {
        why = "\"" + levelName + "\" could not be written (see the log)";
        return false;
    }
    // Set only after a successful write, so that saving again under the same name skips the lookup
    // above and overwrites this level's own file.
    openedFrom = levelName;
    return true;
}

std::vector<std::string> CustomLevelManager::SavedLevels() {
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path dir = ZiruvOrava::CustomLevelDirectory();
    if (!std::filesystem::is_directory(dir, error)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        // Entries that lead out of the folder are dropped before their contents are read.
        if (!entry.is_regular_file(error) || !ZiruvOrava::StaysInCustomLevels(entry.path())) continue;
        std::optional<std::string> text = ReadFile(entry.path());
        std::string why;
        std::vector<std::string> notes;
        // Parsing is the test for being a level, so each listing reads and parses the files in
        // full. The reasons and notes are thrown away, and files that fail are simply not listed.
        if (text && CustomLevelRecord::Parse(*text, why, notes))
            names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, hence the sort. It compares character values, so "Zed" comes
    // before "alpha".
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<CustomLevelRecord> CustomLevelManager::LoadRecord(const std::string& name, std::string& why,
                                                                std::vector<std::string>& notes) {
    if (CustomLevelRecord::IsPlainId(name) &&
        !ZiruvOrava::StaysInCustomLevels(ZiruvOrava::CustomLevelDirectory() / name)) {
        why = "custom level \"" + name + "\" is a link out of the CustomLevels folder: not followed";
        return std::nullopt;
    }
    const std::string text = ZiruvOrava::LoadCustomLevel(name);
    // Empty text counts as no saved level, so an empty file gives this reason too and not a parse
    // error.
    if (text.empty()) {
        why = "no saved custom level \"" + name + "\"";
        return std::nullopt;
    }
    std::optional<CustomLevelRecord> record = CustomLevelRecord::Parse(text, why, notes);
    // Parse has put its own reason into `why`; the level's name is set in front of it.
    if (!record) why = "custom level \"" + name + "\": " + why;
    return record;
}
