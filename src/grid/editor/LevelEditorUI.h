#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/Coordinates.h"
#include "grid/editor/LevelEditorAction.h"

namespace engine {
class Camera;
class Label;
class Object;
}  // namespace engine
class CustomDecoMesh;
class CustomLevelManager;
class GridManagerEditMode;
class PaletteThumbnail;

// The level editor's interface: the cell under the pointer, the palette of brushes and markers, placing
// them with the current turn (a placed brush removes the brushes it overlaps), the keys and the undo list.
//   G shows or hides the blocks, M opens the palette, Q and E turn, T saves, Ctrl+Z undoes, Ctrl+Y redoes.
class LevelEditorUI : public engine::Component {
public:
    enum class LevelEditorState { DickingAround = 0, BrushPlacement = 1 };
    enum class LeftClickState { Idle = 0, Down = 1, Held = 2, Up = 3 };
    // What the palette's pick places: a piece of the footprint kind, or one of the level's markers.
    enum class BrushKind { DecoMesh, Enemy, InsertionPoint, ExtractionStart };

    static engine::Ref<LevelEditorUI> levelEditorUI;
    static constexpr int32_t kFloorMask = 1 << 8;
    static constexpr float kRayLength = 2000;
    static constexpr const char* kDecoMeshThumb = "DecoMeshThumb,";
    static constexpr const char* kEnemyThumb = "EnemyThumb,";
    static constexpr const char* kInsertionThumb = "MarkerThumb,InsertionPoint";
    static constexpr const char* kStartThumb = "MarkerThumb,ExtractionStart";

    engine::Ref<CustomLevelManager> clm;
    engine::Ref<GridManagerEditMode> gridManager;
    LevelEditorState state = LevelEditorState::DickingAround;
    std::vector<std::unique_ptr<LevelEditorAction>> editorActions;
    int32_t currentEditorAction = -1;
    Coordinates currentlySelectedCell{-1, -1};
    LeftClickState leftClickState = LeftClickState::Idle;
    engine::Ref<engine::Camera> viewCamera;
    engine::Ref<engine::Label> consoleMessage;
    engine::Ref<engine::Label> cellInfoReadout;
    engine::Ref<engine::Object> paletteList;
    std::vector<engine::Ref<PaletteThumbnail>> currPalette;
    std::vector<std::string> decoMeshNames;
    std::vector<std::string> enemyTypes;
    engine::Ref<CustomDecoMesh> activeDecoMesh;
    // The marker that follows the pointer when the pick is no piece.
    BrushKind activeKind = BrushKind::DecoMesh;
    std::string activeMarkerId;
    engine::Ref<engine::Object> activeMarker;
    int32_t currentSelectionRotation = 0;

    template <class S, class V>
    static void VisitFields(S&, V&) {}

    void Initialize();
    void ProcessHotkeys();
    Coordinates GetCurrentlySelectedCell();
    void PlaceDecoMesh();
    void InitializeDecoMeshPlacementMode();
    void ClearPalette();
    void ButtonPressed(const std::string& buttonId);
    void SelectDecoMesh(const std::string& decoMeshId);
    void AddEditorAction(std::unique_ptr<LevelEditorAction> lea);
    void Undo();
    void Redo();
    void UndoPlaceBrushes(const LEA_PlaceBrushes& lea);
    void RedoPlaceBrushes(const LEA_PlaceBrushes& lea);
    void UndoPlaceMarker(const LEA_PlaceMarker& lea);
    void RedoPlaceMarker(const LEA_PlaceMarker& lea);
    void Say(const std::string& message);
    // The five stack slots of an entry door at `door` for the turn: a line leading away from the door.
    static std::array<Coordinates, 5> StackSlots(Coordinates door, int32_t turn);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void selectMarker(BrushKind kind, const std::string& id);
    void dropActive();
    // The cells the active pick would take at `cell`, or none with the reason.
    bool markerCells(Coordinates cell, std::vector<Coordinates>& cells, std::string& why) const;
    void placeMarker(Coordinates cell);
    // Removes the placed piece `name` at `origin` with `turn`, its cells back to open floor.
    bool removeBrush(const std::string& name, Coordinates origin, int32_t turn);
    CustomDecoMesh* putBrush(const std::string& name, Coordinates origin, int32_t turn);
    void writeCells(const CustomDecoMesh::CellMap& cells, bool clear);
    void addPaletteEntry(const std::string& objectName, const std::string& id, size_t index,
                         const CustomDecoMesh* footprint);
};
