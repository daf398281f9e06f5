/*
 * Builds the HUD's widget tree in code under a canvas of fixed height and keeps it fitted to the
 * canvas's width. Build runs the builders in turn; pieces that belong to an edge are recorded in
 * anchors_ as a corner and an offset instead of being placed at once. LateUpdate watches the
 * canvas width and calls Arrange when it changes, which turns those records into positions.
 * FitScreenDensity edits the same records for dense screens, so it has to follow the builders. The
 * door buttons depend on the level: BuildDoorButtons makes them for a door count and followDoors
 * moves them over the doors.
 */
#include "presentation/hud/HudLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "menus/desktop/PCTooltip.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/CharacterInfoBar.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/EndBurst.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/hud/Hud_TacOverlayButton.h"
#include "presentation/hud/InGameOptionsMenu.h"
#include "presentation/hud/SoldierPortraitBar.h"

namespace {

const engine::Color kPanel{0.08f, 0.09f, 0.1f, 0.85f};
const engine::Color kButton{0.18f, 0.2f, 0.22f, 0.95f};
const engine::Color kOrange{0.984375f, 0.6796875f, 0.03515625f, 1};
// Popup plates sit at this depth, their dims one below (99) and their texts and buttons above. The
// mission-end caption (98), stars (97), bursts (96), the report panel and tooltip (90) and the
// white flash (80) are set below the dim, so a change here must keep that order.
constexpr int kPopupDepth = 100;

// The position is local to the parent, so moving or scaling a holder carries whatever hangs under
// it.
engine::Object* child(engine::Object* parent, const std::string& name, engine::Vector2 at = {}) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().setLocalPosition({at.x, at.y, 0});
    return o;
}

// The default depth of 2 puts the text one step over a button plate, whose default depth is 1.
engine::Label* label(engine::Object* parent, const std::string& name, const std::string& text, int size,
                     engine::Vector2 at = {}, int depth = 2) {
    auto* l = child(parent, name, at)->AddComponent<engine::Label>();
    l->text = text;
    l->fontSize = size;
    l->alignment = engine::UiTextAlignment::Center;
    l->depth = depth;
    return l;
}

engine::Sprite* sprite(engine::Object* o, const std::string& spriteName, float w, float h,
                       engine::Color color, int depth = 0) {
    auto* s = o->AddComponent<engine::Sprite>();
    s->spriteName = spriteName;
    s->width = w;
    s->height = h;
    s->color = color;
    s->depth = depth;
    return s;
}

// A button named with the id it sends: a background sprite, the toolkit's button and the HUD's component,
// with its caption as a child label.
engine::Object* button(engine::Object* parent, const std::string& id, const std::string& caption, float w,
                       float h, engine::Vector2 at = {}, int depth = 1) {
    engine::Object* o = child(parent, id, at);
    sprite(o, "White", w, h, kButton, depth);
    o->AddComponent<engine::Button>();
    auto* hudButton = o->AddComponent<Hud_TacOverlayButton>();
    // An empty caption creates no label and leaves hudButton->label as it was. IsoSwitchButton and
    // ZedezuButton pass none and get labels of their own from the builder.
    if (!caption.empty()) hudButton->label = label(o, id + " Text", caption, 18, {}, depth + 1);
    return o;
}

// A button of the screen that is no dispatched id: it calls its handler itself.
engine::Object* plainButton(engine::Object* parent, const std::string& name, const std::string& caption,
                            float w, float h, std::function<void()> onClick) {
    engine::Object* o = child(parent, name);
    sprite(o, "White", w, h, kButton, 1);
    // The handler is captured by value, since the button calls it long after plainButton has
    // returned.
    o->AddComponent<engine::Button>()->onClick.push_back([onClick](engine::Button&) { onClick(); });
    label(o, name + " Text", caption, 18, {}, 2);
    return o;
}

engine::Object* panel(engine::Object* parent, const std::string& name, float w, float h, int depth) {
    engine::Object* o = child(parent, name);
    sprite(o, "White", w, h, kPanel, depth);
    return o;
}

