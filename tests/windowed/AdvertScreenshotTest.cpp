/*
 * Opens the advert in a window, checks its picture and the lowered volume, then clicks it and
 * checks that the callback ran once, the volume is back and the button is gone.
 */
#include <gtest/gtest.h>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "platform_sdk/Hublane.h"
#include "support/EngineFixture.h"

namespace {

// The desktop's stand-in advert, drawn by the window backend: a full-screen button over the frame.
class AdvertScreenshotTest : public windowed::WindowedFixture<EngineTest> {};

TEST_F(AdvertScreenshotTest, TheAdvertCoversTheScreenUntilItIsClicked) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    int done = 0;
    Hublane::ShowAd("{hublane:ad.replay}", [&] { ++done; });
    for (int i = 0; i < 3; ++i) Frame();

    Png ad = Shot("advert");
    ASSERT_EQ(ad.width, 1280);
    // With a 10-pixel margin, x = 11 falls just inside the button, on its edge, while (4, 4) stays
    // in the margin.
    const engine::Color32 fill = ad.At(200, 200), border = ad.At(11, 360), outside = ad.At(4, 4);
    EXPECT_LT(fill.r, 70) << "the button's dark face";
    EXPECT_GT(border.r, 180) << "its light edge";
    EXPECT_GT(windowed::Distance(fill, outside), 20) << "10 pixels of the frame show around it";
    // Every second pixel of a 400 x 80 area is read, 200 * 40 = 8000 samples, of which over 100
    // must be light.
    int caption = 0;  // light pixels of the caption's two lines in the middle
    for (int y = 320; y < 400; y += 2)
        for (int x = 440; x < 840; x += 2) caption += ad.At(x, y).r > 150;
    EXPECT_GT(caption, 100);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f);

    engine::Input::Inject({engine::InputEvent::Type::PointerDown, {640, 360}});
    Frame();
    engine::Input::Inject({engine::InputEvent::Type::PointerUp, {640, 360}});
    Frame();
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    Png after = Shot("after");
    // The corner was never covered, so the middle matches it only once the dark face is no longer
    // drawn.
    EXPECT_LT(windowed::Distance(after.At(640, 360), after.At(4, 4)), 10) << "the button is gone";
}

}  // namespace
