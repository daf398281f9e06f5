#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/editor/CustomLevelRecord.h"

class CustomDecoMesh;
class CustomEnemySpawn;
class CustomInsertionPoint;
class CustomPlayerSpawnEscape;
class GridManager;
class GridManagerEditMode;
class LevelEditorUI;
class LevelManager;

// The scene component of a player-made level: builds the level from its record (or a blank one of the
// given size) on the editing grid, or in preview mode on the battle's grid, with a copy of every placed
// piece, and builds the record back. Create its object inactive, set the fields, then activate it.
class CustomLevelManager : public engine::Component {
public:
    static constexpr const char* kDecoMeshes = "CustomLevelStuff/DecoMeshes/";
    static constexpr const char* kEnemyTypes = "CustomLevelStuff/EnemyTypes/";
    static constexpr const char* kPlayerSpawnEscape = "CustomLevelStuff/PlayerSpawnEscape";
    static constexpr const char* kInsertionPoint = "CustomLevelStuff/InsertionPoint";

    static engine::Ref<CustomLevelManager> clm;

    bool gridPreviewMode = false;
    bool blankLevelMode = false;
    engine::Ref<LevelManager> lvm;
    engine::Ref<GridManager> gridManager;
    engine::Ref<GridManagerEditMode> gridManagerEm;
    engine::Ref<LevelEditorUI> levelEditorUi;
    // The record to build from unless blankLevelMode is set.
    std::optional<CustomLevelRecord> levelJson;
    std::string levelName, creatorName;
    int32_t width = 0, height = 0;
    std::string levelCells;
    std::vector<engine::Ref<CustomDecoMesh>> decoMeshes, doors;
    std::vector<engine::Ref<CustomEnemySpawn>> enemySpawnsHunt, enemySpawnsBomb, enemySpawnsEscape;
    std::vector<engine::Ref<CustomPlayerSpawnEscape>> playerSpawnsEscape;
    std::vector<engine::Ref<CustomInsertionPoint>> insertionPoints;
    engine::Ref<engine::Object> meshParent;
    // The name of the saved level this one was opened from; empty for a new level.
    std::string openedFrom;
    // A blank level's name and maker (the editor's start panel sets them).
    std::string blankName = "User Name's Level", blankCreator = "User Name";

    template <class S, class V>
    static void VisitFields(S&, V&) {}

    void GenerateLevel();
    // The record of the current state: the header, the editing grid's tiles and every placed piece.
    CustomLevelRecord BuildRecord() const;
    // The record's stored text.
    std::string SaveLevel() const;
    // Writes the record under `levelName` into the custom levels folder; false with the reason. Refused in
    // preview mode, and for a new level whose name another saved level holds.
    bool WriteLevel(std::string& why);

    // Copies a placeable piece of CustomLevelStuff/DecoMeshes/; none with a line when the id is no plain
    // name, the resource is missing or it holds no CustomDecoMesh.
    static CustomDecoMesh* CopyDecoMesh(const std::string& id, std::string& why);
    static CustomEnemySpawn* CopyEnemy(const std::string& type, std::string& why);

    // The saved levels: the files of the custom levels folder that read as records, by name.
    static std::vector<std::string> SavedLevels();
    // The record saved under `name`; none with the reason (notes get the skipped entries).
    static std::optional<CustomLevelRecord> LoadRecord(const std::string& name, std::string& why,
                                                       std::vector<std::string>& notes);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool placePiece(const CustomLevelRecord::Piece& piece, bool door, std::string& why);
    std::vector<engine::Ref<CustomEnemySpawn>> LoadEnemySpawns(
        const std::vector<CustomLevelRecord::Enemy>& list, const char* key);
};