// A box that holds the screen until it is answered: an opaque plate over a dimmed screen that takes the
// presses meant for the battle behind it.
engine::Object* modal(engine::Object* parent, const std::string& name, float w, float h, int depth) {
    engine::Object* o = child(parent, name);
    // The dim is centred on the box and oversized so that it covers the screen at any usual shape:
    // on a canvas 768 high, 4000 units reach an aspect ratio of about 5.2.
    engine::Sprite* dim = sprite(child(o, name + "Dim"), "White", 4000, 2000, {0, 0, 0, 0.55f}, depth - 1);
    dim->receivesInput = true;
    engine::Color plate = kPanel;
    plate.a = 1;
    sprite(o, "White", w, h, plate, depth);
    // Shown by the refresh while its popup is up; until then its dim must take no press.
    o->SetActive(false);
    return o;
}

}  // namespace

// Anchored pieces have no final place when this returns; they get it from Arrange.
// FitScreenDensity has to come after the builders, because it walks anchors_ and compares against
// the widgets they stored, and it should run once per layout, since it multiplies scales and
// offsets in place.
HudLayout* HudLayout::Build(engine::Object& hudObject) {
    engine::Object* root = child(&hudObject, "HUD Canvas");
    root->AddComponent<engine::UiRoot>()->manualHeight = kCanvasHeight;
    auto* layout = root->AddComponent<HudLayout>();
    layout->canvas = root;
    layout->buildTopLeft(*root);
    layout->buildTopRight(*root);
    layout->buildBottom(*root);
    layout->buildPortraitSide(*root);
    layout->buildDoorPanel(*root);
    layout->buildPopups(*root);
    layout->FitScreenDensity(engine::Screen::width(), engine::Screen::dpi());
    // The hover tooltip that names the order options, over everything but the popups' dimming.
    PCTooltip::Build(*root, kPopupDepth - 10);
    return layout;
}

// The corner is given in half canvases from the centre: {-1, 1} is top left, {0, -1} bottom
// middle. The offset is in canvas units from there. Only the record is made here; Arrange sets the
// position. The object is returned so that the call can wrap its creation.
engine::Object* HudLayout::anchored(engine::Object* object, engine::Vector2 corner, engine::Vector2 offset) {
    anchors_.push_back({object, corner, offset});
    return object;
}

