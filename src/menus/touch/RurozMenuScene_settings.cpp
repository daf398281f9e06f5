/*
 * Builds the settings, graphics and credits panels, which share one tab in that order. The volume
 * rows write straight to Hublane as the bar is dragged, and a stepper button on either side is
 * tied to the same slider. The graphics page works differently: its buttons only send their ids to
 * one RurozPcSettings component, which is handed references to the value texts and check boxes.
 * BuildSettings creates the tab that BuildCredits looks up, so it has to run first.
 */
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/news/RurozCreditsScroll.h"
#include "menus/touch/settings/RurozAudioSlider.h"
#include "menus/touch/settings/RurozPcSettings.h"
#include "menus/touch/settings/RurozSettingsToggle.h"
#include "menus/touch/settings/RurozSliderSave.h"
#include "platform_sdk/Hublane.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using ShellSceneKit::AddChild;
using ShellSceneKit::AddSprite;

namespace {

// A check-box sprite sized by its scale, as the settings pages set it.
engine::Sprite* AddTick(Object* parent, engine::Vector3 position) {
    // The sprite is made 1 by 1, so the scale of 48 set below is also its size in units.
    engine::Sprite* tick =
        AddSprite(parent, "Tick", "UI_ICON_checkbox_unchecked", 1, 1, engine::Color::white(), position);
    tick->depth = 6;
    tick->transform().setLocalScale({48, 48, 1});
    return tick;
}

// One row holds a caption, a bar and a minus and a plus button. The music flag picks the volume
// that the drag handler, the saver and the steppers work on, so all of them have to be given the
// same value.
void AddVolumeRow(Object* panel, const std::string& name, const std::string& caption, bool music, float y) {
    RurozMenuLayout::AddText(panel, name + "Caption", caption, 30, {-380, y, 0});
    // Centred at 60 and 420 wide, the bar runs from -150 to 270. The minus button ends at -178 and
    // the plus button starts at 298, which leaves 28 units on both sides.
    engine::Sprite* track =
        AddSprite(panel, name + "Slider", "White", 420, 24, RurozMenuLayout::kPlate, {60, y, 0});
    engine::Sprite* fill = AddSprite(track->gameObject(), "Fill", "White", 420, 24, RurozMenuLayout::kAccent);
    fill->depth = 1;
    // A pivot in the middle of the left side keeps that end fixed while the fill's width changes,
    // so it grows to the right. Placed at -210, half the bar's width, it meets the bar's left end.
    fill->pivot = {0, 0.5f};
    fill->transform().setLocalPosition({-210, 0, 0});
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->foreground = fill;
    // Dragging the bar sets the volume too; between presses the steppers show the volume held.
    slider->onChange.push_back([music](engine::Slider& s) {
        if (music)
            Hublane::GameMusicVolume(s.value());
        else
            Hublane::GameSoundFxVolume(s.value());
    });
    track->gameObject()->AddComponent<RurozSliderSave>()->music = music;
    for (bool plus : {false, true}) {
        engine::Button* b = RurozMenuLayout::AddButton(
            panel, name + (plus ? "Plus" : "Minus"), plus ? "+" : "-", {plus ? 330.f : -210.f, y, 0}, 64, 56);
        auto* stepper = b->gameObject()->AddComponent<RurozAudioSlider>();
        stepper->amount = plus ? 0.1f : -0.1f;
        stepper->music = music;
        stepper->audioSlider = slider;
    }
}

}  // namespace

