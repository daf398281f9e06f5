/*
 * Hands undo and redo of a recorded step to the live editor, which knows how to change the level;
 * once the editor is gone, a step does nothing, so the assertion in the accessor holds.
 */
#include "grid/editor/LevelEditorAction.h"

#include "engine/core/Assert.h"
#include "grid/editor/LevelEditorUI.h"

namespace {
LevelEditorUI& Editor() {
    LevelEditorUI* editor = LevelEditorUI::levelEditorUI.get();
    STACKUP_ASSERT(editor, "an editor action runs while its editor exists");
    return *editor;
}
}  // namespace

void LEA_PlaceBrushes::Undo() {
    if (LevelEditorUI::levelEditorUI) Editor().UndoPlaceBrushes(*this);
}

void LEA_PlaceBrushes::Redo() {
    if (LevelEditorUI::levelEditorUI) Editor().RedoPlaceBrushes(*this);
}

void LEA_PlaceMarker::Undo() {
    if (LevelEditorUI::levelEditorUI) Editor().UndoPlaceMarker(*this);
}

void LEA_PlaceMarker::Redo() {
    if (LevelEditorUI::levelEditorUI) Editor().RedoPlaceMarker(*this);
}