void HudLayout::buildTopLeft(engine::Object& root) {
    // The offsets are centres, so they follow from the widths: QUIT spans 10 to 120 from the left
    // edge, OPTIONS 130 to 240, the camera switch 250 to 360 and the silver plate 372 to 548.
    // Widening one means moving those to its right.
    quitButton = anchored(button(&root, "QuitButton", "QUIT", 110, 44), {-1, 1}, {65, -32});
    quitButtonText = quitButton->GetComponent<Hud_TacOverlayButton>()->label;
    optionsButton = anchored(plainButton(&root, "OptionsButton", "OPTIONS", 110, 44,
                                         [] {
                                             // Looked up at the press, not at build time, and
                                             // ignored while the options menu is already up, so a
                                             // second press neither clicks nor opens it again.
                                             Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
                                             if (!hud || hud->isOptionsMenuUp) return;
                                             Hud_TacOverlay::playButtonSound();
                                             hud->optionsMenuActivate();
                                         }),
                             {-1, 1}, {185, -32});
    cameraButton = anchored(child(&root, "CameraButtonHolder"), {-1, 1}, {305, -32});
    // The holder carries the anchor and the button hangs inside it. ISO and TOP share one spot,
    // and their objects are kept separately so that each can be shown or hidden on its own.
    engine::Object* view = button(cameraButton.get(), "IsoSwitchButton", "", 110, 44);
    isoBox = label(view, "IsoBox", "ISO", 18)->gameObject();
    topDownBox = label(view, "TopDownBox", "TOP", 18)->gameObject();
    // The silver and the stars, each behind its icon, on a plate of their own so that a light wall behind
    // them does not swallow the figures.
    xpGoldSilver = anchored(child(&root, "XpGoldSilver"), {-1, 1}, {460, -32});
    sprite(xpGoldSilver.get(), "White", 176, 44, kPanel);
    sprite(child(xpGoldSilver.get(), "SilverIcon", {-70, 0}), "IconSilver", 26, 26, engine::Color::white(),
           1);
    amountSilverText = label(xpGoldSilver.get(), "AmountSilverText", "0", 18, {-52, 0});
    sprite(child(xpGoldSilver.get(), "StarsIcon", {22, 0}), "IconStar", 26, 26, engine::Color::white(), 1);
    amountStarsText = label(xpGoldSilver.get(), "AmountStarsText", "0", 18, {40, 0});
    // With the pivot at the left middle, a figure keeps its start and grows to the right. The
    // icons end at -57 and 35, and the figures start five units after them, at -52 and 40.
    for (engine::Label* figure : {amountSilverText.get(), amountStarsText.get()}) {
        figure->alignment = engine::UiTextAlignment::Left;
        figure->pivot = {0, 0.5f};
    }
    amountSilverText->color = engine::Color{0.85f, 0.87f, 0.9f, 1};
    amountStarsText->color = kOrange;

    // A row below the corner buttons, so that it clears them and the replay buttons on a 4:3 screen.
    commandPanel =
        label(anchored(child(&root, "CommandPanelHolder"), {0, 1}, {0, -84}), "CommandPanel", "", 20);
    // The anchor is on the holder, not on this label; FitScreenDensity reaches the record through
    // the label's parent, so the label must stay a direct child of its holder.
    commandPanel->overflow = engine::Label::Overflow::ClampContent;
    commandPanel->width = 480;
    commandPanel->height = 30;
    // Below it, the soldiers whose order could not be carried out this turn.
    orderFailedText =
        label(anchored(child(&root, "OrderFailedHolder"), {0, 1}, {0, -112}), "OrderFailedText", "", 18);
    orderFailedText->overflow = engine::Label::Overflow::ClampContent;
    orderFailedText->width = 640;
    orderFailedText->height = 26;
    orderFailedText->color = kOrange;
    // Placed relative to the canvas centre without an anchor, so a change of width does not touch
    // it.
    nextTurnIndicator = label(child(&root, "NextTurnIndicatorHolder", {0, 120}), "NextTurnIndicator", "", 34);
    // Under the turn's caption, for the frame in which the turn is worked out.
    preCalculating =
        label(child(&root, "PreCalculatingHolder", {0, 70}), "PreCalculating", "CALCULATING", 26);
    preCalculating->color = kOrange;
}

void HudLayout::buildTopRight(engine::Object& root) {
    timeRemainingStuff = anchored(child(&root, "TimeRemaining"), {1, 1}, {-110, -32});
    sprite(timeRemainingStuff.get(), "White", 180, 44, kPanel);
    const char* names[5] = {"TimeMinutes", "Colon1", "TimeSeconds", "Colon2", "TimeCentisecs"};
    // Even slots hold digits and odd ones colons. The centres run -64, -32, 0, 32, 64 on a plate
    // reaching from -90 to 90, so minutes, seconds and centiseconds are at indices 0, 2 and 4.
    for (int i = 0; i < 5; ++i)
        timeTexts[size_t(i)] =
            label(timeRemainingStuff.get(), names[i], i % 2 ? ":" : "00", 26, {-64 + 32.f * i, 0});
    // Right edges line up 20 units in from the screen's edge, as the timer's does: -95 plus half
    // of 150 is -20. REC ends at -185, 15 units left of REPLAY's left edge at -170.
    replayButton = anchored(button(&root, "ReplayButton", "REPLAY", 150, 44), {1, 1}, {-95, -88});
    replayButtonRec = anchored(button(&root, "ReplayRecordButton", "REC", 70, 44), {1, 1}, {-220, -88});
    replayUpload = anchored(button(&root, "ReplayUpload", "UPLOAD", 110, 44), {1, 1}, {-95, -140});
}

void HudLayout::buildBottom(engine::Object& root) {
    // Spans 10 to 210 units from the right edge, and UNDO 220 to 320. The caption is a separate
    // label at depth 3, over the plate at depth 1.
    zedezuButton = anchored(button(&root, "ZedezuButton", "", 200, 64), {1, -1}, {-110, 46});
    zedezuButtonBackground = zedezuButton->GetComponent<engine::Sprite>();
    zedezuButtonText = label(zedezuButton.get(), "ZedezuButtonText", "", 26, {}, 3);
    undoButton = anchored(button(&root, "UndoButton", "UNDO", 100, 64), {1, -1}, {-270, 46});
    // Below every other widget, as the level they stand over.
    doorButtonsOverLevel = child(&root, "DoorButtonsOverLevel");
}

