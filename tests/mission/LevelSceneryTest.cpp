/*
 * Builds a small scene from a document made in code, with the sample grid, a wall and one terrain
 * piece on a chosen cell, and checks that the piece's model, the wall and the cell agree. Build
 * needs the types registered by SetUp and reads nothing about mode or difficulty from its caller,
 * so a test sets those on GameManager first. Tests that build more than once reset in between. The
 * last test needs no grid and follows a surface type to its impact effect and its achievement
 * report.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "grid/GridTypes.h"
#include "mission/EnvironmentObject.h"
#include "mission/GameManager.h"
#include "mission/MissionTypes.h"
#include "platform_sdk/GameService.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/GridTest.h"

namespace {

class LevelSceneryTest : public GridTest {
protected:
    void SetUp() override {
        // The base set-up runs first. The registrations must precede any Build, because its
        // document names components by type string.
        GridTest::SetUp();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
    }

    // The sample level's grid and one spawnable piece at (x, z) with a model child and a wall it replaces.
    engine::Object* Build(int x, int z, nlohmann::json piece) {
        // The caller's JSON carries the flags and the terrain type, and these three keys overwrite
        // any of the same name. The piece is passed by value, so a case table's flags stay as they
        // are.
        piece["type"] = "SpawnableTerrain";
        piece["associatedObjects"] = {"Crate"};
        piece["objectsToHide"] = {"Wall"};
        nlohmann::json document = {
            {"objects",
             {{{"name", "Grid"},
               {"components", {{{"type", "GridManager"}, {"gridResource", "Levels/Killhouse/grid"}}}}},
              {{"name", "Wall"}},
              {{"name", "Piece"},
               {"position", {x, 0, z}},
               {"components", {piece}},
               {"children", {{{"name", "Crate"}}}}}}}};
        // Counts top-level objects: Grid, Wall and Piece make 3, while Crate is a child of Piece.
        EXPECT_EQ(engine::ObjectDocument::BuildScene(document), 3);
        return engine::Object::Find("Piece");
    }

    // Fetches the current manager on each call, since another Build brings another grid. Call it
    // after Build.
    static GridCell* Cell(int x, int z) { return GridManager::current()->getCell(x, z); }
};

TEST_F(LevelSceneryTest, APieceIsPresentOnlyForItsModeAndDifficulty) {
    struct Case {
        const char* what;
        int mode, difficulty;
        nlohmann::json flags;
        bool present;
    };
    // Difficulty flags start off, while modes 0 and 2 need no flag of their own: the second row
    // sets showsOnMedium alone and is present at mode 0, difficulty 3. The last two rows switch
    // off the same mode flag, which removes the piece in mode 1 but not in mode 2.
    const Case cases[] = {
        {"every difficulty flag clear (the defaults)", 0, 3, nlohmann::json::object(), false},
        {"its difficulty", 0, 3, {{"showsOnMedium", true}}, true},
        {"another difficulty", 0, 4, {{"showsOnMedium", true}}, false},
        {"its mode switched off", 1, 3, {{"showsOnMedium", true}, {"showsOnBombDefusal", false}}, false},
        {"another mode switched off", 2, 5, {{"showsOnVeryHard", true}, {"showsOnBombDefusal", false}}, true},
    };
    for (const Case& c : cases) {
        // The order is reset, then mode and difficulty, then Build. The result is checked straight
        // after Build, so values set later would come too late.
        engine::ResetRegistry::ResetAll();
        GameManager::currGameMode = c.mode;
        GameManager::difficulty = c.difficulty;
        engine::Object* piece = Build(10, 3, c.flags);
        ASSERT_NE(piece, nullptr);
        // Crate is reached through its parent, which works while it is inactive. Find is used for
        // Wall, where null stands for hidden.
        EXPECT_EQ(piece->FindDescendant("Crate")->activeSelf(), c.present) << c.what;
        EXPECT_EQ(engine::Object::Find("Wall") == nullptr, c.present)
            << c.what << ": the replaced wall hides";
        // No terrainType is given in these cases, so a present piece falls back to half cover.
        EXPECT_EQ(Cell(10, 3)->isHalfCover(), c.present) << c.what;
        EXPECT_EQ(Cell(10, 3)->isPassable(), !c.present) << c.what;
    }
}

TEST_F(LevelSceneryTest, APresentPieceMakesItsCellCoverWithAnInvisibleBlocker) {
    struct Case {
        const char* type;
        float height;
        const char* name;
        float y, scaleY;
    };
    // In each row y is the height minus 1, so 1.25 gives 0.25. The vertical scale does not follow
    // the height: 1.0 and 0.5 both have scale 1, and 1.5 has 4.
    for (const Case& c : {Case{"halfCover", 1.0f, "SpawnedHalfCell(10,3)", 0.0f, 1.0f},
                          Case{"fullCover", 1.5f, "SpawnedFullCoverCell(10,3)", 0.5f, 4.0f},
                          Case{"penetrable", 0.5f, "SpawnedPenetrableCell(10,3)", -0.5f, 1.0f},
                          Case{"threeQuarters", 1.25f, "SpawnedThreeQuartersCell(10,3)", 0.25f, 1.6f}}) {
        engine::ResetRegistry::ResetAll();
        GameManager::currGameMode = 0;
        GameManager::difficulty = 1;
        Build(10, 3, {{"showsOnVeryEasy", true}, {"terrainType", c.type}});
        GridCell* cell = Cell(10, 3);
        EXPECT_EQ(cell->height, c.height) << c.type;
        EXPECT_FALSE(cell->isPassable()) << c.type;
        GridCellWorld* world = cell->gridCellWorld.get();
        ASSERT_NE(world, nullptr) << c.type;
        EXPECT_EQ(world->gameObject()->name(), c.name);
        EXPECT_EQ(world->gameObject()->layer(), 12);
        EXPECT_FALSE(world->rendererEnabled);
        EXPECT_FLOAT_EQ(world->transform().position().y, c.y) << c.type;
        EXPECT_FLOAT_EQ(world->transform().localScale().y, c.scaleY) << c.type;
        // The link must hold both ways, from cell to blocker and back.
        EXPECT_EQ(world->AssociatedGridCell(), cell);
    }
}

TEST_F(LevelSceneryTest, APieceOnADoorEndsTheDoorAndOneOfTypeNoneOnlySwapsTheModels) {
    GameManager::difficulty = 2;
    Build(3, 0, {{"showsOnEasy", true}, {"terrainType", "fullCover"}});
    EXPECT_FALSE(Cell(3, 0)->isDoor());
    EXPECT_TRUE(Cell(3, 0)->isFullCover());

    engine::ResetRegistry::ResetAll();
    GameManager::difficulty = 2;
    engine::Object* piece = Build(3, 0, {{"showsOnEasy", true}, {"terrainType", "none"}});
    EXPECT_TRUE(piece->FindDescendant("Crate")->activeSelf());
    EXPECT_EQ(engine::Object::Find("Wall"), nullptr);
    // Type none leaves the cell alone. A height of 1.5 is also what full cover has, so isDoor is
    // what tells this outcome from the one above.
    EXPECT_TRUE(Cell(3, 0)->isDoor());
    EXPECT_EQ(Cell(3, 0)->height, 1.5f);
}

TEST_F(LevelSceneryTest, APieceOffTheGridOrWithoutADifficultyChangesNothing) {
    GameManager::difficulty = 0;
    // Difficulty 0 matches no flag, and the piece is then left as the document made it. That
    // differs from a piece absent at a real difficulty, whose Crate is switched off.
    engine::Object* piece = Build(10, 3, {{"showsOnVeryEasy", true}});
    EXPECT_TRUE(piece->FindDescendant("Crate")->activeSelf()) << "neither shown nor hidden";
    EXPECT_TRUE(Cell(10, 3)->isPassable());

    engine::ResetRegistry::ResetAll();
    GameManager::difficulty = 1;
    Build(400, 3, {{"showsOnVeryEasy", true}});  // logged, no crash
    EXPECT_NE(engine::Object::Find("Crate"), nullptr);
}

TEST_F(LevelSceneryTest, BulletsShowTheImpactOfWhatTheyHit) {
    engine::Object* scenery = engine::Object::Create("Scenery");
    // An object without the tag component and a null object both fall back to the default effect.
    EXPECT_EQ(EnvironmentObject::ImpactEffectOf(scenery), "default");
    EXPECT_EQ(EnvironmentObject::ImpactEffectOf(nullptr), "default");
    auto* tag = scenery->AddComponent<EnvironmentObject>();
    using T = EnvironmentObject::enviroType;
    // One tag is changed on each pass, so the effect must follow its current type. The zorp type
    // shares the wood effect, and 40, a value with no effect of its own, gives the default.
    for (auto [type, effect] : {std::pair{T::wood, "wood"},
                                {T::glass, "glass"},
                                {T::brick, "brick"},
                                {T::electronics, "electronics"},
                                {T::zorp, "wood"},
                                {T::nightvane, "nightvaneWallImpact"},
                                {T(40), "default"}}) {
        tag->objectType = type;
        EXPECT_EQ(EnvironmentObject::ImpactEffectOf(scenery), effect);
    }
    // The zorp prop's hit reported its achievement, and nothing else did.
    ASSERT_EQ(GameService::reports().size(), 1u);
    EXPECT_EQ(GameService::reports()[0].id, "grp.zorp");
    EXPECT_EQ(GameService::reports()[0].value, 100);
}

}  // namespace
