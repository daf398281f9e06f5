/*
 * Exercises the level editor from single brushes up to saved files and playable documents. Brush
 * footprints are checked as plain geometry and the editing grid by stepping frames; the editor
 * tests then place pieces through LevelEditorUI and read the result from the level manager's tile
 * string. That string holds one code per cell, x + z * width, starting at z 0. Placements go
 * through an action list that undo and redo walk along. The manager builds its level on
 * activation, so its fields are filled in while its object is inactive.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ai/CustomEnemySpawn.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "grid/editor/CustomDecoMesh.h"
#include "grid/editor/CustomLevelManager.h"
#include "grid/editor/CustomLevelPieces.h"
#include "grid/editor/GridManagerEditMode.h"
#include "grid/editor/LevelEditorScene.h"
#include "grid/editor/LevelEditorUI.h"
#include "mission/CustomLevelDocument.h"
#include "shell/ZiruvOrava.h"
#include "shell/debug/GizmoOverlay.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using Cells = CustomDecoMesh::CellMap;

// Builds a brush with no scene object, which is enough for the geometry. The rows are taken by
// value so that each can be moved into the brush.
CustomDecoMesh Footprint(std::vector<std::vector<int32_t>> rows) {
    CustomDecoMesh m;
    for (auto& r : rows) m.rows.push_back({std::move(r)});
    return m;
}

TEST(CustomDecoMesh, TurnsItsFootprintAboutTheOriginKeepingTheOrder) {
    const CustomDecoMesh m = Footprint({{1, 2}});
    // A turn moves the second cell from +x to +z, -x and then -z, while its code travels with it.
    // The origin cell stays put, and an angle that is not a right angle, such as 45, leaves the
    // footprint unturned.
    const struct {
        int32_t rotation;
        Cells cells;
    } cases[] = {
        {0, {{{0, 0}, 1}, {{1, 0}, 2}}},    {90, {{{0, 0}, 1}, {{0, 1}, 2}}},
        {180, {{{0, 0}, 1}, {{-1, 0}, 2}}}, {270, {{{0, 0}, 1}, {{0, -1}, 2}}},
        {45, {{{0, 0}, 1}, {{1, 0}, 2}}},
    };
    for (const auto& c : cases) EXPECT_EQ(m.GetCellPositions(c.rotation), c.cells) << c.rotation;
    // An empty row still counts for the rows after it.
    EXPECT_EQ(Footprint({{0, 0}, {0, 3}}).GetCellPositions(0), (Cells{{{1, -1}, 3}}));
}

TEST(CustomDecoMesh, CollidesOnASharedCellOnlyWhateverTheCodes) {
    // The brush a covers (0, 0) and (1, 0). At x 2 the brush b is only a neighbour; at x 1 they
    // share a cell, and their differing codes 1 and 2 do not matter.
    CustomDecoMesh a = Footprint({{1, 1}}), b = Footprint({{2}});
    a.mPosition = {0, 0};
    b.mPosition = {2, 0};  // touching at an edge
    EXPECT_FALSE(a.CheckCollision(b));
    b.mPosition = {1, 0};
    EXPECT_TRUE(a.CheckCollision(b));
}

class EditingGridTest : public EngineTest {
protected:
    GridManagerEditMode& Grid(int32_t w, int32_t h) {
        auto* grid = engine::Object::Create("EditingGrid")->AddComponent<GridManagerEditMode>();
        // White pixels become open floor, so a new grid starts with a level string of zeros only.
        grid->GenerateGridFromTexture2D(std::vector<engine::Color>(size_t(w * h), engine::Color::white()), w,
                                        h, "g");
        return *grid;
    }
    // Takes the block's linear index, the same index as in the level string.
    static float Y(const GridManagerEditMode& g, int32_t i) {
        return g.decoBlocks[size_t(i)]->transform().position().y;
    }
};

TEST_F(EditingGridTest, AChangedCellsBlockTakesItsMaterialAndRisesAtTheDropSpeed) {
    GridManagerEditMode& g = Grid(2, 2);
    EXPECT_EQ(g.GetLevelString(), "0000");
    // (1, 0) is index 1, which is why the string below becomes 0200; the refused write would have
    // gone to index 2.
    g.SetCoordinateToValue({1, 0}, 2);
    g.SetCoordinateToValue({0, 1}, 5);  // no tile code: nothing changes
    // Setting a coordinate changes the tile; the material check further down depends on this call
    // having passed the tiles on to the blocks.
    g.SetBlockColors();
    EXPECT_EQ(g.GetLevelString(), "0200");
    EXPECT_EQ(g.decoBlocks[1]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), g.fullCover);
    // Let every block settle, then drop block 1 from a known depth.
    RunFrames(120);
    // Full cover comes to rest at 1 and open floor at -2. These are the two heights the timing
    // below starts from and ends at.
    EXPECT_FLOAT_EQ(Y(g, 1), 1);
    EXPECT_FLOAT_EQ(Y(g, 0), -2);
    g.decoBlocks[1]->transform().setPosition({1, -2, 0});
    RunFrames(2);  // two 1/60 s frames at 45 units a second
    EXPECT_NEAR(Y(g, 1), -2 + 1.5f, 1e-4);
    RunFrames(1);
    EXPECT_NEAR(Y(g, 1), -2 + 2.25f, 1e-4);
    // Each frame adds 45 / 60 = 0.75, so three frames brought the block to 0.25. Two more would
    // carry it to 1.75 if it were not held at 1.
    RunFrames(2);
    EXPECT_FLOAT_EQ(Y(g, 1), 1);  // stops at its height
}

TEST_F(EditingGridTest, AHighlightedCellFloatsInTheSelectionMaterialAndGoesBack) {
    GridManagerEditMode& g = Grid(3, 1);
    RunFrames(60);
    // The selection is read while frames run, so assigning the list is enough to lift the block
    // from -2 to 0.5.
    g.currentlySelectedCells = {{2, 0}};
    RunFrames(60);
    EXPECT_FLOAT_EQ(Y(g, 2), 0.5f);
    EXPECT_EQ(g.decoBlocks[2]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), g.selected);
    g.currentlySelectedCells.clear();
    RunFrames(60);
    EXPECT_FLOAT_EQ(Y(g, 2), -2);
    EXPECT_EQ(g.decoBlocks[2]->GetComponent<engine::MeshRenderer>()->sharedMaterial(), g.fullCover);
    // Hidden and shown again, the blocks come back up from between -15 and -5.
    g.ToggleRenderers();
    EXPECT_FALSE(g.blocksShown());
    // The starting depth is only known as a range, so the check is on the bounds and not on one
    // value.
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(Y(g, i) >= -15 && Y(g, i) <= -5) << Y(g, i);
    g.ToggleRenderers();
    // The 5 put into z has to come back unchanged: XZFromI is expected to write x alone here.
    int32_t x = 0, z = 5;
    g.XZFromI(2, x, z);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(z, 5);
    // The index is plain arithmetic with no range check. An x of -1 gives 11 rather than an error,
    // so callers must check bounds themselves.
    EXPECT_EQ(g.IFromXZ(-1, 4), -1 + 4 * 3);
}

// The editor on a blank 12 x 10 level, driven without the pointer: each placement puts the brush where the
// pointer would have.
class LevelEditorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved levels go to a temporary directory, which keeps each test from seeing the files of
        // another.
        engine::Paths::SetDataDir(data_.path());
        // Brushes and spawns are loaded from object documents by path. The source, and the
        // component types those documents name, have to be registered before the first piece is
        // selected.
        engine::ObjectDocument::SetSource(
            [](const std::string& path) { return engine::Resources::LoadJson(path); });
        engine::RenderComponents::Register();
        engine::ComponentRegistry::Register<CustomEnemySpawn>("CustomEnemySpawn");
        LevelEditorScene::Register();
    }

    // Starts an editor on the given record, or on a blank 12 by 10 level without one. The editing
    // grid and the UI are created first, so they exist when the manager wakes up. The name in
    // opened is the saved level this one came from; an empty name marks a new level.
    LevelEditorUI& Editor(std::optional<CustomLevelRecord> record = std::nullopt, std::string opened = {}) {
        engine::Object::Create("EditingGrid")->AddComponent<GridManagerEditMode>();
        editor_ = engine::Object::Create("LevelEditor")->AddComponent<LevelEditorUI>();
        engine::Object* o = engine::Object::Create("CustomLevel");
        // Activation builds the level from the fields set below, so activating earlier would build
        // it from their defaults.
        o->SetActive(false);
        manager_ = o->AddComponent<CustomLevelManager>();
        manager_->width = 12;
        manager_->height = 10;
        manager_->blankName = "Test Yard";
        manager_->blankLevelMode = !record;
        manager_->levelJson = std::move(record);
        manager_->openedFrom = std::move(opened);
        o->SetActive(true);
        return *editor_;
    }
    std::string Tiles() const { return manager_->gridManagerEm->GetLevelString(); }
    // The row length of 12 matches the level that Editor makes; a record of another width would be
    // read at the wrong cells.
    char Tile(int32_t x, int32_t z) const { return Tiles()[size_t(x + z * 12)]; }

    // Selecting creates the brush, which is then put in position before it is placed. The
    // assertion ends only this helper and not the calling test, so a bad id shows up as a failure
    // here first.
    void Place(const std::string& id, Coordinates at, int32_t turn) {
        editor_->SelectDecoMesh(id);
        ASSERT_TRUE(editor_->activeDecoMesh) << id;
        editor_->activeDecoMesh->mPosition = at;
        editor_->activeDecoMesh->mRotation = turn;
        editor_->PlaceDecoMesh();
    }

    TempDir data_;
    LevelEditorUI* editor_ = nullptr;
    CustomLevelManager* manager_ = nullptr;
};

TEST_F(LevelEditorTest, ABlankLevelIsAllOpenFloorWithItsNameAndHiddenBlocks) {
    Editor();
    EXPECT_EQ(Tiles(), std::string(120, '0'));
    EXPECT_EQ(manager_->levelName, "Test Yard");
    EXPECT_EQ(manager_->creatorName, "User Name");
    // The blocks are hidden at the start, so the tile string and not the scene is what these tests
    // read.
    EXPECT_FALSE(manager_->gridManagerEm->blocksShown());
    EXPECT_EQ(editor_->clm.get(), manager_);
}

TEST_F(LevelEditorTest, ABrushOverTwoOthersRemovesBothAndUndoRedoRestoreCellsAndBrushes) {
    Editor();
    Place("Crate", {2, 2}, 0);
    Place("Crate", {3, 2}, 0);
    ASSERT_EQ(manager_->decoMeshes.size(), 2u);
    Place("WallRun3", {2, 2}, 0);  // covers (2..4, 2)
    // Each placement is one action, including the one that also removed two brushes, so one undo
    // has to bring both back.
    ASSERT_EQ(editor_->editorActions.size(), 3u);
    // The cast is unchecked; it holds because the last thing done was a placement.
    const auto& lea = static_cast<const LEA_PlaceBrushes&>(*editor_->editorActions.back());
    EXPECT_EQ(lea.brushesRemoved, (std::vector<std::string>{"Crate", "Crate"}));
    ASSERT_EQ(manager_->decoMeshes.size(), 1u);
    // A crate writes tile 1 and the wall run tile 2, which makes it visible which brush a cell
    // belongs to now.
    EXPECT_EQ(Tile(2, 2), '2');
    EXPECT_EQ(Tile(4, 2), '2');

    editor_->Undo();
    EXPECT_EQ(manager_->decoMeshes.size(), 2u);
    EXPECT_EQ(Tile(2, 2), '1');
    EXPECT_EQ(Tile(3, 2), '1');
    // This cell was open floor before the wall run, so undo has to clear it and not just put the
    // crates back.
    EXPECT_EQ(Tile(4, 2), '0');
    editor_->Redo();
    EXPECT_EQ(manager_->decoMeshes.size(), 1u);
    EXPECT_EQ(Tile(4, 2), '2');
    EXPECT_EQ(manager_->decoMeshes[0]->meshId, "WallRun3");

    // A placement after an undo drops the undone one.
    editor_->Undo();
    Place("Crate", {8, 8}, 0);
    // Two crates and the new one make three actions. The undone wall run was cut off before the
    // new action was added, so the current index 2 is again the last entry.
    EXPECT_EQ(editor_->editorActions.size(), 3u);
    EXPECT_EQ(editor_->currentEditorAction, 2);
    editor_->Redo();  // nothing to redo
    // Were the dropped wall run still there to redo, it would have removed the two crates and
    // changed this count.
    EXPECT_EQ(manager_->decoMeshes.size(), 3u);
}

// Undo gives back the very text before a placement, whatever lay under it; redo the text after it.
TEST_F(LevelEditorTest, UndoAndRedoGiveBackTheTilesBeforeAndAfterAPlacement) {
    struct Case {
        const char* name;
        std::vector<CustomLevelRecord::Piece> before;  // placed first, each its own action
        CustomLevelRecord::Piece placed;
        bool doorUnder = false;  // a door tile at (5, 6) that no piece gives
    };
    const std::vector<Case> cases = {
        {"open floor", {}, {"Crate", {2, 2}, 0}},
        {"one piece", {{"Crate", {3, 3}, 0}}, {"WallRun3", {2, 3}, 0}},
        {"two pieces", {{"Crate", {2, 2}, 0}, {"Crate", {3, 2}, 0}}, {"WallRun3", {2, 2}, 0}},
        {"a door tile", {}, {"Crate", {5, 6}, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Throws away the editor of the previous case, so no pieces or actions carry over into
        // this one.
        engine::World::ResetActiveScene("LevelEditor");
        std::optional<CustomLevelRecord> record;
        if (c.doorUnder) {
            record.emplace();
            record->levelName = "Yard";
            record->width = 12;
            record->height = 10;
            record->tiles.assign(120, '0');
            // Index 5 + 6 * 12 = 77 is cell (5, 6). The tile is written into the record directly,
            // so undo cannot rebuild it from a placed piece and has to remember the old text.
            record->tiles[5 + 6 * 12] = '3';
            record->doors = {{"Door", {5, 6}, 0}};
        }
        Editor(record);
        for (const auto& p : c.before) Place(p.id, p.position, p.rotation);
        const std::string before = Tiles();
        Place(c.placed.id, c.placed.position, c.placed.rotation);
        const std::string after = Tiles();
        // Without a real change, the undo and redo checks below would pass without testing
        // anything.
        ASSERT_NE(before, after);
        editor_->Undo();
        EXPECT_EQ(Tiles(), before);
        editor_->Redo();
        EXPECT_EQ(Tiles(), after);
    }
}

// The footprint drawing: a sphere on each covered cell of the unturned footprint, a second above full cover;
// in the editor F1 shows it for the brush that follows the pointer.
TEST_F(LevelEditorTest, ABrushsFootprintIsDrawnAsSpheresAndF1ShowsIt) {
    engine::Object* o = engine::Object::Create("Mesh");
    auto* mesh = o->AddComponent<CustomDecoMesh>();
    // Code 1 gives one sphere and code 2 gives two, one above the other, so this footprint of two
    // cells makes three spheres.
    mesh->rows = {{{1, 2}}};
    const engine::Gizmos drawing = mesh->DrawGizmos();
    ASSERT_EQ(drawing.spheres.size(), 3u);
    const engine::Vector3 centres[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(drawing.spheres[i].centre, centres[i]);
        EXPECT_FLOAT_EQ(drawing.spheres[i].radius, 0.55f);
        EXPECT_EQ(drawing.spheres[i].color, (engine::Color{0, 0, 1, 0.5f}));
    }
    o->transform().setPosition({4, 0, 2});
    // The spheres follow the object: (1, 1, 0) moved by (4, 0, 2) gives (5, 1, 2).
    EXPECT_EQ(mesh->DrawGizmos().spheres[2].centre, (engine::Vector3{5, 1, 2}));

    LevelEditorScene::Request request;
    request.blank = true;
    request.name = "Drawn";
    request.width = 12;
    request.height = 10;
    // This time the editor comes up through its scene as in normal use; the frames that follow let
    // the scene load before its objects are looked up.
    LevelEditorScene::Reload(request);
    RunFrames(2);
    auto* overlay = engine::Object::Find("GizmoOverlay")->GetComponent<GizmoOverlay>();
    // Placement mode is entered before the brush is chosen, so that the brush then follows the
    // pointer.
    LevelEditorUI::levelEditorUI->InitializeDecoMeshPlacementMode();
    LevelEditorUI::levelEditorUI->SelectDecoMesh("WallRun3");
    engine::InputEvent move;
    move.type = engine::InputEvent::Type::PointerMove;
    // The brush must be over the grid to be active, and the check on activeInHierarchy below
    // confirms that the point was hit before any lines are counted.
    move.position = {487, 311};  // over the cell (3, 3)
    engine::Input::Inject(move);
    RunFrames(1);
    ASSERT_TRUE(LevelEditorUI::levelEditorUI->activeDecoMesh->gameObject()->activeInHierarchy());
    // A brush is already showing, so the zero proves that the drawing is off until F1 is pressed.
    EXPECT_EQ(overlay->linesDrawn(), 0u);
    engine::InputEvent key;
    key.type = engine::InputEvent::Type::KeyDown;
    key.key = engine::KeyCode::F1;
    engine::Input::Inject(key);
    RunFrames(1);
    // WallRun3's three cells of full cover: six spheres of three circles each.
    EXPECT_EQ(overlay->linesDrawn(), 6u * 3);
}

// In preview mode the record's grid is built on the level's real grid, with the codes' cells, and its cell
// objects' renderers toggled.
TEST_F(LevelEditorTest, APreviewBuildsTheRecordOnTheRealGridWithItsRenderersToggled) {
    // One template serves for both walls and doors, since the test only needs each such cell to
    // have an object with a GridCellWorld.
    engine::Object* wallTemplate = engine::Object::Create("WallCell");
    wallTemplate->AddComponent<GridCellWorld>();
    auto* grid = engine::Object::Create("Level")->AddComponent<GridManager>();
    grid->impassableCellBlueprint = wallTemplate->GetComponent<GridCellWorld>();
    grid->doorCellBlueprint = wallTemplate->GetComponent<GridCellWorld>();
    CustomLevelRecord r;
    r.levelName = "Seen";
    r.width = 3;
    r.height = 2;
    // With a width of 3 the first half, 203, is row z 0: a wall at x 0, floor, and a door at x 2.
    // Unlike the text form of a level, the lowest row comes first.
    r.tiles = "203000";
    engine::Object* o = engine::Object::Create("CustomLevel");
    o->SetActive(false);
    manager_ = o->AddComponent<CustomLevelManager>();
    manager_->gridPreviewMode = true;
    manager_->levelJson = r;
    // The real grid and its templates must be in place by now, because this activation builds the
    // record onto them.
    o->SetActive(true);
    ASSERT_TRUE(grid->hasGrid());
    EXPECT_EQ(grid->levelString(), "203000");
    GridCell* wall = grid->getCell(0, 0);
    GridCell* door = grid->getCell(2, 0);
    EXPECT_FALSE(wall->passable());
    EXPECT_TRUE(door->isDoor());
    EXPECT_TRUE(grid->getCell(1, 1)->passable());
    for (GridCell* cell : {wall, door}) {
        ASSERT_TRUE(cell->gridCellWorld);
        // One toggle turns the flag off, so false shows that the preview reached this object once.
        EXPECT_FALSE(cell->gridCellWorld->rendererEnabled);
    }
    std::string why;
    EXPECT_FALSE(manager_->WriteLevel(why));  // a preview is never saved
}

TEST_F(LevelEditorTest, TurnsCycleAndTheStackOfAnEntryLeadsAwayFromTheDoor) {
    Editor();
    std::vector<int32_t> turns;
    for (int i = 0; i < 4; ++i) {
        // Wraps from 270 to 0, so the rotation stays one of the four right angles that footprints
        // can turn by.
        editor_->currentSelectionRotation =
            editor_->currentSelectionRotation == 270 ? 0 : editor_->currentSelectionRotation + 90;
        turns.push_back(editor_->currentSelectionRotation);
    }
    EXPECT_EQ(turns, (std::vector<int32_t>{90, 180, 270, 0}));
    // Slot 0 is next to the door and slot 4 is five cells away, so with no turn the last one is at
    // z 6 - 5 = 1. A turn of 90 leads along +x instead, with the first slot at (6, 6).
    EXPECT_EQ(LevelEditorUI::StackSlots({5, 6}, 0)[4], Coordinates(5, 1));
    EXPECT_EQ(LevelEditorUI::StackSlots({5, 6}, 90)[0], Coordinates(6, 6));
}

TEST_F(LevelEditorTest, SavingWritesTheRecordAndNeverOverAnotherLevel) {
    Editor();
    Place("CrateStack", {4, 4}, 90);
    std::string why;
    ASSERT_TRUE(manager_->WriteLevel(why)) << why;
    const std::string saved = ZiruvOrava::LoadCustomLevel("Test Yard");
    // The file holds exactly what SaveLevel returns, so later comparisons can use either text.
    EXPECT_EQ(saved, manager_->SaveLevel());
    EXPECT_EQ(CustomLevelManager::SavedLevels(), (std::vector<std::string>{"Test Yard"}));

    // A second new level of the same name is refused; the saved one is kept.
    engine::World::ResetActiveScene("LevelEditor");
    // Opened without a source name, this counts as a new level although its name equals the saved
    // one.
    Editor();
    EXPECT_FALSE(manager_->WriteLevel(why));
    EXPECT_NE(why.find("another level"), std::string::npos);
    EXPECT_EQ(ZiruvOrava::LoadCustomLevel("Test Yard"), saved);

    // Opened from its file, it saves again byte for byte; preview mode never saves.
    engine::World::ResetActiveScene("LevelEditor");
    std::vector<std::string> notes;
    std::optional<CustomLevelRecord> record = CustomLevelManager::LoadRecord("Test Yard", why, notes);
    ASSERT_TRUE(record) << why;
    // Passing the name it was opened from is what marks the level as the same one. The equal text
    // shows that loading and building the level lose nothing of the record.
    Editor(record, "Test Yard");
    EXPECT_EQ(manager_->SaveLevel(), saved);
    // Preview mode is checked on a level that could otherwise be saved, so the refusal can come
    // only from the mode.
    manager_->gridPreviewMode = true;
    EXPECT_FALSE(manager_->WriteLevel(why));
}

TEST_F(LevelEditorTest, APieceMissingOffTheGridOrOfTheWrongKindIsSkipped) {
    // This document loads, but the object it describes has no CustomDecoMesh, which makes it the
    // wrong kind of piece.
    engine::Resources::SetOverride("CustomLevelStuff/DecoMeshes/Bare", R"({"name": "Bare"})");
    CustomLevelRecord r;
    r.levelName = "Odd";
    r.width = 12;
    r.height = 10;
    r.tiles.assign(120, '0');
    // In order: a piece of the wrong kind, one with no document, one that starts at x 9 and runs
    // past the last column 11, and one that fits. Only the last may stay.
    r.decoMeshes = {
        {"Bare", {1, 1}, 0}, {"Nothing", {1, 1}, 0}, {"WallRun5", {9, 0}, 0}, {"Crate", {0, 0}, 0}};
    r.enemySpawnsHunt = {{"Ghost", {2, 2}, 0, 0, 0, false, {}}};
    Editor(r);
    ASSERT_EQ(manager_->decoMeshes.size(), 1u);
    EXPECT_EQ(manager_->decoMeshes[0]->meshId, "Crate");
    EXPECT_TRUE(manager_->enemySpawnsHunt.empty());
    // A refused piece must not leave behind the object that was created to inspect it.
    EXPECT_EQ(engine::Object::Find("Bare"), nullptr);
    EXPECT_EQ(engine::Object::Find("WallRun5"), nullptr);
}

TEST(CustomLevelDocument, OneRoomRevealedEntriesOnDoorsAndLayoutsByTheFlags) {
    CustomLevelRecord r;
    r.levelName = "Doc";
    r.width = 6;
    r.height = 8;
    r.tiles.assign(48, '0');
    r.tiles[size_t(2 + 6 * 6)] = '3';  // a door at (2, 6)
    // The first entry stands on the door tile, with its five stack cells leading away from it. The
    // second has a full stack too, but its cell (4, 4) is open floor.
    r.insertionPoints = {{{2, 6}, {true, true, true, true}, {{{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}}},
                         {{4, 4}, {}, {{{4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 0}}}}};  // no door: left out
    // The five flags choose the difficulties in which an enemy appears. The second enemy has none
    // set, which is read as no restriction.
    r.enemySpawnsHunt = {{"Rifleman", {0, 7}, 0, 0, 0, false, {true, false, false, false, false}},
                         {"Marksman", {5, 7}, 0, 0, 0, true, {}}};
    std::string why;
    std::vector<std::string> notes;
    std::optional<nlohmann::json> doc = CustomLevelDocument::Build(r, 0, why, notes);
    ASSERT_TRUE(doc) << why;
    // The one note is for the entry that was left out; dropping it does not make the build fail.
    EXPECT_EQ(notes.size(), 1u);
    const std::string text = doc->dump();
    EXPECT_NE(text.find("\"revealedAtStart\":true"), std::string::npos);
    EXPECT_NE(text.find("\"gridText\""), std::string::npos);
    EXPECT_NE(text.find("\"WorldDoor\""), std::string::npos);
    EXPECT_EQ(text.find("Entry 2"), std::string::npos);
    // The first enemy serves the first difficulty only; the second always spawns.
    EXPECT_NE(text.find("D1 E0"), std::string::npos);
    EXPECT_EQ(text.find("D2 E0"), std::string::npos);
    EXPECT_NE(text.find("D5 E1"), std::string::npos);

    r.insertionPoints.erase(r.insertionPoints.begin());
    // The entry that remains has no door and is left out as before, so no insertion point is left
    // and the build is refused with a reason.
    EXPECT_FALSE(CustomLevelDocument::Build(r, 0, why, notes));
    EXPECT_NE(why.find("insertion point"), std::string::npos);
}

}  // namespace