// Does nothing when the count is unchanged, so repeated calls cost little; a new count replaces
// the whole set. It needs the parents made by buildBottom and buildDoorPanel, and returns without
// recording the count if either is gone, so a later call can still build.
void HudLayout::BuildDoorButtons(int doors) {
    if (!doorButtonsOverLevel || !doorPanel || builtDoors_ == doors) return;
    builtDoors_ = doors;
    // Only the holders, the circles and the next button are destroyed by name; plates, letters and
    // joining bars hang beneath them. The references are tested because an object may already be
    // gone.
    for (const engine::Ref<engine::Object>& o : doorButtonHolders)
        if (o) engine::Object::Destroy(o.get());
    for (const engine::Ref<engine::Sprite>& circle : doorRowCircles)
        if (circle) engine::Object::Destroy(circle->gameObject());
    if (nextDoorButton) engine::Object::Destroy(nextDoorButton.get());
    // Emptied together, since an index in each of these lists is the door's number.
    doorButtonHolders.clear();
    doorButtonLetters.clear();
    doorRowCircles.clear();
    doorRowLetters.clear();
    for (int d = 0; d < doors; ++d) {
        const std::string id = "DoorButton," + std::to_string(d);
        // Over the level: a light door plate carrying the letter, its holder placed each frame.
        engine::Object* holder = child(doorButtonsOverLevel.get(), "Door " + std::to_string(d));
        engine::Object* plate = child(holder, id);
        sprite(plate, "DoorPlate", 46, 58, engine::Color::white(), 1);
        plate->AddComponent<engine::Button>();
        plate->AddComponent<Hud_TacOverlayButton>();
        doorButtonHolders.push_back(holder);
        doorButtonLetters.push_back(label(plate, id + " Letter", "", 30, {0, -2}, 2));
        // On the panel: a circle with the letter, joined to the next one.
        const float x = (float(d) - 0.5f * float(doors - 1)) * kDoorRowStep;
        // Centred on the panel: with four doors, x is -1.5, -0.5, 0.5 and 1.5 steps, and a single
        // door lands at 0. The circle carries the same id as the plate over the level, so a press
        // on either sends the same message.
        engine::Object* circle = child(doorPanel.get(), id, {x, kDoorRowY});
        doorRowCircles.push_back(sprite(circle, "DoorLetterCircle", 52, 52, {0, 0, 0, 0.4f}, 22));
        circle->AddComponent<engine::Button>();
        circle->AddComponent<Hud_TacOverlayButton>();
        doorRowLetters.push_back(label(circle, id + " Letter", "", 26, {}, 23));
        // The bar fills the gap between two circles 52 wide: centred half a step along, a step
        // minus 52 long, and one depth lower than the circles. The last door has no neighbour and
        // gets none.
        if (d + 1 < doors)
            sprite(child(circle, id + " Extension", {0.5f * kDoorRowStep, 0}), "White", kDoorRowStep - 52, 4,
                   {0, 0, 0, 0.4f}, 21);
    }
    // One step and 4 units past the last circle: with four doors the last is at 1.5 steps and this
    // at 2.5 steps plus 4.
    nextDoorButton = button(doorPanel.get(), "NextDoorButton", "NEXT", 80, 40,
                            {(0.5f * float(doors - 1) + 1) * kDoorRowStep + 4, kDoorRowY}, 22);
}

