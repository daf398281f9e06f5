/*
 * Parses input scripts from text, replays them frame by frame and checks what the input, the
 * player loop and the command line options make of them. A line gives a frame stamp and an event,
 * and a wait line moves all later stamps on by its time in frames. Parse either gives a script or
 * fills in an error naming the line; a parsed script is then asked frame by frame to inject its
 * events, or handed to Player::Run through its path. The loop tests use small backends that note
 * which frames were run, drawn or saved.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using engine::Input;
using engine::InputScript;
using engine::KeyCode;

namespace {

class InputScriptTest : public EngineTest {};

TEST_F(InputScriptTest, EventsArriveInTheirStampedFrame) {
    std::string error;
    // At 60 frames a second the wait of 0.05 s is 3 frames, so the key stamped 1 arrives in frame
    // 4. The comment, the blank line and the carriage return at the end must all be passed over.
    auto script = InputScript::Parse("# a tap and a key\n2 tap 10 20\n\nwait 0.05\n1 key_down Escape\r\n",
                                     1.0f / 60, error);
    ASSERT_TRUE(script) << error;
    struct Seen {
        bool down, up, key;
    };
    std::vector<Seen> frames;
    // Events are injected before their frame runs. Frames count from 1, so frames[1] is frame 2:
    // the tap presses there and lets go in frame 3.
    for (int frame = 1; frame <= 5; ++frame) {
        script->InjectFrame(frame);
        engine::World::RunFrame();
        frames.push_back(
            {Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetKeyDown(KeyCode::Escape)});
    }
    EXPECT_TRUE(frames[1].down && !frames[1].up);
    EXPECT_TRUE(frames[2].up && !frames[2].down);
    EXPECT_TRUE(frames[3].key);  // 1 + 3 frames of wait
    EXPECT_EQ(Input::mousePosition().x, 10.0f);
    // No key_up was scripted, so the key is still held after the last frame.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputScriptTest, ErrorsNameTheLine) {
    // The texts are std::string because one holds a NUL byte, where a plain C string would end;
    // its length of 10 is given for the same reason. In the case with a wait, the last stamp is 1
    // + 3 = 4, which comes before 5 although no line says 4.
    const std::pair<std::string, const char*> cases[] = {
        {"1 jump 2 3", "line 1: unknown event"},
        {"\nx down 1 2", "line 2: expected a frame number"},
        {"0 down 1 2", "frame stamp"},
        {"3 down 1", "down needs x y"},
        {"3 key_down Banana", "unknown key"},
        {"wait -1", "wait needs"},
        // Words a line does not read, stamps that go back and NUL bytes would play another script than
        // the one written.
        {"3 tap 1 2 0 now", "line 1: 'now' follows the tap event"},
        {"3 down 1 2 left", "line 1: 'left' follows the down event"},
        {"3 key_down Escape Escape", "'Escape' follows the key_down event"},
        {"3 wheel 1 2", "'2' follows the wheel event"},
        {"5 tap 1 2\n4 tap 1 2", "line 2: frame 4 comes before the frame 5"},
        {"5 tap 1 2\nwait 0.05\n1 tap 1 2", "line 3: frame 4 comes before the frame 5"},
        {std::string("3 tap 1\0 2", 10), "line 1: holds a NUL byte"},
        {"3 tapcell 4", "line 1: tapcell needs the cell's x z"},
        {"3 downcell 4 2 1", "'1' follows the downcell event"},  // a cell event takes no button
        // A button other than the three, or a pixel off the 1280 x 720 screen, would press something else.
        {"1 tap 1 2\n3 tap 1 2 3", "line 2: button 3 is not 0, 1 or 2"},
        {"3 down 1 2 -1", "line 1: button -1 is not 0, 1 or 2"},
        {"3 move 1280 10", "line 1: the pixel (1280, 10) lies off the 1280 x 720 screen"},
        {"3 up 5 -0.5", "the pixel (5, -0.5) lies off"},
        {"3 tap 10 720", "the pixel (10, 720) lies off"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, 1.0f / 60, error)) << text;
        // Only a part of the message is looked for, so the cases pin the line number or the reason
        // without fixing the full wording.
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    // Equal stamps and an optional button stay as they were.
    std::string error;
    EXPECT_TRUE(InputScript::Parse("3 tap 1 2 1\n3 key_down Escape\n3 up 1279 719 2", 1.0f / 60, error))
        << error;
}

// Stamps and waits are summed without wrapping: past the last frame a line is refused, up to it kept.
TEST_F(InputScriptTest, OutOfRangeStampsAreRefusedWithTheLine) {
    // kLastFrame is one below the largest int, which leaves room for the release that a tap sends
    // one frame later.
    const std::string last = std::to_string(InputScript::kLastFrame);
    const struct {
        std::string text;
        const char* expected;  // nullptr: accepted
    } cases[] = {
        {"2147483647 down 1 2", "line 1: frame stamp 2147483647 is past the last frame"},
        {"99999999999999999999 down 1 2", "line 1: frame stamp 99999999999999999999 is past"},
        {"-99999999999999999999 down 1 2", "line 1: frame stamp must be a whole number >= 1"},
        {"wait 40000000\n1 down 1 2", "line 1: wait takes later stamps past the last frame"},
        {"wait 20000000\nwait 20000000\n1 down 1 2", "line 2: wait takes later stamps past"},
        {"wait 1e300", "line 1: wait takes later stamps past"},
        {"wait 10000000\n# a comment\n2000000000 down 1 2", "line 3: frame stamp 2000000000 plus the waits"},
        {last + " tap 1 2", nullptr},  // its release lands on the last int frame
        {"wait 1\n" + std::to_string(InputScript::kLastFrame - 60) + " down 1 2", nullptr},
        {"+5 down 1 2", nullptr},
    };
    // At 60 frames a second a wait of 40000000 s is 2.4 billion frames, past the largest int of
    // 2147483647. 20000000 s is 1.2 billion, so the first such wait fits and the second is
    // refused. 10000000 s is 600 million, which fits until the stamp of 2000000000 is added. A
    // wait of 1 s is 60 frames, so the stamp kLastFrame - 60 lands exactly on the last one.
    for (const auto& c : cases) {
        std::string error;
        auto script = InputScript::Parse(c.text, 1.0f / 60, error);
        if (!c.expected) {
            ASSERT_TRUE(script) << c.text << ": " << error;
            EXPECT_GE(script->lastFrame(), 1) << c.text;
            continue;
        }
        EXPECT_FALSE(script) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    // Parsed again to look at the exact end: the tap presses at kLastFrame and its release takes
    // the largest int.
    auto tap = InputScript::Parse(last + " tap 1 2", 1.0f / 60, error);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->lastFrame(), std::numeric_limits<int>::max());
}

TEST_F(InputScriptTest, ScreenshotStepsKeepTheirFrameAndName) {
    std::string error;
    auto script = InputScript::Parse(
        "2 screenshot a.png\n5 screenshot b.png  # the second\nwait 0.05\n"
        "2 screenshot c.png\n5 tap 1 1 # a tap\n",
        1.0f / 60, error);
    ASSERT_TRUE(script) << error;
    // c.png is stamped 2 but follows a wait of 3 frames, so it falls in frame 5 together with
    // b.png. Names that share a frame keep the order of the script.
    EXPECT_EQ(script->ScreenshotsAt(5), (std::vector<std::string>{"b.png", "c.png"}));
    EXPECT_EQ(script->ScreenshotsAt(2), (std::vector<std::string>{"a.png"}));
    EXPECT_TRUE(script->ScreenshotsAt(3).empty());
    // The two entries are the press and the release of the one tap.
    EXPECT_EQ(script->entries().size(), 2u) << "a screenshot is not an input event";
    // The tap is still to come, in frames 8 and 9.
    EXPECT_FALSE(script->finished(5));
    EXPECT_EQ(script->lastFrame(), 9);  // the tap's release, 5 + 3 frames of wait + 1

    // A script may come from anywhere; it must not write where it likes.
    const std::pair<const char*, const char*> refused[] = {
        {"1 screenshot", "line 1: screenshot needs a file name"},
        {"1 screenshot a.png b.png", "one file name"},
        {"1 screenshot ../up.png", "must be a bare file name"},
        {"1 screenshot /tmp/x.png", "must be a bare file name"},
        {"1 screenshot shots/x.png", "must be a bare file name"},
        {"1 screenshot shots\\x.png", "must be a bare file name"},
        {"1 screenshot ..", "must be a bare file name"},
        {"1 screenshot a..png", "must be a bare file name"},
    };
    // A name is refused for a separator of either kind, and for two dots in a row even inside a
    // name such as a..png.
    for (auto [text, expected] : refused) {
        EXPECT_FALSE(InputScript::Parse(text, 1.0f / 60, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << ": " << error;
    }
}

TEST_F(InputScriptTest, LayoutChecksKeepTheirFrameAndNameAndAreLookedAt) {
    std::string error;
    auto script = InputScript::Parse("3 layout shop\n3 layout shop_again\n7 layout map\n", 1.0f / 60, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->LayoutChecksAt(3), (std::vector<std::string>{"shop", "shop_again"}));
    // A layout check makes its frame count as one the script acts in, and it moves lastFrame too,
    // although it adds no input entry.
    EXPECT_TRUE(script->ActsAt(7));
    EXPECT_FALSE(script->ActsAt(5));
    EXPECT_TRUE(script->entries().empty());
    EXPECT_EQ(script->lastFrame(), 7);
    const std::pair<const char*, const char*> refused[] = {
        {"1 layout", "line 1: layout needs the screen's name"},
        {"1 layout the shop", "one name without spaces"},
    };
    for (auto [text, expected] : refused) {
        EXPECT_FALSE(InputScript::Parse(text, 1.0f / 60, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << ": " << error;
    }
}

// A backend that draws nothing and notes the frames it runs and is asked to keep.
class NotingBackend : public engine::Backend {
public:
    // The notes are references to the test's own variables. Player::Run receives the backend as a
    // unique_ptr, so the test has no backend to ask once the run is over; the variables must
    // outlive the run.
    NotingBackend(std::vector<std::pair<int, std::string>>& shots, int& frames, bool writes)
        : shots_(shots), frames_(frames), writes_(writes) {}
    // Counts the frames of the loop and returns true so that the run goes on to its frame limit.
    bool PumpEvents() override {
        ++frames_;
        return true;
    }
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override {
        // Notes the request before giving the result, so a run whose writes fail leaves the same
        // list as one whose writes succeed.
        shots_.push_back({engine::Time::frameCount(), path});
        return writes_;
    }
    bool isHeadless() const override { return false; }

private:
    std::vector<std::pair<int, std::string>>& shots_;
    int& frames_;
    bool writes_;
};

// The loop writes each of the script's screenshots at its frame into the data directory and runs on; a
// screenshot that cannot be written fails the run at its end.
TEST_F(InputScriptTest, TheLoopWritesScriptScreenshotsAndRunsOn) {
    TempDir dir;
    // Both runs must do the same work, two requests and ten frames; only the exit code tells them
    // apart.
    for (bool writes : {true, false}) {
        engine::SceneManager::Register("Empty", [] {});
        int framesRun = 0;
        engine::PlayerOptions options;
        options.scriptPath = dir.Write("run.script", "3 screenshot one.png\n7 screenshot two.png\n").string();
        options.dataDir = (dir / "data").string();
        // The limit lies beyond the last script step at frame 7, so a run that stopped with its
        // script would show fewer than 10 frames.
        options.frames = 10;
        std::vector<std::pair<int, std::string>> shots;
        const int code = engine::Player::Run(
            options, [&](std::string&) { return std::make_unique<NotingBackend>(shots, framesRun, writes); },
            "Empty");
        EXPECT_EQ(code, writes ? 0 : 1);
        // The script gives bare names; the loop puts them under the data directory and hands the
        // backend full paths.
        const std::vector<std::pair<int, std::string>> expected{{3, (dir / "data" / "one.png").string()},
                                                                {7, (dir / "data" / "two.png").string()}};
        EXPECT_EQ(shots, expected);
        EXPECT_EQ(framesRun, 10) << "a screenshot step ended the run";
    }
}

// A window backend that notes the frames it is asked to draw, and whether they ran on the virtual clock.
class PresentNotingBackend : public engine::Backend {
public:
    PresentNotingBackend(std::vector<int>& presented, bool& virtualClock)
        : presented_(presented), virtualClock_(virtualClock) {}
    bool PumpEvents() override { return true; }
    // Records the number of each drawn frame, and the clock as it is while the loop runs; after
    // the run it could no longer be read reliably.
    void Present() override {
        presented_.push_back(engine::Time::frameCount());
        virtualClock_ = engine::Time::isVirtual();
    }
    bool SaveScreenshot(const std::string&) override { return true; }
    bool isHeadless() const override { return false; }

private:
    std::vector<int>& presented_;
    bool& virtualClock_;
};

// A run replaying input draws the frames its script acts in or takes a screenshot of, and every 30th; one
// replaying orders only those; a player's window draws every frame on the real clock.
TEST_F(InputScriptTest, AReplayingRunDrawsTheFramesItLooksAtAndEveryThirtieth) {
    TempDir dir;
    const std::string script =
        dir.Write("run.script", "5 down 1 1\n40 tap 2 2\n50 screenshot a.png\n61 key_down Escape\n").string();
    struct Case {
        const char* run;
        bool withScript, replaysInput;
        std::vector<int> drawn;
        bool virtualClock;
    };
    // The frame numbers 1 to 65, for the run that draws them all.
    std::vector<int> every(65);
    for (int i = 0; i < 65; ++i) every[size_t(i)] = i + 1;
    // In the script run 5, 40 and 61 are the stamped events, 41 is the release of the tap, 50 the
    // screenshot, and 30 and 60 come from the regular drawing. The run that replays orders has no
    // script, so only 30 and 60 are left.
    const Case cases[] = {
        {"script", true, false, {5, 30, 40, 41, 50, 60, 61}, true},
        {"orders", false, true, {30, 60}, true},
        {"player", false, false, every, false},
    };
    for (const Case& c : cases) {
        engine::SceneManager::Register("Empty", [] {});
        engine::PlayerOptions options;
        if (c.withScript) options.scriptPath = script;
        options.replaysInput = c.replaysInput;
        options.dataDir = (dir / "data").string();
        options.frames = 65;
        std::vector<int> presented;
        // Starts as the opposite of the expected value, so the check fails if Present is never
        // called.
        bool virtualClock = !c.virtualClock;
        auto backend = [&](std::string&) {
            return std::make_unique<PresentNotingBackend>(presented, virtualClock);
        };
        EXPECT_EQ(engine::Player::Run(options, backend, "Empty"), 0) << c.run;
        EXPECT_EQ(presented, c.drawn) << c.run;
        EXPECT_EQ(virtualClock, c.virtualClock) << c.run;
    }
}

// A cell event is placed when it is sent, by the game's answer for that frame; a cell tap is let go where it
// was pressed even if the view moved in between; a cell the game cannot place is dropped and reported.
TEST_F(InputScriptTest, CellEventsLandWhereTheGameShowsTheCellWhenSent) {
    float pan = 0;
    // Captures pan by reference, so the answer depends on the frame in which it is asked. Cells
    // with x above 10 have no place on the screen, which cell 20 uses below.
    InputScript::SetCellToScreen([&](engine::Vector2 cell) -> std::optional<engine::Vector2> {
        if (cell.x > 10) return std::nullopt;
        return engine::Vector2{100 * cell.x + pan, 100 * cell.y};
    });
    std::string error;
    auto script = InputScript::Parse("1 tapcell 2 3\n3 downcell 0.5 1\n4 upcell 0.5 1\n5 tapcell 20 1",
                                     1.0f / 60, error);
    ASSERT_TRUE(script) << error;
    struct Seen {
        bool placed, down, up;
        engine::Vector2 at;
    };
    std::vector<Seen> frames;
    // In frame n the pan is 10 * (n - 1). The tap in frame 1 lands at (200, 300), and its release
    // in frame 2 stays there although the cell is then shown at (210, 300). The press in frame 3
    // lands at 50 + 20 = 70, and the separate upcell in frame 4 asks again and gets 50 + 30 = 80.
    for (int frame = 1; frame <= 6; ++frame) {
        // False means that an event of this frame could not be placed. Only frame 5 reports it:
        // the release due in frame 6 is dropped with its press, so that frame returns true and
        // shows no button up.
        const bool placed = script->InjectFrame(frame);
        engine::World::RunFrame();
        const engine::Vector3 at = Input::mousePosition();
        frames.push_back({placed, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), {at.x, at.y}});
        pan += 10;  // the view moves every frame
    }
    EXPECT_TRUE(frames[0].down && frames[0].at == (engine::Vector2{200, 300}));
    EXPECT_TRUE(frames[1].up && frames[1].at == (engine::Vector2{200, 300})) << "let go where it was pressed";
    EXPECT_TRUE(frames[2].down && frames[2].at == (engine::Vector2{70, 100}));
    EXPECT_TRUE(frames[3].up && frames[3].at == (engine::Vector2{80, 100})) << "a lone up is placed anew";
    EXPECT_FALSE(frames[4].placed || frames[4].down) << "a cell the game cannot show";
    EXPECT_TRUE(frames[5].placed && !frames[5].up) << "its release goes with it, unreported";
    // The callback is held by the class, not by a script, and refers to the local pan, so it has
    // to be taken out before the test returns. With none set, a cell event cannot be placed and
    // InjectFrame returns false.
    InputScript::SetCellToScreen(nullptr);
    auto again = InputScript::Parse("1 tapcell 2 3", 1.0f / 60, error);
    EXPECT_FALSE(again->InjectFrame(1)) << "no game to ask";
}

TEST_F(InputScriptTest, TouchesAndAxes) {
    // The members after the position are the button and the finger's id, here 3; the key comes
    // last, as in the KeyDown event below.
    Input::Inject({engine::InputEvent::Type::TouchDown, {5, 5}, 0, 3});
    engine::World::RunFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::Touch::Phase::Began);
    Input::Inject({engine::InputEvent::Type::TouchMove, {9, 5}, 0, 3});
    Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, KeyCode::LeftArrow});
    engine::World::RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::Touch::Phase::Moved);
    // The change since the frame before: 9 - 5 = 4.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 4.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    Input::Inject({engine::InputEvent::Type::TouchUp, {9, 5}, 0, 3});
    engine::World::RunFrame();
    // A lifted finger stays listed for the frame in which it ends, so the phase Ended can be read;
    // the next frame drops it.
    EXPECT_EQ(Input::GetTouch(0).phase, engine::Touch::Phase::Ended);
    engine::World::RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(PlayerOptions, ParsesAndRejects) {
    // As in main, the first word is the program's name, and the count of 8 passed to Parse
    // includes it.
    const char* good[] = {"stackup", "--headless", "--frames", "300", "--seed", "7", "--data-dir", "/tmp/x"};
    engine::PlayerOptions o;
    std::string error;
    ASSERT_TRUE(engine::PlayerOptions::Parse(8, good, o, error)) << error;
    EXPECT_TRUE(o.headless);
    // frames and seed are optional values; reading them is valid here because the assertion above
    // stops the test when parsing fails.
    EXPECT_EQ(*o.frames, 300);
    EXPECT_EQ(*o.seed, 7);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    // In turn: a frame count of zero, an option without its value, an unknown option, and a number
    // with letters after it, which must not be read as 12.
    const char* bad1[] = {"stackup", "--frames", "0"};
    const char* bad2[] = {"stackup", "--frames"};
    const char* bad3[] = {"stackup", "--nope"};
    const char* bad4[] = {"stackup", "--frames", "12abc"};
    EXPECT_FALSE(engine::PlayerOptions::Parse(3, bad1, o, error));
    EXPECT_FALSE(engine::PlayerOptions::Parse(2, bad2, o, error));
    EXPECT_FALSE(engine::PlayerOptions::Parse(2, bad3, o, error));
    EXPECT_FALSE(engine::PlayerOptions::Parse(3, bad4, o, error));
}

// Paths that would silently fall back to a default, or read as something else, are refused at once.
TEST(PlayerOptions, RefusesPathsThatCannotServe) {
    TempDir dir;
    // A folder that exists. It is refused as a script here but accepted as the content directory
    // at the end, so the refusal depends on the option and not on the path.
    const std::string folder = dir.path().string();
    const std::string missing = (dir / "no-such-folder").string();
    const struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"--data-dir", ""}, "--data-dir needs a path, not an empty text"},
        {{"--content-dir", ""}, "--content-dir needs a path"},
        {{"--script", ""}, "--script needs a path"},
        {{"--screenshot", ""}, "--screenshot needs a path"},
        {{"--script", folder}, "is a directory, not a script file"},
        {{"--content-dir", missing}, "is not a directory"},
    };
    for (const auto& c : cases) {
        // argv holds pointers into the strings of the case, which outlive the call to Parse.
        std::vector<const char*> argv{"stackup"};
        for (const std::string& a : c.args) argv.push_back(a.c_str());
        engine::PlayerOptions o;
        std::string error;
        EXPECT_FALSE(engine::PlayerOptions::Parse(int(argv.size()), argv.data(), o, error)) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    const std::string script = dir.Write("run.script", "1 tap 1 1\n").string();
    // The counterpart to the refusals: an existing script file and an existing folder must pass,
    // so the checks do not simply refuse paths.
    const char* good[] = {"stackup", "--script", script.c_str(), "--content-dir", folder.c_str()};
    engine::PlayerOptions o;
    std::string error;
    EXPECT_TRUE(engine::PlayerOptions::Parse(5, good, o, error)) << error;
}

}  // namespace