void RurozMenuScene::BuildSettings(RurozMenuLayout& layout) {
    Object* tab = layout.AddTab("SettingsTab");
    Object* settings = layout.AddPanel(tab, "SettingsPanel", "SETTINGS");
    AddVolumeRow(settings, "Music", "Music", true, 120);
    AddVolumeRow(settings, "Effects", "Effects", false, 40);
    RurozMenuLayout::AddText(settings, "PermadeathCaption", "Wounded soldiers can be saved", 28,
                             {-160, -50, 0});
    engine::Button* permadeath =
        RurozMenuLayout::AddButton(settings, "PermadeathToggle", "", {260, -50, 0}, 64, 64);
    // The switch applies its stored value when it wakes: it wakes once its fields are set.
    permadeath->gameObject()->SetActive(false);
    auto* toggle = permadeath->gameObject()->AddComponent<RurozSettingsToggle>();
    toggle->playerPref = "Permadeath";
    toggle->enabledByDefault = true;
    // The tick is a child of the button, so it is switched off and on together with it and sits at
    // its centre.
    toggle->tickyGfx = AddTick(permadeath->gameObject(), {});
    permadeath->gameObject()->SetActive(true);
    RurozMenuLayout::AddButton(settings, "GraphicsButton", "GRAPHICS", {0, -150, 0}, 360)
        ->gameObject()
        ->AddComponent<RurozJumpToEvent>()
        ->panelName = "GraphicsPanel";

    // The second panel of the tab, one StdWidth to the right of the settings; the button above
    // reaches it by name.
    Object* graphics = layout.AddPanel(tab, "GraphicsPanel", "GRAPHICS");
    auto* page = graphics->AddComponent<RurozPcSettings>();
    // The handlers keep this reference and test it at each press, so they do nothing once the page
    // is gone.
    engine::Ref<RurozPcSettings> pageRef(page);
    // Makes one handler for each button with the id copied into it: send("VsyncToggle") gives a
    // handler that passes "VsyncToggle" to the page's ButtonPressed.
    auto send = [pageRef](const std::string& id) {
        return [pageRef, id](engine::Button&) {
            if (pageRef) pageRef->ButtonPressed(id);
        };
    };
    struct Stepper {
        const char* caption;
        const char* minus;
        const char* plus;
        const char* text;
        float y;
    };
    for (const Stepper& s :
         {Stepper{"Resolution", "ResolutionMinus", "ResolutionPlus", "ResolutionText", 140},
          Stepper{"Anti-aliasing", "AntiAliasingMinus", "AntiAliasingPlus", "AntiAliasingText", 70}}) {
        RurozMenuLayout::AddText(graphics, std::string(s.text) + "Caption", s.caption, 28, {-380, s.y, 0});
        RurozMenuLayout::AddButton(graphics, s.minus, "<", {-80, s.y, 0}, 56, 52)
            ->onClick.push_back(send(s.minus));
        // The text starts empty and is handed to the page below. The choice there goes by name,
        // and whatever is not "ResolutionText" lands in antiAliasingText, so a third row would
        // need a case of its own.
        engine::Label* value = RurozMenuLayout::AddText(graphics, s.text, "", 28, {80, s.y, 0});
        RurozMenuLayout::AddButton(graphics, s.plus, ">", {240, s.y, 0}, 56, 52)
            ->onClick.push_back(send(s.plus));
        (std::string(s.text) == "ResolutionText" ? page->resolutionText : page->antiAliasingText) = value;
    }
    struct Switch {
        const char* caption;
        const char* id;
        // Points at the page's own reference, through which the loop below hands over the tick it
        // makes. The pointer is used only while the loop runs.
        engine::Ref<engine::Sprite>* box;
        float y;
    };
    for (const Switch& s : {Switch{"Full screen", "FullscreenToggle", &page->fullscreenToggle, 0},
                            Switch{"Vertical sync", "VsyncToggle", &page->vsyncToggle, -60},
                            Switch{"Shadows", "ShadowToggle", &page->shadowsToggle, -120},
                            Switch{"Post-processing", "PoProToggle", &page->postProcessingToggle, -180}}) {
        RurozMenuLayout::AddText(graphics, std::string(s.id) + "Caption", s.caption, 28, {-300, s.y, 0});
        engine::Button* b = RurozMenuLayout::AddButton(graphics, s.id, "", {80, s.y, 0}, 56, 56);
        // The id is also the button's object name, so renaming the object here changes what
        // ButtonPressed receives.
        b->onClick.push_back(send(s.id));
        *s.box = AddTick(b->gameObject(), {});
    }
    RurozMenuLayout::AddButton(graphics, "ApplyButton", "APPLY", {380, -180, 0}, 220)
        ->onClick.push_back(send("ApplyButton"));
}

void RurozMenuScene::BuildCredits(RurozMenuLayout& layout) {
    // The tab must already exist, as AddPanel reads its child count without testing for null. With
    // the settings and graphics panels in place, the credits land at 2 * StdWidth.
    Object* credits = layout.AddPanel(layout.Tab("SettingsTab"), "CreditsPanel", "CREDITS");
    Object* clip = AddChild(credits, "CreditsClip", {-355, 0, 0});
    // The lines roll up through a window below the panel's title.
    auto* window = clip->AddComponent<engine::Panel>();
    window->clipping = true;
    // With a height of 420 around -30 the window spans -240 to 180, which keeps the rolling lines
    // below the title at 225. Its width leaves 10 units on each side of the text.
    window->clipCenter = {0, -30};
    window->clipSize = {720, 420};
    engine::Label* text =
        RurozMenuLayout::AddText(clip, "CreditsText",
                                 "STACKUP\n\nDesign, code and content\nthe Stackup team\n\nBuilt on our own "
                                 "engine\nwith SDL2, OpenGL, SQLite,\n"
                                 "libsodium, nlohmann-json, stb\nand cpp-httplib\n\nThank you for playing",
                                 28, {});
    text->overflow = engine::Label::Overflow::ResizeHeight;
    text->width = 700;
    auto* scroll = text->gameObject()->AddComponent<RurozCreditsScroll>();
    // Both ends lie outside the window: -330 is 90 below its lower edge and 330 is 150 above its
    // upper edge.
    scroll->initY = -330;
    scroll->maximumY = 330;
    scroll->scrollSpeed = 40;
}