// Needs a battle with an active camera and a level, and a screen with a size. Without them it
// returns early and the buttons keep their last place and state.
void HudLayout::followDoors(const Hud_TacOverlay& hud) {
    const GameManager* battle = hud.gameManager.get();
    const GameCamera* gameCamera = battle ? battle->gameCamera.get() : nullptr;
    const engine::Camera* eye = gameCamera ? gameCamera->ActiveCamera() : nullptr;
    const LevelManager* level = battle ? battle->levelManager.get() : nullptr;
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    if (!eye || !level || w <= 0 || h <= 0) return;
    // Screen pixels to the canvas, whose height is 768 and whose width keeps the screen's shape.
    const float canvasWidth = std::round(w / h * kCanvasHeight);
    // Bounded by both lists, because the buttons may have been built for a different count than
    // the level has insertion points.
    for (size_t d = 0; d < doorButtonHolders.size() && d < level->insertionPoints.size(); ++d) {
        engine::Object* holder = doorButtonHolders[d].get();
        const std::optional<engine::Vector3>& at = level->insertionPoints[d].doorIconDrawPoint;
        // A door without a draw point leaves its holder as it stands, neither moved nor hidden.
        if (!holder || !at) continue;
        const engine::Vector3 s = eye->WorldToScreenPoint(*at);
        // A door behind the camera has no place on the screen.
        if (holder->activeSelf() != (s.z > 0)) holder->SetActive(s.z > 0);
        // Moves the origin from the screen's corner to its centre, then scales pixels to canvas
        // units. On a 1920 by 1080 screen the canvas is 1365 wide, so pixel (1440, 810) becomes
        // (341.25, 192).
        holder->transform().setLocalPosition(
            {(s.x - w / 2) * (canvasWidth / w), (s.y - h / 2) * (kCanvasHeight / h), 50});
    }
}

void HudLayout::buildDoorPanel(engine::Object& root) {
    // The centre is 176 above the bottom edge and the panel is 170 high, so it spans 91 to 261.
    // The children's positions are relative to its centre and follow when FitScreenDensity raises
    // it.
    doorPanel = anchored(panel(&root, "DoorPanel", 520, 170, 20), {0, -1}, {0, 176});
    doorTitle = label(doorPanel.get(), "DoorTitle", "", 22, {0, 62}, 21);
    doorMethodHeader = label(doorPanel.get(), "DoorMethodHeader", "", 18, {0, 32}, 21);
    doorMethodHeader->color = kOrange;
    doorMethodDesc = label(doorPanel.get(), "DoorMethodDesc", "", 14, {0, 6}, 21);
    doorMethodDesc->overflow = engine::Label::Overflow::ClampContent;
    doorMethodDesc->width = 500;
    doorMethodDesc->height = 20;
    const char* ids[4] = {"ZedezuOpenButton", "PickOpenButton", "RegularOpenButton", "ShotgunOpenButton"};
    const char* captions[4] = {"CHARGE", "PICK", "OPEN", "SHOTGUN"};
    // The centres are -186, -62, 62 and 186. Each border is 122 by 54 behind a button of 116 by
    // 48, which leaves a rim of 3 units, and neighbouring borders are 2 apart. The same index
    // serves border, button and cross.
    for (size_t i = 0; i < 4; ++i) {
        const engine::Vector2 at{-186 + 124.f * float(i), -48};
        entryBorders[i] = sprite(child(doorPanel.get(), std::string(ids[i]) + " Border", at), "White", 122,
                                 54, engine::Color{0.5f, 0.5f, 0.5f, 1}, 21);
        entryButtons[i] = button(doorPanel.get(), ids[i], captions[i], 116, 48, at, 22);
        // At depth 24 the cross lies over the caption at 23. Its object is what is stored, so that
        // the whole cross can be switched on and off.
        entryXOuts[i] =
            label(entryButtons[i].get(), std::string(ids[i]) + " XOut", "X", 34, {}, 24)->gameObject();
        entryXOuts[i]->GetComponent<engine::Label>()->color = engine::Color{0.9f, 0.2f, 0.15f, 1};
    }
    // Shares the title's row at y 62 and spans x 95 to 245, inside the panel's right edge at 260.
    altZedezuButton = button(doorPanel.get(), "ZedezuButtonPC", "", 150, 36, {170, 62}, 21);
    altZedezuBackground = altZedezuButton->GetComponent<engine::Sprite>();
    altZedezuText = label(altZedezuButton.get(), "AltZedezuText", "", 14, {}, 23);
    // The faces stand above the panel's row of door letters, centred over it (the breach order's slots run
    // from x -385 to -40).
    breachRow.build(*doorPanel, 212.5f, 335, 21);
}

