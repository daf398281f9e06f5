// The battle-screen button component and the older order button's highlight.
#include "engine/ui/Sprite.h"
#include "presentation/hud/Hud_TacOverlayButton.h"
#include "presentation/hud/Hud_TacticButton.h"
#include "support/EngineFixture.h"

TEST(HudButtonTest, ADisabledButtonKeepsItsBackgroundUntilTheFlagIsCleared) {
    // This test has no fixture to clean up around it, so it resets the engine's state itself,
    // before and after.
    engine::ResetRegistry::ResetAll();
    engine::Object* o = engine::Object::Create("ChoiceButtonTactic1");
    auto* background = o->AddComponent<engine::Sprite>();
    auto* button = o->AddComponent<Hud_TacOverlayButton>();
    button->background = background;
    button->MakeBackgroundOrange();
    // The flag is set directly because disable() would also whiten the background and hide what is
    // tested here.
    button->disabled = true;
    EXPECT_EQ(background->spriteName, "QV_Sprites_popOutBtn_orange");
    button->MakeBackgroundWhite();
    EXPECT_EQ(background->spriteName, "QV_Sprites_popOutBtn_orange");
    button->disabled = false;
    button->MakeBackgroundWhite();
    EXPECT_EQ(background->spriteName, "QV_Sprites_popOutBtn_white");
    // Disabling whitens first; a button without a background can be disabled too.
    button->MakeBackgroundOrange();
    button->disable();
    EXPECT_EQ(background->spriteName, "QV_Sprites_popOutBtn_white");
    auto* bare = engine::Object::Create("bare")->AddComponent<Hud_TacOverlayButton>();
    bare->disable();
    EXPECT_TRUE(bare->disabled);
    engine::ResetRegistry::ResetAll();
}

// Adds nothing of its own; it gives the suite its name and the engine's frames.
class HudTacticButtonTest : public EngineTest {};

TEST_F(HudTacticButtonTest, TheHighlightRisesWhileHoveredAndGreysOnceTheOrderWasPlayed) {
    engine::Object* o = engine::Object::Create("Tactic");
    auto* icon = o->AddComponent<engine::Sprite>();
    auto* button = o->AddComponent<Hud_TacticButton>();
    button->tacticIcon = icon;
    // The icon gets its picture while frames run, so one must pass before it is read.
    RunFrames(1);
    EXPECT_EQ(icon->spriteName, "UI_Icon_tactics");
    button->ButtonHover();
    // Enough frames for the highlight to reach its end, where it must stop at exactly 1.
    RunFrames(60);
    EXPECT_FLOAT_EQ(button->hoverLerp, 1);
    EXPECT_NEAR(icon->color.g, Hud_TacticButton::orange.g, 1e-5f);
    EXPECT_NEAR(icon->color.b, Hud_TacticButton::orange.b, 1e-5f);
    button->ButtonHoverOff();
    RunFrames(60);
    EXPECT_FLOAT_EQ(button->hoverLerp, 0);
    button->alreadyPlayedTactic = true;
    // The flag alone changes nothing on the icon; the next frame's update colours it.
    RunFrames(1);
    EXPECT_EQ(icon->color, Hud_TacticButton::darkGrey);
}
