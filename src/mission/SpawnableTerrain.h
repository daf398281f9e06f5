#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

class GridCell;

// A piece of cover placed in the level that exists only for some modes and difficulties. When the level
// starts it is either put in place, turning the cell it stands on into cover of its kind and showing its
// models, or left out with its models hidden. It decides once: the grid and the mission's mode and
// difficulty must be set before the level's objects wake.
class SpawnableTerrain : public engine::Component {
public:
    enum class GridCellType { halfCover = 0, fullCover = 1, penetrable = 2, threeQuarters = 3, none = 4 };

    bool showsOnTerroristHunt = true;
    bool showsOnBombDefusal = true;
    bool showsOnExtraction = true;
    std::vector<engine::Ref<engine::Object>> associatedObjects;
    std::vector<engine::Ref<engine::Object>> objectsToHide;
    GridCellType terrainType = GridCellType::halfCover;
    bool showsOnVeryEasy = false;
    bool showsOnEasy = false;
    bool showsOnMedium = false;
    bool showsOnHard = false;
    bool showsOnVeryHard = false;

    // The stored form names the objects: a descendant's path first, else any object of the scene.
    std::vector<std::string> associatedObjectNames, objectsToHideNames;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("showsOnTerroristHunt", s.showsOnTerroristHunt);
        visit("showsOnBombDefusal", s.showsOnBombDefusal);
        visit("showsOnExtraction", s.showsOnExtraction);
        visit("associatedObjects", s.associatedObjectNames);
        visit("objectsToHide", s.objectsToHideNames);
        visit("terrainType", s.terrainType,
              engine::EnumNames<GridCellType, 5>{
                  {"halfCover", "fullCover", "penetrable", "threeQuarters", "none"}});
        visit("showsOnVeryEasy", s.showsOnVeryEasy);
        visit("showsOnEasy", s.showsOnEasy);
        visit("showsOnMedium", s.showsOnMedium);
        visit("showsOnHard", s.showsOnHard);
        visit("showsOnVeryHard", s.showsOnVeryHard);
    }

    // Shows the models, hides what the piece replaces and makes its cell cover of `terrainType`.
    void spawnMe();
    // Hides the models.
    void dontSpawnMe();
    // The cell at the piece's position, rounded, on the level's first grid; none off the grid.
    GridCell* MyGridCell() const;

protected:
    void Awake() override;

private:
    void resolveObjects();
};