void HudLayout::buildPortraitSide(engine::Object& root) {
    // One parent for everything beside the portraits: Arrange scales it by the same factor as the
    // portrait bar's own column, so the rows of both shrink together.
    engine::Object* side = anchored(child(&root, "PortraitSide"), {-1, 0}, {kPortraitColumnWidth, 0});
    portraitSide_ = side;
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        const float y = kPortraitRows[i];
        // The door letter and state caption sit just beside the portrait, the camera icon further out.
        doorLetters[i] = label(side, "SoldierDoorLetter," + n, "", 30, {22, y + 20});
        doorLetters[i]->color = kOrange;
        xTexts[i] = label(side, "SoldierXTextHud," + n, "", 14, {40, y - 14});
        // In the same place as the door letter, so the two would cover each other if shown
        // together.
        xOuts[i] = label(side, "SoldierXOutHud," + n, "X", 30, {22, y + 20})->gameObject();
        xOuts[i]->GetComponent<engine::Label>()->color = engine::Color{0.9f, 0.2f, 0.15f, 1};
        // White, so that the icon reads even dimmed to 0.3.
        tpCameraIcons[i] = button(side, "ThirdPersonCamButton," + n, "CAM", 56, 40, {40, y + 20});
        tpCameraIcons[i]->GetComponent<engine::Sprite>()->color = engine::Color::white();
        tpCameraIcons[i]->GetComponent<Hud_TacOverlayButton>()->label->color =
            engine::Color{0.1f, 0.1f, 0.1f, 1};
    }
}

