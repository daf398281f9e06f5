#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiRect.h"
#include "presentation/hud/BreachOrderRow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Hud_TacOverlay;

// The battle screen's own widgets, built in code under one UI root (the canvas, 768 units high): the quit,
// options and view buttons and the campaign figures at the top left, the command panel and the banner at
// the top, the bomb timer and the replay buttons at the top right, the breach and undo buttons at the bottom
// right, door selection's letters over the level's doors, the door letters and behind-shoulder camera
// icons beside the portraits, and the popups in the middle. Every button is named with the id it sends.
// It keeps each group at its screen corner when the window's shape changes, and shows what the HUD's state
// says after every frame.
class HudLayout : public engine::Component {
public:
    static constexpr float kCanvasHeight = 768;
    // The portraits' rows (canvas y, soldier 0 at the bottom) and the column's right edge from the left.
    static constexpr std::array<float, 4> kPortraitRows{-279.8f, -103.2f, 73.4f, 250.f};
    static constexpr float kPortraitColumnWidth = 170;

    // Builds the tree under a new UI root child of `hudObject`; returns the layout component.
    static HudLayout* Build(engine::Object& hudObject);

    // The canvas (the UI root's object); other HUD panels build under it.
    engine::Ref<engine::Object> canvas;

    engine::Ref<engine::Label> commandPanel, orderFailedText, nextTurnIndicator, preCalculating,
        quitButtonText, amountSilverText, amountStarsText;
    engine::Ref<engine::Object> quitButton, optionsButton, cameraButton, isoBox, topDownBox, xpGoldSilver;
    engine::Ref<engine::Object> timeRemainingStuff;
    // The bombs' flash over the whole screen, under the popups and the mission's end.
    engine::Ref<engine::Sprite> whiteFlash;
    std::array<engine::Ref<engine::Label>, 5> timeTexts;  // minutes, colon, seconds, colon, centiseconds
    engine::Ref<engine::Object> replayButton, replayButtonRec, replayUpload;
    engine::Ref<engine::Object> zedezuButton, undoButton;
    engine::Ref<engine::Sprite> zedezuButtonBackground;
    engine::Ref<engine::Label> zedezuButtonText;
    std::array<engine::Ref<engine::Label>, 4> doorLetters, xTexts;
    std::array<engine::Ref<engine::Object>, 4> xOuts, tpCameraIcons;
    // Door selection's letters over the doors, each on its plate under a holder that follows the door; they
    // go with door selection.
    engine::Ref<engine::Object> doorButtonsOverLevel;
    std::vector<engine::Ref<engine::Object>> doorButtonHolders;
    std::vector<engine::Ref<engine::Label>> doorButtonLetters;
    // The panel of one door: its title, the chosen way in and the four ways (charge, pick, open, shotgun)
    // with their borders, the row of door letters (circle, letter, connector to the next) and the next-door
    // button beside the row.
    engine::Ref<engine::Object> doorPanel, nextDoorButton;
    engine::Ref<engine::Label> doorTitle, doorMethodHeader, doorMethodDesc;
    std::array<engine::Ref<engine::Object>, 4> entryButtons, entryXOuts;
    std::array<engine::Ref<engine::Sprite>, 4> entryBorders;
    std::vector<engine::Ref<engine::Sprite>> doorRowCircles;
    std::vector<engine::Ref<engine::Label>> doorRowLetters;
    // The panel's own breach button ("team is ready") and the breach order's row above the panel.
    engine::Ref<engine::Object> altZedezuButton;
    engine::Ref<engine::Sprite> altZedezuBackground;
    engine::Ref<engine::Label> altZedezuText;
    BreachOrderRow breachRow;
    engine::Ref<engine::Object> quitPopup, optionsPopup, genericPopup, prePostActionPopup,
        missionCompleteHolder;
    // The end of the mission's stars and their bursts, hidden until the end sequence pops them in (it finds
    // them by name and shows them itself).
    std::array<engine::Ref<engine::Object>, 4> endStars, endBursts;
    engine::Ref<engine::Label> questionText, yesDescription, noDescription, genericTitle, genericDescription,
        genericYesText, genericNoText, missionCompleteText;
    engine::Ref<engine::Object> genericOkButton, genericYesButton, genericNoButton;
    // The tutorial's message box (the training level names it; its director shows and hides it) and the
    // lesson's text in it.
    static constexpr const char* kTutorialMessageBox = "TutorialMessageBox";
    static constexpr const char* kReportText = "AViewAARText";
    engine::Ref<engine::Object> tutorialMessageBox;
    engine::Ref<engine::Label> tutorialMessageText;

    // Places every group at its corner for a canvas `width` units wide.
    void Arrange(float width);
    // The layout for the screen it is built on: a screen of exactly 2048 pixels keeps it as built; any other
    // of 100 dots per inch or more takes the corner buttons (quit, options, view switch, undo, breach) half
    // as large again, with their offsets from their corners and the silver and stars holder's, and the
    // command panel and the order-failed line 13 lower; to make room for the larger buttons the door panel
    // stands 40 higher and the portrait column is 0.9 as large.
    void FitScreenDensity(int screenWidth, float dpi);
    static constexpr int kRetinaWidth = 2048;
    static constexpr float kDenseDpi = 100, kDenseScale = 1.5f, kDensePushDown = 13, kDensePanelRise = 40,
                           kDensePortraitScale = 0.9f;
    // Shows what the HUD's state says: visibility, captions, colours.
    void Refresh(const Hud_TacOverlay& hud);
    // The door letters over the level and on the panel, for a level with `doors` entry doors.
    void BuildDoorButtons(int doors);
    // The panel's door letters lie 90 apart on a row centred over the panel, at this height in it.
    static constexpr float kDoorRowY = 138, kDoorRowStep = 90;

    // A shown button's name and its rectangle in screen pixels (origin bottom left).
    struct ButtonRect {
        std::string name;
        engine::UiRect rect;
    };
    // Every active button widget under `root` (the canvas by default), including other panels' buttons.
    static std::vector<ButtonRect> ShownButtons(engine::Object& root);

protected:
    void LateUpdate() override;

private:
    struct Anchored {
        engine::Ref<engine::Object> object;
        engine::Vector2 corner;  // -1..1 on each axis: the screen edge it keeps to
        engine::Vector2 offset;  // canvas units from that corner
    };
    engine::Object* anchored(engine::Object* object, engine::Vector2 corner, engine::Vector2 offset);
    void buildTopLeft(engine::Object& root);
    void buildTopRight(engine::Object& root);
    void buildBottom(engine::Object& root);
    void buildPortraitSide(engine::Object& root);
    void buildDoorPanel(engine::Object& root);
    void buildPopups(engine::Object& root);
    // Each letter over the level at its door's draw point, seen through the game camera's active camera.
    void followDoors(const Hud_TacOverlay& hud);

    std::vector<Anchored> anchors_;
    engine::Ref<engine::Object> portraitSide_;
    float portraitScale_ = 1;
    float arrangedWidth_ = -1;
    int builtDoors_ = -1;
};
