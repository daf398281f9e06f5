#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "grid/Coordinates.h"
#include "grid/editor/CustomDecoMesh.h"

namespace engine {
class Object;
}

// An undoable step of the level editor; the editor's undo list holds them oldest first.
class LevelEditorAction {
public:
    virtual ~LevelEditorAction() = default;
    virtual void Undo() {}
    virtual void Redo() {}
};

// One brush placement: the brush placed and the brushes it removed, each with its cells and codes, its
// origin and its turn (names are brush ids, which many placed brushes share).
class LEA_PlaceBrushes : public LevelEditorAction {
public:
    struct Placed {
        Coordinates origin;
        int32_t turn = 0;
    };
    std::vector<std::string> brushesAdded;
    std::vector<CustomDecoMesh::CellMap> addedBrushesInfo;
    std::vector<Placed> addedPlaces;
    std::vector<std::string> brushesRemoved;
    std::vector<CustomDecoMesh::CellMap> removedBrushesInfo;
    std::vector<Placed> removedPlaces;
    // The code every cell the placement changed held before it, so that undoing gives back what no piece
    // accounts for (a door tile, say).
    CustomDecoMesh::CellMap formerCodes;

    void Undo() override;
    void Redo() override;
};

// One marker placed: an enemy, an entry door or an extraction start. Undoing hides the marker and takes it
// off the level's lists; redoing puts it back.
class LEA_PlaceMarker : public LevelEditorAction {
public:
    engine::Ref<engine::Object> marker;

    void Undo() override;
    void Redo() override;
};