void HudLayout::buildPopups(engine::Object& root) {
    // Starts fully transparent and switched off. Depth 80 keeps it over the ordinary HUD and under
    // the tooltip and popups.
    whiteFlash = sprite(child(&root, "WhiteFlash"), "White", 4000, 2000, {1, 1, 1, 0}, kPopupDepth - 20);
    whiteFlash->gameObject()->SetActive(false);
    quitPopup = modal(&root, "QuitPopup", 460, 220, kPopupDepth);
    questionText = label(quitPopup.get(), "QuestionText", "", 22, {0, 50}, kPopupDepth + 1);
    // Only the width is set, as the height follows the text; 420 leaves a margin of 20 on each
    // side of the box.
    questionText->overflow = engine::Label::Overflow::ResizeHeight;
    questionText->width = 420;
    yesDescription = button(quitPopup.get(), "QuitYesButton", "YES", 200, 56, {-110, -60}, kPopupDepth + 1)
                         ->GetComponent<Hud_TacOverlayButton>()
                         ->label;
    noDescription = button(quitPopup.get(), "QuitNoButton", "NO", 200, 56, {110, -60}, kPopupDepth + 1)
                        ->GetComponent<Hud_TacOverlayButton>()
                        ->label;

    // The three buttons are 48 high and 60 apart, which leaves 12 between them; another row would
    // need a taller plate, since the last one already ends at -109 of -130.
    optionsPopup = modal(&root, "OptionsPopup", 360, 260, kPopupDepth);
    label(optionsPopup.get(), "OptionsTitle", "OPTIONS", 24, {0, 95}, kPopupDepth + 1);
    button(optionsPopup.get(), "ResumeGameButton", "RESUME", 300, 48, {0, 35}, kPopupDepth + 1);
    button(optionsPopup.get(), "ReturnToMainMenuButton", "MAIN MENU", 300, 48, {0, -25}, kPopupDepth + 1);
    // The exit button is the options menu's to hide: a phone has no desktop to go back to.
    engine::Object* exit =
        button(optionsPopup.get(), "ExitToDesktopButton", "EXIT", 300, 48, {0, -85}, kPopupDepth + 1);
    optionsPopup->AddComponent<InGameOptionsMenu>()->exitButton = exit;

    genericPopup = modal(&root, "GenericPopup", 620, 300, kPopupDepth);
    genericTitle = label(genericPopup.get(), "GenericPopupTitle", "", 24, {0, 115}, kPopupDepth + 1);
    genericDescription =
        label(genericPopup.get(), "GenericPopupDescription", "", 17, {0, 20}, kPopupDepth + 1);
    // OK spans x -80 to 80 and overlaps both Yes (-180 to -20) and No (20 to 180), so a popup can
    // show either OK or the pair, not all three.
    genericOkButton = button(genericPopup.get(), "OkButton", "OK", 160, 52, {0, -105}, kPopupDepth + 1);
    genericYesButton =
        button(genericPopup.get(), "GenericPopupYes", "", 160, 52, {-100, -105}, kPopupDepth + 1);
    genericNoButton = button(genericPopup.get(), "GenericPopupNo", "", 160, 52, {100, -105}, kPopupDepth + 1);
    genericYesText = genericYesButton->GetComponent<Hud_TacOverlayButton>()->label;
    genericNoText = genericNoButton->GetComponent<Hud_TacOverlayButton>()->label;

    // A plain panel, not a modal: it has no dim behind it, so the battle stays playable around it.
    // It is switched off here because panel() leaves its object active.
    tutorialMessageBox = anchored(panel(&root, kTutorialMessageBox, 620, 96, 20), {0, 1}, {0, -170});
    tutorialMessageText = label(tutorialMessageBox.get(), "TutorialMessageText", "", 18, {}, 21);
    tutorialMessageText->overflow = engine::Label::Overflow::ResizeHeight;
    tutorialMessageText->width = 590;
    tutorialMessageText->height = 84;
    tutorialMessageBox->SetActive(false);

    missionCompleteHolder = child(&root, "MissionCompleteTextHolder", {0, 150});
    missionCompleteText =
        label(missionCompleteHolder.get(), "MissionCompleteText", "", 48, {}, kPopupDepth - 2);
    missionCompleteText->color = kOrange;
    // Registered before any burst exists, so that an "Init" sent by name finds its handler.
    // Repeated calls register only once.
    EndBurst::RegisterMessages();
    for (int i = 0; i < 4; ++i) {
        // Four places centred under the caption, at x -108, -36, 36 and 108. The stars are 52
        // wide, so 20 units separate them.
        const engine::Vector2 at{(float(i) - 1.5f) * 72, -78};
        // The names come from ActionCamera's own functions, so both sides agree on them. Burst and
        // star share a position, the burst one depth lower, and both start switched off.
        engine::Object* burst = child(missionCompleteHolder.get(), ActionCamera::BurstName(i), at);
        sprite(burst, "White", 76, 76, {1, 0.85f, 0.4f, 0.45f}, kPopupDepth - 4);
        burst->AddComponent<EndBurst>();
        burst->SetActive(false);
        endBursts[size_t(i)] = burst;
        engine::Object* star = child(missionCompleteHolder.get(), ActionCamera::StarName(i), at);
        sprite(star, "White", 52, 52, kOrange, kPopupDepth - 3);
        star->SetActive(false);
        endStars[size_t(i)] = star;
    }
    // Built with panel(), so unlike the modal boxes it brings no dim and is not switched off here.
    prePostActionPopup = panel(&root, "PrePostActionPopup", 460, 160, kPopupDepth - 10);
    prePostActionPopup->transform().setLocalPosition({0, -15, 0});
    // The report's line above the button: the training's end writes its closing words there.
    engine::Label* report = label(prePostActionPopup.get(), kReportText, "", 18, {0, 43}, kPopupDepth - 9);
    report->overflow = engine::Label::Overflow::ResizeHeight;
    report->width = 430;
    report->height = 50;
    button(prePostActionPopup.get(), "PrePoport", "CONTINUE", 240, 60, {0, -25}, kPopupDepth - 9);
}

// Positions and scales are worked out afresh from the stored records, never added to the present
// ones, so running this repeatedly does not make anything drift.
void HudLayout::Arrange(float width) {
    arrangedWidth_ = width;
    // The panels on the HUD's object keep to their own edges.
    if (engine::Object* hud = gameObject()->parent()) {
        if (auto* bar = hud->GetComponent<SoldierPortraitBar>()) {
            // The bar lays itself out first and its column is scaled afterwards.
            bar->layout(width);
            if (engine::Object* column = bar->root.get())
                column->transform().setLocalScale(engine::Vector3::one() * portraitScale_);
        }
        if (auto* panel = hud->GetComponent<ChoicePanel>()) panel->layout(width);
        if (auto* info = hud->GetComponent<CharacterInfoBar>()) info->layout(width);
    }
    if (engine::Object* side = portraitSide_.get())
        side->transform().setLocalScale(engine::Vector3::one() * portraitScale_);
    for (const Anchored& a : anchors_) {
        if (!a.object) continue;
        // On a canvas 1024 by 768, the quit button with corner {-1, 1} and offset {65, -32} goes
        // to (-512 + 65, 384 - 32), which is (-447, 352).
        a.object->transform().setLocalPosition(
            {a.corner.x * width * 0.5f + a.offset.x, a.corner.y * kCanvasHeight * 0.5f + a.offset.y, 0});
    }
}

