/*
 * Follows a full-screen movie from PlayFullScreenMovie until its object is gone. SetUp provides a
 * two-second clip as JSON text and a menu slider. While a movie plays, the slider is locked and
 * the editor icon is small; both must come back whether the movie ends, fails, is tapped away or
 * is destroyed. The player removes its own object, so tests watch it through a Ref, which turns
 * false at that point, and must not touch the MovieManager pointer afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsTest.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "menus/MenuLinksInstall.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/MovieClip.h"
#include "shell/MovieManager.h"
#include "support/HublaneBridge.h"

using engine::InputEvent;
using engine::Object;
using engine::Ref;
using engine::Vector3;

namespace {

class MovieManagerTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        MenuLinksInstall::Install();
        // The resource name has no extension, yet the tests ask for the clip both with and without
        // ".mp4"; the player has to find it either way.
        engine::Resources::SetOverride("Video/intro", R"({"caption": "Operation Dawn", "length": 2})");
        slider = Object::Create("RurozUI")->AddComponent<RurozUISlider>();
    }

    // Puts one event in the input queue at a fixed point. Run a frame after it so that the player
    // gets to see it.
    static void Touch(InputEvent::Type type) {
        InputEvent e;
        e.type = type;
        e.position = {640, 360};
        engine::Input::Inject(e);
    }
    // This and MenuLocked are not opposites: a menu with only the slider or only the icon put back
    // satisfies neither, so a half-finished restore fails both checks.
    bool MenuRestored() const {
        return slider->enableSliding && EditorBridge().iconSize() == Hublane::IconSize::Large;
    }
    bool MenuLocked() const {
        return !slider->enableSliding && EditorBridge().iconSize() == Hublane::IconSize::Small;
    }

    RurozUISlider* slider = nullptr;
};

TEST_F(MovieManagerTest, PlaysTheClipForItsLengthOfRealTimeThenRestoresTheMenu) {
    engine::Time::setTimeScale(0.0001f);  // movies do not slow with the game
    MovieManager* movie = MovieManager::PlayFullScreenMovie("Video/intro.mp4", engine::Color::black(), false);
    ASSERT_NE(movie, nullptr);
    Ref<Object> object(movie->gameObject());
    EXPECT_TRUE(movie->Playing());
    EXPECT_TRUE(MenuLocked());
    EXPECT_EQ(movie->camera1->backgroundColor, engine::Color::black());
    Object* caption = movie->gameObject()->FindDescendant("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Label>()->text, "Operation Dawn");

    std::string log = engine::Log::TakeCapture();
    EXPECT_EQ(log.find("cannot be cloned"), std::string::npos);  // the whole template copies
    std::vector<std::string> lines = {"MovieManager - Playing Movie 1 Video/intro.mp4",
                                      "MovieManager - Playing Movie 2 True", "MovieManager - Playing Movie 3",
                                      "MovieManager - Played Mobile Movie Video/intro.mp4"};
    size_t at = 0;
    for (const std::string& line : lines) {
        // Each search starts behind the previous hit, so the lines must appear in this order and
        // not merely somewhere in the log.
        size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + line.size();
    }

    // Two seconds are 120 frames. The movie must still be there after 117 and be gone after 122,
    // which leaves a few frames of tolerance around the end.
    RunFrames(Frames(2.0f) - 3);
    ASSERT_TRUE(object);
    EXPECT_TRUE(MenuLocked());
    RunFrames(5);
    EXPECT_FALSE(object);
    EXPECT_TRUE(MenuRestored());
}

TEST_F(MovieManagerTest, MissingClipIsLoggedAndEndsAtOnceWithTheMenuRestored) {
    // A clip that does not exist and an empty path must fail in the same way.
    for (const char* path : {"Video/nothing.mp4", ""}) {
        MovieManager* movie = MovieManager::PlayFullScreenMovie(path, engine::Color::black(), true);
        ASSERT_NE(movie, nullptr);
        Ref<Object> object(movie->gameObject());
        EXPECT_FALSE(movie->Playing());
        // No frame has run yet, so a failed start gives the menu back within the call itself. The
        // object is still there and goes in the next frame.
        EXPECT_TRUE(MenuRestored());
        EXPECT_TRUE(
            engine::Log::CaptureContains(std::string("MovieManager - Failed to Play Mobile Movie ") + path));
        RunFrames(1);
        EXPECT_FALSE(object) << path;
    }
    EXPECT_TRUE(engine::Log::CaptureContains("MovieManager - Playing Movie 2 False"));
}

TEST_F(MovieManagerTest, ClipThatFailsIsLoggedAndEndsInTheNextFrame) {
    // The length is a word instead of a number, so the clip is found but cannot be played; the
    // error is already set when the call returns.
    engine::Resources::SetOverride("Video/broken", R"({"caption": "Broken", "length": "long"})");
    MovieManager* movie =
        MovieManager::PlayFullScreenMovie("Video/broken.mp4", engine::Color::black(), false);
    Ref<Object> object(movie->gameObject());
    EXPECT_TRUE(movie->error);
    EXPECT_TRUE(engine::Log::CaptureContains("MovieManager - Error:clip broken has no length"));
    RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(MenuRestored());
}

TEST_F(MovieManagerTest, DamagedClipMembersAreLoggedAndKeepTheirDefaults) {
    // The caption has the wrong type, and 1e40 is beyond the largest float, about 3.4e38. Loading
    // must neither throw nor give up on the clip: each bad field is logged by name and keeps its
    // default.
    engine::Resources::SetOverride("Video/huge", R"({"caption": 12, "length": 1e40, "color": [0, 1e40, 0]})");
    std::shared_ptr<const MovieClip> clip;
    EXPECT_NO_THROW(clip = MovieClip::Load("Video/huge"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->caption, MovieClip().caption);
    EXPECT_EQ(clip->length, 0.0f);  // refused when played
    EXPECT_EQ(clip->color, MovieClip().color);
    for (const char* field : {"caption", "length", "color"})
        EXPECT_TRUE(engine::Log::CaptureContains(std::string("MovieClip Video/huge: field ") + field))
            << field;
}

TEST_F(MovieManagerTest, MovieQuadIsLetterboxedToTheMoviesAspect) {
    // A screen size with the scales expected for the movie quad and for the quad behind it, which
    // fills the whole view.
    struct Case {
        int width, height;
        Vector3 foreground, background;
    };
    // The camera shows 10 units of height; the movie is 16:9.
    for (Case c : {Case{1024, 768, {40.0f / 3, 7.5f, 0.1f}, {40.0f / 3, 10, 0.1f}},
                   Case{2520, 1080, {160.0f / 9, 10, 0.1f}, {70.0f / 3, 10, 0.1f}},
                   Case{1280, 720, {160.0f / 9, 10, 0.1f}, {160.0f / 9, 10, 0.1f}}}) {
        // At 1024 x 768 the view is 10 * 4 / 3 = 13.33 units wide; a 16:9 movie of that width is
        // 13.33 * 9 / 16 = 7.5 high, with bars above and below. At 2520 x 1080 the view is 23.33
        // wide, so the height of 10 is the limit and the movie is 10 * 16 / 9 = 17.78 wide, with
        // bars at the sides. The size has to be set before the movie starts, since the scales are
        // read without running a frame.
        engine::Screen::SetResolution(c.width, c.height, false);
        MovieManager* movie = MovieManager::PlayFullScreenMovie("Video/intro", engine::Color::black(), false);
        ASSERT_NE(movie, nullptr);
        Vector3 fg = movie->foreground->transform().localScale();
        Vector3 bg = movie->background->transform().localScale();
        EXPECT_LT((fg - c.foreground).magnitude(), 1e-3f) << c.width << "x" << c.height;
        EXPECT_LT((bg - c.background).magnitude(), 1e-3f) << c.width << "x" << c.height;
        EXPECT_EQ(movie->foreground->transform().localPosition(), (Vector3{0, 0, -3}));
        // Removed at once, so the next case starts without this movie.
        Object::DestroyImmediate(movie->gameObject());
    }
}

TEST_F(MovieManagerTest, TapEndsACancellableMovieInThatFrame) {
    MovieManager* cancellable =
        MovieManager::PlayFullScreenMovie("Video/intro", engine::Color::black(), true);
    Ref<Object> object(cancellable->gameObject());
    // The movie first sees a few frames without a touch, so the press that follows counts as a new
    // tap.
    RunFrames(3);
    Touch(InputEvent::Type::TouchDown);
    RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(MenuRestored());

    // The finger is lifted before the second movie starts. Otherwise the press below would not be
    // a fresh one, and the movie would go on for the wrong reason.
    Touch(InputEvent::Type::TouchUp);
    RunFrames(1);
    MovieManager* plain = MovieManager::PlayFullScreenMovie("Video/intro", engine::Color::black(), false);
    Ref<Object> other(plain->gameObject());
    RunFrames(1);
    Touch(InputEvent::Type::TouchDown);
    RunFrames(1);
    EXPECT_TRUE(other);
    EXPECT_TRUE(plain->Playing());
}

TEST_F(MovieManagerTest, TouchHeldFromBeforeTheMovieIsNoTapUntilLiftedAndTouchedAgain) {
    // The press is taken in by a frame of its own, so the touch is already held when the movie
    // starts.
    Touch(InputEvent::Type::TouchDown);
    RunFrames(1);
    MovieManager* movie = MovieManager::PlayFullScreenMovie("Video/intro", engine::Color::black(), true);
    Ref<Object> object(movie->gameObject());
    RunFrames(5);
    EXPECT_TRUE(object);
    // Lifting the finger is not a tap either; it only makes the next press count.
    Touch(InputEvent::Type::TouchUp);
    RunFrames(2);
    EXPECT_TRUE(object);
    Touch(InputEvent::Type::TouchDown);
    RunFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(MovieManagerTest, MovieCutShortStillGivesTheMenuBack) {
    MovieManager* movie = MovieManager::PlayFullScreenMovie("Video/intro", engine::Color::black(), false);
    RunFrames(10);
    EXPECT_TRUE(MenuLocked());
    // The movie is destroyed from outside after 10 of its 120 frames. No frame runs before the
    // check, so the restore has to happen as part of the destruction.
    Object::DestroyImmediate(movie->gameObject());
    EXPECT_TRUE(MenuRestored());
}

TEST_F(MovieManagerTest, WithoutAMenuRootTheMoviePlaysAndEnds) {
    // From here on the slider pointer is dangling, so MenuLocked and MenuRestored cannot be used
    // in this test; the icon size is checked on its own at the end.
    Object::DestroyImmediate(slider->gameObject());
    MovieManager* movie = MovieManager::PlayFullScreenMovie("Video/intro", engine::Color::black(), false);
    Ref<Object> object(movie->gameObject());
    EXPECT_TRUE(movie->Playing());
    RunFrames(Frames(2.0f) + 2);
    EXPECT_FALSE(object);
    EXPECT_EQ(EditorBridge().iconSize(), Hublane::IconSize::Large);
}

}  // namespace
