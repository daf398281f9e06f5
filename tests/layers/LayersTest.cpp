/*
 * Holds the real source tree to the include matrix and tests the checker that does so. The first
 * test runs it over the project itself; the next plants single includes in temporary trees and
 * judges them by the project's own matrix. The others follow the allowed pairs over several steps
 * and feed the parser faulty text. A change to src/layers.txt can therefore alter the result of
 * the planted cases and the reach test as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "IncludeCheck.h"
#include "LayerMatrix.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kSourceRoot = STACKUP_SOURCE_DIR;

// Puts messages on separate lines for failure output; an empty list gives "", which the planted
// cases compare with.
std::string Lines(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages) text += message + "\n";
    return text;
}

// Reads the matrix afresh on each call. The check is an EXPECT because gtest's ASSERT macros
// cannot be used in a function that returns a value.
LayerMatrix ProjectMatrix() {
    std::ifstream in(kSourceRoot / "src/layers.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    LayerMatrix matrix = LayerMatrix::Read(text.str(), errors);
    EXPECT_TRUE(errors.empty()) << Lines(errors);
    return matrix;
}

TEST(LayersTest, EveryIncludeOfTheSourcesKeepsToItsLayer) {
    const LayerMatrix matrix = ProjectMatrix();
    // Checks the opposite direction to CheckIncludes: there a file without a row is reported, here
    // a row without a folder.
    const std::vector<std::string> missing = MissingFolders(kSourceRoot, matrix);
    EXPECT_TRUE(missing.empty()) << Lines(missing);
    const std::vector<std::string> forbidden = CheckIncludes(kSourceRoot, matrix);
    EXPECT_TRUE(forbidden.empty()) << "forbidden includes:\n" << Lines(forbidden);
}

// Each case plants one include line (line 2 of its file) in a small tree and checks it against the project's
// own matrix: the forbidden pairs of folders must be named, the allowed ones must pass.
TEST(LayersTest, PlantedIncludesAreJudgedByTheProjectMatrix) {
    // The expected text is only a part of the message. Cases that spell out "Planted.cpp:2:" also
    // check the file and line, the others just the pair or the reason.
    struct Case {
        const char* file;
        const char* include;
        const char* expected;  // "" when the include is allowed
    };
    // Messages name the matching row, not the file's exact folder: a file in src/engine/ui is
    // reported as "engine" and one in src/menus/touch as "menus". Angle brackets do not get round
    // the rule, as the case with <menus/touch/RurozHelper.h> shows, and neither do spaces around
    // the # sign. "Local.h" is found beside its includer in src/grid/editor.
    const Case cases[] = {
        {"src/engine/core/Planted.cpp", "#include \"grid/GridCell.h\"",
         "src/engine/core/Planted.cpp:2: engine may not include grid: #include \"grid/GridCell.h\""},
        {"src/engine/core/Planted.h", "#include \"shell/GameManager.h\"", "engine may not include shell"},
        {"src/engine/ui/Planted.cpp", "#include \"engine/sdl/SdlInput.h\"",
         "engine may not include engine/sdl"},
        {"src/engine/render/Planted.cpp", "#include <epoxy/gl.h>", "engine may not include sdl-gl"},
        {"src/grid/Planted.cpp", "#include <SDL2/SDL.h>",
         "src/grid/Planted.cpp:2: grid may not include sdl-gl"},
        {"src/grid/Planted.cpp", "#include <SDL.h>", "grid may not include sdl-gl"},
        {"src/shell/Planted.cpp", "  #  include <GL/gl.h>", "shell may not include sdl-gl"},
        {"src/menus/Planted.cpp", "#include \"engine/sdl/SdlInput.h\"", "menus may not include engine/sdl"},
        {"src/ai/Planted.cpp", "#include \"menus/touch/RurozHelper.h\"", "ai may not include menus"},
        {"src/mission/Planted.cpp", "#include <menus/touch/RurozHelper.h>", "mission may not include menus"},
        {"src/mission/Planted.cpp", "#include \"presentation/hud/Hud_TacOverlay.h\"",
         "mission may not include presentation"},
        {"src/grid/Planted.h", "#include \"presentation/cameras/GameCamera.h\"",
         "grid may not include presentation"},
        {"tools/Planted.cpp", "#include \"engine/sdl/SdlInput.h\"", "tools may not include engine/sdl"},
        {"src/grid/Planted.cpp", "#include \"../menus/touch/RurozHelper.h\"", "cannot place this include"},
        {"src/grid/Planted.cpp", "#include \"/usr/include/SDL2/SDL.h\"", "cannot place this include"},
        {"src/grid/Planted.cpp", "#include HEADER_NAME", "cannot place this include"},
        {"src/unlisted/Planted.cpp", "#include <vector>", "src/unlisted/Planted.cpp: its folder has no row"},
        {"src/engine/sdl/Planted.cpp", "#include <SDL.h>", ""},
        {"src/engine/sdl/Planted.cpp", "#include \"engine/core/Handle.h\"", ""},
        {"app/Planted.cpp", "#include \"engine/sdl/SdlInput.h\"", ""},
        {"src/shell/Planted.cpp", "#include \"menus/touch/RurozHelper.h\"", "shell may not include menus"},
        {"src/shell/Planted.h", "#include \"presentation/hud/Hud_TacOverlay.h\"",
         "shell may not include presentation"},
        {"src/shell/Planted.cpp", "#include \"menus/legacy/LegacyMenuScene.h\"",
         "shell may not include menus/legacy"},
        {"src/menus/legacy/Planted.cpp", "#include \"grid/GridCell.h\"", "menus/legacy may not include grid"},
        {"src/menus/touch/Planted.cpp", "#include \"menus/legacy/LegacyMenuScene.h\"",
         "menus may not include menus/legacy"},
        {"app/Planted.cpp", "#include \"menus/legacy/LegacyMenuScene.h\"", ""},
        {"src/menus/legacy/Planted.cpp", "#include \"menus/touch/RurozHelper.h\"", ""},
        {"src/shell/Planted.cpp", "#include \"campaign/MenuLinks.h\"", ""},
        {"src/campaign/Planted.cpp", "#include \"shell/GameManager.h\"", ""},
        {"src/campaign/Planted.cpp", "#include \"menus/touch/RurozHelper.h\"",
         "campaign may not include menus"},
        {"src/platform_sdk/Planted.cpp", "#include \"presentation/hud/Hud_TacOverlay.h\"",
         "platform_sdk may not include presentation"},
        {"src/grid/editor/Planted.cpp", "#include \"Local.h\"", ""},
        {"src/grid/Planted.cpp", "#include <vector>", ""},
    };
    const LayerMatrix matrix = ProjectMatrix();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " with " + c.include);
        // A new tree for each case, so a file planted earlier cannot add messages to this one.
        TempDir tree;
        // The checker takes a folder name only if that folder exists under src/. Without these
        // headers "grid/GridCell.h" would be taken for a system header and a forbidden include
        // would pass. They include nothing, so they add no include messages of their own.
        for (const char* header :
             {"src/grid/GridCell.h", "src/shell/GameManager.h", "src/engine/sdl/SdlInput.h",
              "src/engine/core/Handle.h", "src/menus/touch/RurozHelper.h", "src/grid/editor/Local.h",
              "src/presentation/hud/Hud_TacOverlay.h", "src/presentation/cameras/GameCamera.h",
              "src/menus/legacy/LegacyMenuScene.h", "src/campaign/MenuLinks.h"})
            tree.Write(header, "#pragma once\n");
        tree.Write(c.file, std::string("// planted\n") + c.include + "\n");
        const std::vector<std::string> messages = CheckIncludes(tree.path(), matrix);
        if (*c.expected == '\0') {
            EXPECT_EQ(Lines(messages), "");
        } else {
            // Exactly one message is required, and the assertion also protects the access to
            // messages[0]. If it fails, the remaining cases are not run.
            ASSERT_EQ(messages.size(), 1u) << Lines(messages);
            EXPECT_NE(messages[0].find(c.expected), std::string::npos) << messages[0];
        }
    }
}

// The battle's folders, and whatever they may include in any number of steps, reach neither the menus nor
// the presentation: a service the battle uses that could include a menu would close the cycle again.
TEST(LayersTest, NothingTheBattleReachesIncludesTheMenusOrThePresentation) {
    const LayerMatrix matrix = ProjectMatrix();
    for (const char* battle : {"grid", "combat", "mission", "planning", "ai"}) {
        const std::set<std::string> reach = matrix.Reach(battle);
        // Guards against an empty pass: a walk that stopped at its start would reach neither
        // forbidden folder and look fine.
        EXPECT_TRUE(reach.count("shell") && reach.count("campaign")) << battle << " uses the services";
        for (const std::string& folder : reach) {
            // Reach gives row names, so "menus" and rows below it, such as "menus/legacy", have to
            // be tested separately. rfind with position 0 is a prefix test.
            const bool front =
                folder == "presentation" || folder == "menus" || folder.rfind("menus/", 0) == 0;
            EXPECT_FALSE(front) << battle << " reaches " << folder;
        }
    }
    // The walk itself: a service that may include a menu brings the menus, and what they include, in reach.
    std::vector<std::string> errors;
    // From grid the walk adds engine and shell, from shell menus, and from menus presentation. The
    // way back from menus to grid closes a cycle, which must not keep the walk going.
    const LayerMatrix cycle = LayerMatrix::Read(
        "engine : engine | base\ngrid : engine shell | a\nshell : engine menus | b\nmenus : engine grid "
        "presentation | "
        "c\npresentation : engine | d\n",
        errors);
    ASSERT_TRUE(errors.empty()) << Lines(errors);
    EXPECT_EQ(cycle.Reach("grid"),
              (std::set<std::string>{"engine", "grid", "shell", "menus", "presentation"}));
    // The walk follows includes in one direction only: presentation reaches engine, but not the
    // menus that include it.
    EXPECT_EQ(cycle.Reach("presentation"), (std::set<std::string>{"engine", "presentation"}));
}

TEST(LayersTest, MatrixMistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"grid : engine\n", "src/layers.txt:1: not a row"},
        {"# rows\n\ngrid : engine |  \n", "src/layers.txt:3: a row must say why"},
        {"grid : engin | uses it\nengine : engine | base\n", "grid may include engin, which is neither"},
        {"engine : engine | base\ngrid : engine | a\ngrid : engine | b\n",
         "src/layers.txt:3: second row for grid"},
        {"headers sdl-gl = SDL2/*\nsdl-gl : sdl-gl | no\n", "src/layers.txt:2: sdl-gl is a header group"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        std::vector<std::string> errors;
        LayerMatrix::Read(text, errors);
        // One mistake must give one error and no follow-ups. In the sdl-gl case the refused name
        // makes no row, so its right-hand side is not checked later either.
        ASSERT_EQ(errors.size(), 1u) << Lines(errors);
        EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
    }
}

}  // namespace