void HudLayout::FitScreenDensity(int screenWidth, float dpi) {
    if (screenWidth == kRetinaWidth || dpi < kDenseDpi) return;
    // These are compared with the anchored objects themselves, hence the camera button's holder
    // here and the labels' parents below. A null entry is harmless, because null objects are
    // skipped before the search.
    const std::vector<engine::Object*> toEmbiggen{quitButton.get(), optionsButton.get(), cameraButton.get(),
                                                  undoButton.get(), zedezuButton.get()};
    const std::vector<engine::Object*> toPushDown{
        commandPanel ? commandPanel->gameObject()->parent() : nullptr,
        orderFailedText ? orderFailedText->gameObject()->parent() : nullptr};
    for (Anchored& a : anchors_) {
        engine::Object* o = a.object.get();
        if (!o) continue;
        if (std::find(toEmbiggen.begin(), toEmbiggen.end(), o) != toEmbiggen.end()) {
            // Scale and offset grow by the same factor, so the distances to the corner and the
            // gaps between neighbours grow with the buttons and none run into each other.
            o->transform().setLocalScale(o->transform().localScale() * kDenseScale);
            a.offset = a.offset * kDenseScale;
        } else if (o == xpGoldSilver.get()) {
            // The plate keeps its size but moves outward, out of the way of the enlarged buttons
            // to its left.
            a.offset = a.offset * kDenseScale;
        } else if (std::find(toPushDown.begin(), toPushDown.end(), o) != toPushDown.end()) {
            a.offset.y -= kDensePushDown;
        } else if (o == doorPanel.get()) {
            // Over the larger breach button, which a 4:3 screen brings under the panel's right end.
            a.offset.y += kDensePanelRise;
        }
    }
    // The portrait column a little smaller, so that its top box clears the larger corner buttons.
    portraitScale_ = kDensePortraitScale;
    // No canvas has this width, so the next LateUpdate sees a difference and arranges everything
    // with the changed offsets.
    arrangedWidth_ = -1;
}

void HudLayout::LateUpdate() {
    const engine::UiRoot* root = canvas ? canvas->GetComponent<engine::UiRoot>() : nullptr;
    // An exact comparison is enough, since Arrange stores the very value it was given; frames with
    // an unchanged width do no work.
    if (root && root->canvasWidth() != arrangedWidth_) Arrange(root->canvasWidth());
}

// Lists buttons with their screen rectangles under their object names, which are the ids they send
// for HUD buttons. A name can occur twice: a door's plate and its circle share one.
std::vector<HudLayout::ButtonRect> HudLayout::ShownButtons(engine::Object& root) {
    std::vector<ButtonRect> out;
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>()) {
        engine::Widget* w = b->gameObject()->GetComponent<engine::Widget>();
        // A button without a widget, with a disabled one, or with one that yields no corners has
        // no rectangle to report and is left out.
        if (!w || !w->enabled()) continue;
        std::optional<std::array<engine::Vector2, 4>> corners = w->ScreenCorners();
        if (!corners) continue;
        // Starting from the first corner and widening over all four gives the upright bounding box
        // whatever the corners' order: (10, 20), (10, 60), (120, 60), (120, 20) yields 10, 20,
        // 120, 60.
        float x0 = (*corners)[0].x, y0 = (*corners)[0].y, x1 = x0, y1 = y0;
        for (const engine::Vector2& c : *corners) {
            x0 = std::min(x0, c.x);
            y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x);
            y1 = std::max(y1, c.y);
        }
        out.push_back({b->gameObject()->name(), engine::UiRect{x0, y0, x1, y1}});
    }
    return out;
}
