/*
 * Builds the legacy menu's scene in code: cameras, controller, sidebar, submenus and overlays. The
 * builders share the UI root and the controller, so both are made before the first builder runs. A
 * submenu is built hidden and filed in the controller's two tables under its menu code. Buttons
 * report by message with their object name as the argument, so the names given here have to match
 * what the receiving screens compare. Component types and operations are registered in a step
 * separate from building.
 */
#include "menus/legacy/LegacyMenuLayout.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/DragContents.h"
#include "engine/ui/DraggablePanel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "menus/DebugSoldiers.h"
#include "menus/legacy/Back.h"
#include "menus/legacy/CampaignProgression.h"
#include "menus/legacy/ChangeSoldierName.h"
#include "menus/legacy/DragDropContainer.h"
#include "menus/legacy/Hud_GenericButton.h"
#include "menus/legacy/Hud_GenericCarousel.h"
#include "menus/legacy/Hud_GenericCheckbox.h"
#include "menus/legacy/Hud_MainMenuButton.h"
#include "menus/legacy/Hud_SpriteFade.h"
#include "menus/legacy/Hud_VerticalCarousel.h"
#include "menus/legacy/LegacyMenuScene.h"
#include "menus/legacy/MainMenu_3DCamera.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/legacy/MainMenu_DisableItemButton.h"
#include "menus/legacy/MainMenu_GunStatsBox.h"
#include "menus/legacy/MainMenu_ItemEquip.h"
#include "menus/legacy/MainMenu_LoadStart.h"
#include "menus/legacy/MainMenu_MapGroup.h"
#include "menus/legacy/MainMenu_MarketplaceButton.h"
#include "menus/legacy/MainMenu_SquadGroup.h"
#include "menus/legacy/MainMenu_TapToStart.h"
#include "menus/legacy/MainMenu_TeamCreate.h"
#include "menus/legacy/MainMenu_UpgradeEquip.h"
#include "menus/legacy/MainMenu_WeaponMain.h"
#include "menus/legacy/MenuBackgroundScroll.h"
#include "menus/legacy/MenuController.h"
#include "menus/legacy/MenuInventoryItem.h"
#include "menus/legacy/RepositionSlider.h"
#include "menus/legacy/RoomSelect.h"
#include "menus/legacy/RoomSelectMap.h"
#include "menus/touch/UIPanelAlpha.h"
#include "shell/LocStrings.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using engine::Vector3;
using ShellSceneKit::Hex;

namespace {
// Light text, secondary text, accent, button plate and large panel, in this order; colours used in
// one place are written there instead.
const engine::Color kInk = Hex("#e8ecf1");
const engine::Color kDim = Hex("#8fa3b8");
const engine::Color kAmber = Hex("#e0a040");
const engine::Color kPlate = Hex("#2c3a4a");
const engine::Color kPanel = Hex("#17202b");
}  // namespace

engine::Label* LegacyMenuLayout::AddText(Object* parent, const std::string& name, const std::string& text,
                                         int size, Vector3 at, engine::Color color) {
    engine::Label* label = ShellSceneKit::AddLabel(parent, name, text, size, color, at);
    // Text lies over the plates and marks, which mostly stay at depth 4 or below. A label over a
    // higher plate must be raised by its builder, as the locked message is.
    label->depth = 5;
    return label;
}

engine::Sprite* LegacyMenuLayout::AddPlate(Object* parent, const std::string& name, float width, float height,
                                           Vector3 at, engine::Color color) {
    // Plates share the one "White" sprite, so size and tint are what tell them apart.
    return ShellSceneKit::AddSprite(parent, name, "White", width, height, color, at);
}

// Puts plate, toolkit button, message sender and caption on one object. `name` is more than a
// label for the scene tree: it is the argument `answers` receives, so "ConfirmNameChange", for
// one, can't be renamed here alone.
engine::Button* LegacyMenuLayout::AddButton(Object* parent, const std::string& name,
                                            const std::string& caption, Vector3 at, float width, float height,
                                            Object* answers) {
    engine::Sprite* plate = AddPlate(parent, name, width, height, at, kPlate);
    plate->depth = 2;
    Object* o = plate->gameObject();
    auto* button = o->AddComponent<engine::Button>();
    o->AddComponent<Hud_GenericButton>()->sendMessageTo = answers;
    engine::Label* label = AddText(o, "Caption", "", 26, {0, 0, 0}, kInk);
    // Made once its widgets are there: it collects them.
    auto* look = o->AddComponent<Hud_MainMenuButton>();
    // The label has to be set before the caption: SetLabel does nothing without one.
    look->label = label;
    look->SetLabel(caption);
    return button;
}

// Makes a submenu's object with its panel, fader and script of type T, then files it under `code`.
// T needs the submenu fields set here and must convert to the script table's element type. The
// tables have to be sized beforehand and `code` must lie below kMenuCodes, because the entries are
// written by index.
template <class T>
T* LegacyMenuLayout::AddSubmenu(int code, const std::string& name, float sidebarX, bool clamps, bool opaque) {
    Object* o = ShellSceneKit::AddChild(ui_, name, {kContentX, 0, 0});
    auto* panel = o->AddComponent<engine::Panel>();
    // Panel and fader start from the same value, 0, so the screen is invisible until its alpha is
    // raised.
    panel->alpha = 0;
    // Widgets draw over the 3D view: a screen that must hide the soldier viewport has a backdrop.
    if (opaque) AddPlate(o, "Backdrop", 1200, 768, {0, 0, 0}, Hex("#111922"))->depth = -1;
    auto* fader = o->AddComponent<UIPanelAlpha>();
    fader->alpha = 0;
    T* submenu = o->AddComponent<T>();
    submenu->sidebarPosition = {sidebarX, 0, 0};
    submenu->requiresPanelClamps = clamps;
    submenu->panels.push_back(fader);
    // Builders go on adding children to the returned submenu while its object is inactive; they
    // stay unseen until the object is switched on.
    o->SetActive(false);
    controller_->subMenus[size_t(code)] = o;
    controller_->subScripts[size_t(code)] = submenu;
    return submenu;
}

// Puts a model and its children on the one layer the squad camera draws and the screen camera
// leaves out. A model that misses this call would turn up in the wrong view. Null is ignored.
void LegacyMenuLayout::SetViewportLayer(Object* model) {
    if (model) model->SetLayerRecursively(kViewportLayer);
}

// Makes two kinds of entry: a component type under its name, and an operation that a type answers.
// Operations are entered per type, so several screens can each answer "ButtonPressed" with a
// method of their own.
void LegacyMenuLayout::RegisterScreens() {
    engine::ComponentRegistry::Register<MainMenu_SquadGroup>("MainMenu_SquadGroup");
    engine::ComponentRegistry::Register<MainMenu_TeamCreate>("MainMenu_TeamCreate");
    engine::ComponentRegistry::Register<MainMenu_3DCamera>("MainMenu_3DCamera");
    engine::ComponentRegistry::Register<ChangeSoldierName>("ChangeSoldierName");
    engine::Messages::Register<ChangeSoldierName>("ButtonPressed", &ChangeSoldierName::ButtonPressed);
    engine::ComponentRegistry::Register<Hud_SpriteFade>("Hud_SpriteFade");
    engine::ComponentRegistry::Register<Back>("Back");
    engine::ComponentRegistry::Register<MenuController>("MenuController");
    engine::ComponentRegistry::Register<MenuBackgroundScroll>("MenuBackgroundScroll");
    engine::ComponentRegistry::Register<RoomSelect>("RoomSelect");
    engine::ComponentRegistry::Register<RoomSelectMap>("RoomSelectMap");
    engine::Messages::Register<RoomSelect>("ButtonPressed", &RoomSelect::ButtonPressed);
    engine::Messages::Register<RoomSelectMap>("ButtonPressed", &RoomSelectMap::ButtonPressed);
    engine::ComponentRegistry::Register<MainMenu_WeaponMain>("MainMenu_WeaponMain");
    engine::ComponentRegistry::Register<MainMenu_UpgradeEquip>("MainMenu_UpgradeEquip");
    engine::ComponentRegistry::Register<MainMenu_GunStatsBox>("MainMenu_GunStatsBox");
    engine::ComponentRegistry::Register<MainMenu_MarketplaceButton>("MainMenu_MarketplaceButton");
    engine::Messages::Register<MainMenu_WeaponMain>("ButtonPressed", &MainMenu_WeaponMain::ButtonPressed);
    engine::Messages::Register<MainMenu_UpgradeEquip>("ButtonPressed", &MainMenu_UpgradeEquip::ButtonPressed);
    engine::Messages::Register<MainMenu_GunStatsBox>("AllowLiveUpdating",
                                                     &MainMenu_GunStatsBox::AllowLiveUpdating);
    engine::Messages::Register<MainMenu_UpgradeEquip>("deactivateButtons",
                                                      &MainMenu_UpgradeEquip::deactivateButtons);
    engine::Messages::Register<MainMenu_SquadGroup>("ButtonPressed", &MainMenu_SquadGroup::ButtonPressed);
    engine::Messages::Register<MainMenu_TeamCreate>("ButtonPressed", &MainMenu_TeamCreate::ButtonPressed);
    engine::ComponentRegistry::Register<MainMenu_TapToStart>("MainMenu_TapToStart");
    engine::ComponentRegistry::Register<MainMenu_MapGroup>("MainMenu_MapGroup");
    engine::ComponentRegistry::Register<MainMenu_LoadStart>("MainMenu_LoadStart");
    // This type registers itself because the click and hover handlers it enters are private.
    Hud_MainMenuButton::Register();
    engine::ComponentRegistry::Register<MainMenu_ItemEquip>("MainMenu_ItemEquip");
    engine::ComponentRegistry::Register<MainMenu_DisableItemButton>("MainMenu_DisableItemButton");
    engine::ComponentRegistry::Register<Hud_GenericCarousel>("Hud_GenericCarousel");
    engine::ComponentRegistry::Register<Hud_VerticalCarousel>("Hud_VerticalCarousel");
    engine::ComponentRegistry::Register<MenuInventoryItem>("MenuInventoryItem");
    engine::ComponentRegistry::Register<DragDropContainer>("DragDropContainer");
    engine::ComponentRegistry::Register<RepositionSlider>("RepositionSlider");
}

void LegacyMenuLayout::Build() {
    // Needed before the builders run: the class names in team creation are looked up while its
    // boxes are made.
    LocStrings::Init();
    Object* eye = ShellSceneKit::AddScreenCamera(Hex("#0d131a"));
    // Clears one bit of the screen camera's mask and keeps the rest, so models on the viewport
    // layer are drawn by the squad camera instead.
    eye->GetComponent<engine::Camera>()->cullingMask &= ~(1 << kViewportLayer);
    ui_ = ShellSceneKit::AddUiRoot();
    // The progression outlives the scene; a second one made by a later visit destroys itself.
    Object::Create("CampaignProgression")->AddComponent<CampaignProgression>();

    // The controller starts once everything it opens exists.
    Object* holder = Object::Create("MainMenu_Controller");
    holder->SetActive(false);
    controller_ = holder->AddComponent<MainMenu_Controller>();
    // Both tables get their full length now because AddSubmenu assigns by code. A code that no
    // builder fills keeps an empty entry.
    controller_->subMenus.resize(MainMenu_Controller::kMenuCodes);
    controller_->subScripts.resize(MainMenu_Controller::kMenuCodes);

    BuildSidebar();
    BuildTapToStart();
    BuildMap();
    BuildViewport();
    BuildSquad();
    BuildSoldierPage();
    BuildPlain(4, "FactionMenu", "FACTION");
    BuildTeamCreate();
    BuildLoad();
    BuildItemEquip();
    BuildWeapon();
    BuildPartList();
    BuildClamps();
    BuildRenameDialog();
    BuildRoomSelect();
    holder->SetActive(true);
}

void LegacyMenuLayout::BuildSidebar() {
    // The bar starts at its hidden place. Submenus carry a sidebarPosition with either this x or
    // kSidebarX, so the title and deploying screens go without the bar.
    Object* bar = ShellSceneKit::AddChild(ui_, "Sidebar", {kHiddenSidebarX, 0, 0});
    // Panel depths order the layers: sidebar 10, quick menu 11, clamps 20, deploying screen 30,
    // room select 35, rename dialog 40. A new overlay has to take a number that fits between the
    // layers it should cover and those that should cover it.
    bar->AddComponent<engine::Panel>()->depth = 10;
    controller_->sceneSidebar = bar;
    AddPlate(bar, "SidebarPlate", 200, 768, {}, kPanel);

    Object* quick = ShellSceneKit::AddChild(bar, "QuickMenu");
    quick->AddComponent<engine::Panel>()->depth = 11;
    auto* fader = quick->AddComponent<UIPanelAlpha>();
    // The quick menu uses the plain submenu type but has no menu code: the controller holds it in
    // a field and not in the tables.
    auto* submenu = quick->AddComponent<MainMenu_Submenu>();
    submenu->sidebarPosition = {kSidebarX, 0, 0};
    submenu->panels.push_back(fader);
    controller_->quickMenu = quick;

    Object* answers = controller_->gameObject();
    AddText(quick, "MenuTitle", "FIELD\nCOMMAND", 26, {0, 265, 0}, kAmber);
    // AddButton returns the toolkit button, while the controller keeps the look on the same
    // object, so that is fetched from it.
    controller_->missionButton = AddButton(quick, "Mission_Button", "MISSIONS", {0, 170, 0}, 170, 64, answers)
                                     ->gameObject()
                                     ->GetComponent<Hud_MainMenuButton>();
    controller_->squadButton = AddButton(quick, "Squad_Button", "SQUAD", {0, 90, 0}, 170, 64, answers)
                                   ->gameObject()
                                   ->GetComponent<Hud_MainMenuButton>();
    AddText(quick, "SilverCaption", "SILVER", 20, {0, -10, 0}, kDim);
    controller_->silVal = AddText(quick, "SilverValue", "0", 30, {0, -40, 0}, kInk);
    // The debug values' buttons show the values themselves.
    Object* stats = AddButton(quick, "DebugStatsButton", "", {0, -160, 0}, 170, 72, answers)->gameObject();
    // The button's own caption stays empty, and this label takes its place so that the controller
    // can hold it and change the text.
    controller_->debugStatsVal =
        AddText(stats, "DebugStatsValue", std::to_string(DebugSoldiers::currDebugStats) + "\nSTATS", 22,
                {0, 0, 0}, kDim);
    Object* mans = AddButton(quick, "DebugMansButton", "", {0, -250, 0}, 170, 72, answers)->gameObject();
    controller_->debugMansVal =
        AddText(mans, "DebugMansValue", DebugSoldiers::currDebugMans ? "SEALs\nFACT." : "JTF2\nFACT.", 22,
                {0, 0, 0}, kDim);
}

void LegacyMenuLayout::BuildClamps() {
    // The clamps move between fixed places of their own frame, scaled up to the canvas: apart they show a
    // band at the top edge (the bottom one is just off screen), together they close over the whole screen.
    constexpr float kClampScale = 3.45f;
    // The frame's offset cancels that of its children. In x, -103 * 3.45 + 355.35 is 0. In y the
    // top clamp's edge comes to 290 * 3.45 - 672.75 = 327.75, and the bottom one's to 79 * 3.45 -
    // 672.75 = -400.2, just below the lower edge of a 768-unit canvas at -384.
    Object* frame = ShellSceneKit::AddChild(ui_, "Clamps", {103 * kClampScale, -195 * kClampScale, 0});
    frame->transform().setLocalScale({kClampScale, kClampScale, 1});
    frame->AddComponent<engine::Panel>()->depth = 20;
    Object* top = ShellSceneKit::AddChild(frame, "TopPanel", {-103, 290, -384.0252f});
    // The plate is 130 high and shifted up by 65, so the clamp's origin is its inner edge; the
    // bottom clamp mirrors this. Scaled, a plate covers 448.5 units, more than half the canvas
    // height, which lets the two close without a gap at the outer edges.
    AddPlate(top, "TopPlate", 480, 130, {0, 65, 0}, kPanel);
    AddPlate(top, "TopEdge", 480, 1.5f, {0, 0.75f, 0}, kAmber);
    Object* bottom = ShellSceneKit::AddChild(frame, "BottomPanel", {-103, 79, -384.0252f});
    AddPlate(bottom, "BottomPlate", 480, 130, {0, -65, 0}, kPanel);
    AddPlate(bottom, "BottomEdge", 480, 1.5f, {0, -0.75f, 0}, kAmber);
    controller_->topPanel = top;
    controller_->bottomPanel = bottom;
}

void LegacyMenuLayout::BuildTapToStart() {
    auto* tap = AddSubmenu<MainMenu_TapToStart>(0, "TapToStart", kHiddenSidebarX, false);
    tap->mainScript = controller_;
    Object* o = tap->gameObject();
    // Undoes the content offset AddSubmenu gives, because this screen spans the whole canvas
    // instead of standing beside the sidebar.
    o->transform().setLocalPosition({0, 0, 0});
    // A faint backdrop that slowly grows behind the title.
    Object* backdrop = ShellSceneKit::AddChild(o, "TapBackground");
    // The plate below is 1 by 1, so this scale is its size in canvas units and growing the scale
    // grows the backdrop about its centre. Its depth of 0 keeps it over the submenu's own backdrop
    // at -1.
    backdrop->transform().setLocalScale({1400, 760, 1});
    AddPlate(backdrop, "TapBackgroundPlate", 1, 1, {}, Hex("#16202b"))->depth = 0;
    backdrop->AddComponent<MenuBackgroundScroll>();
    AddText(o, "Title", "STACKUP", 150, {0, 90, 0}, kInk)->font = "DejaVuSans-Bold";
    AddText(o, "Subtitle", "FIELD COMMAND", 40, {0, -10, 0}, kAmber);
    // The logo's stripe fades in when the screen starts.
    engine::Sprite* stripe = AddPlate(o, "LogoStripe", 760, 8, {0, 30, 0}, kAmber);
    stripe->depth = 4;
    // The fade starts from whatever alpha the sprite has, so the stripe must be invisible
    // beforehand.
    stripe->setAlpha(0);
    o->AddComponent<MenuController>()->logoFade = stripe->gameObject()->AddComponent<Hud_SpriteFade>();
    // The whole screen is the button: a tap goes to the mission map.
    engine::Button* start =
        AddButton(o, "Mission_Button", "TAP TO START", {0, -190, 0}, 1400, 760, controller_->gameObject());
    // Fully transparent, but the plate keeps its 1400 by 760 size as the area to tap. It has the
    // same object name as the sidebar's missions button, so the controller receives the same
    // message from both.
    start->gameObject()->GetComponent<engine::Sprite>()->color = engine::Color(0, 0, 0, 0);
    // AddButton centred the plate at y -190, which would leave the upper part of the screen out.
    // The plate goes to the middle and the caption down by the same 190, so the text stays where
    // it was asked for.
    start->gameObject()->transform().setLocalPosition({0, 0, 0});
    start->gameObject()->FindChild("Caption")->transform().setLocalPosition({0, -190, 0});
}

void LegacyMenuLayout::BuildMap() {
    auto* map = AddSubmenu<MainMenu_MapGroup>(1, "MapGroup", kSidebarX, false);
    map->mainScript = controller_;
    // Has to come before the loop below, which makes one board per loaded mission and one box per
    // room.
    LegacyMenuScene::LoadMap(*map);
    Object* o = map->gameObject();
    map->missionNumberText = AddText(o, "MissionNumber", "", 24, {0, 300, 0}, kAmber);
    map->missionNameText = AddText(o, "MissionName", "", 40, {0, 260, 0}, kInk);
    map->roomNameText = AddText(o, "RoomName", "", 34, {0, -205, 0}, kInk);

    Object* maps = ShellSceneKit::AddChild(o, "Maps", {0, 20, 0});
    // The boards slide in and out from x ±900: only the shown board's window is drawn.
    auto* window = maps->AddComponent<engine::Panel>();
    // The window is exactly one board in size. A board waiting at x 900 begins at 900 - 380 = 520,
    // beyond the window's edge at 380, so none of it shows.
    window->clipping = true;
    window->clipSize = {760, 380};
    for (size_t m = 0; m < map->missions.size(); ++m) {
        // Taken by reference, because the finished board is stored back into the mission at the
        // end of the loop.
        MainMenu_MapGroup::missionData& mission = map->missions[m];
        const std::string tag = "Mission" + std::to_string(m + 1);
        // The first mission's board is in place and the others wait to the right; the SetActive
        // call below follows the same test, so one board is active at the start.
        Object* board = ShellSceneKit::AddChild(maps, tag + "Map", {m == 0 ? 0.0f : 900.0f, 0, 450});
        AddPlate(board, "Board", 760, 380, {}, Hex("#1f2c38"))->depth = 1;
        for (size_t r = 0; r < mission.rooms.size(); ++r) {
            // Two rows of four: r = 5 gives x = -285 + 190 * 1 = -95 and y = -85. Eight rooms fill
            // the board, as indexes from 4 up share the lower row.
            const float x = -285 + 190 * float(r % 4), y = r < 4 ? 85.0f : -85.0f;
            engine::Sprite* room =
                AddPlate(board, tag + "Room" + std::to_string(r + 1), 170, 130, {x, y, 0}, kPlate);
            room->depth = 2;
            Object* ro = room->gameObject();
            engine::Sprite* mark = AddPlate(ro, "Chosen", 170, 130, {}, Hex("#8a5a1c"));
            mark->depth = 3;
            auto* box = ro->AddComponent<engine::Checkbox>();
            // One group per mission, counted from 1, so choosing a room on one board leaves the
            // choice on another alone.
            box->group = int(m + 1);
            box->checkmark = mark;
            box->startsChecked = r == 0;
            auto* report = ro->AddComponent<Hud_GenericCheckbox>();
            report->answerTo = map;
            // A tick reports the room's index within its mission, so the boxes must be made in the
            // order of mission.rooms.
            report->numberToReport = int32_t(r);
            AddText(ro, "Name", mission.rooms[r].roomName, 22, {0, 20, 0}, kInk);
            // baseDifficulty counts from 0 and is shown from 1: a stored 2 reads "DIFFICULTY 3".
            AddText(ro, "Level", "DIFFICULTY " + std::to_string(int(mission.rooms[r].baseDifficulty) + 1), 16,
                    {0, -25, 0}, kDim);
        }
        board->SetActive(m == 0);
        mission.myMap = board;
    }
    AddButton(o, "Button_SwitchLeft", "<", {-430, 20, 0}, 70, 140, o);
    AddButton(o, "Button_SwitchRight", ">", {430, 20, 0}, 70, 140, o);
    AddText(o, "RewardSilverCaption", "SILVER", 20, {-300, -255, 0}, kDim);
    map->rewardSilver = AddText(o, "RewardSilver", "", 30, {-300, -285, 0}, kInk);
    AddText(o, "RewardXPCaption", "XP", 20, {-120, -255, 0}, kDim);
    map->rewardXP = AddText(o, "RewardXP", "", 30, {-120, -285, 0}, kInk);
    AddButton(o, "Button_Deploy", "DEPLOY", {300, -275, 0}, 220, 70, o);
    // Left to the end so that the labels and boards of this screen exist when the first room is
    // chosen. Without missions there is no room 0 to choose.
    if (!map->missions.empty()) map->ChoiceSelected(0);
}

void LegacyMenuLayout::BuildLoad() {
    // The one AddSubmenu call that asks for the clamps, so this text is read against the closed
    // plates.
    auto* load = AddSubmenu<MainMenu_LoadStart>(6, "LoadStart", kHiddenSidebarX, true);
    load->mainScript = controller_;
    Object* o = load->gameObject();
    o->transform().setLocalPosition({0, 0, 0});
    // Lifted over the clamps at depth 20, which would cover the text once they close.
    o->GetComponent<engine::Panel>()->depth = 30;
    AddText(o, "Deploying", "DEPLOYING", 64, {0, 20, 0}, kAmber)->font = "DejaVuSans-Bold";
}

void LegacyMenuLayout::BuildViewport() {
    // The viewport's markers sit in a frame of their own, placed so that the squad view's rectangle
    // (lower left to upper right) spans the content area's left and middle part.
    viewportFrame_ = ShellSceneKit::AddChild(ui_, "ViewportFrame", {890, 50, 0});
    auto marker = [this](const std::string& name, Vector3 at) {
        Object* o = ShellSceneKit::AddChild(viewportFrame_, name, at);
        // With no width the widget marks a point of the layout and covers no area.
        o->AddComponent<engine::Widget>()->width = 0;
        return o;
    };
    // Added to the frame's (890, 50), the two corners lie at (-340, -250) and about (560, 300) in
    // the root's coordinates. Moving the frame moves both and keeps the rectangle's size.
    Object* lowerLeft = marker("ManCameraLowerLeft", {-1230, -300, -384.2968f});
    Object* upperRight = marker("ManCameraUpperRight", {-329.8541f, 250.3256f, -384.2968f});

    Object* eye = Object::Create("SquadCamera");
    // The slots stand at z 1005.5, so the models are about 4.3 units from the camera, well inside
    // its clip range of 0.1 to 50.
    eye->transform().setPosition({-0.4f, -0.3f, 1001.158f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 50;
    camera->depth = 5;
    // The counterpart of the bit Build clears: this camera draws the viewport layer and nothing
    // else, so the menu's own objects stay out of the soldier view.
    camera->cullingMask = 1 << kViewportLayer;
    camera->backgroundColor = Hex("#24313e");
    auto* viewport = eye->AddComponent<MainMenu_3DCamera>();
    viewport->manCamera = camera;
    viewport->manCameraLowerLeft = lowerLeft;
    viewport->manCameraUpperRight = upperRight;
    for (int i = 0; i < 4; ++i) {
        Object* slot = Object::Create("ManSlot" + std::to_string(i + 1));
        // The four slots stand at x -2.2, -1.0, 0.2 and 1.4, turned half round so that the models
        // face the camera.
        slot->transform().setPosition({-2.2f + 1.2f * float(i), -1.9f, 1005.5f});
        slot->transform().setRotation(engine::Quaternion::Euler(0, 180, 0));
        viewport->manSlots.push_back(slot);
    }
    // The light that shows the models.
    Object* light = Object::Create("SquadLight");
    light->transform().setRotation(engine::Quaternion::Euler(35, 160, 0));
    light->AddComponent<engine::Light>();
    controller_->squadCam = camera;
    eye->SetActive(false);  // the squad view switches it on
}

void LegacyMenuLayout::BuildSquad() {
    // The last argument leaves out the backdrop, which would hide the soldier models this screen
    // is shown over.
    auto* squad = AddSubmenu<MainMenu_SquadGroup>(2, "SquadGroup", kSidebarX, false, false);
    squad->mainScript = controller_;
    Object* o = squad->gameObject();
    squad->squadName = AddText(o, "SquadName", "", 36, {-20, 290, 0}, kInk);
    // Buttons centred at x -435, -255, -75 and 105, with 20 units between them at a width of 160.
    // The number in the object name counts from 1, the index into soldierNames from 0.
    for (int i = 0; i < 4; ++i) {
        engine::Button* b = AddButton(o, "Button" + std::to_string(i + 1), "",
                                      {-435.0f + 180 * float(i), -300, 0}, 160, 80, o);
        squad->soldierNames[size_t(i)] = AddText(b->gameObject(), "SoldierName", "", 22, {}, kInk);
    }
}

void LegacyMenuLayout::BuildSoldierPage() {
    auto* page = AddSubmenu<MainMenu_Submenu>(3, "SoldierPage", kSidebarX, false, false);
    Object* o = page->gameObject();
    // This page has no backdrop either: the plate covers a strip from x 350 to 570 and leaves the
    // models visible to its left.
    AddPlate(o, "PagePlate", 220, 600, {460, 0, 0}, kPanel);
    AddText(o, "Heading", "SOLDIER", 34, {460, 250, 0}, kAmber);
}

void LegacyMenuLayout::BuildTeamCreate() {
    auto* create = AddSubmenu<MainMenu_TeamCreate>(5, "TeamCreate", kSidebarX, false);
    create->mainScript = controller_;
    Object* o = create->gameObject();
    create->teamName = AddText(o, "TeamName", "", 36, {0, 290, 0}, kInk);
    // Four member buttons centred at x -420, -140, 140 and 420; as in the squad view, the caption
    // is empty and a separate label, kept in squadName, shows the member.
    for (int i = 0; i < 4; ++i) {
        engine::Button* b = AddButton(o, "TeamMember" + std::to_string(i + 1), "",
                                      {-420.0f + 280 * float(i), 220, 0}, 260, 90, o);
        create->squadName[size_t(i)] = AddText(b->gameObject(), "MemberName", "", 22, {}, kInk);
    }
    create->firstNameLabel = AddText(o, "FirstName", "", 34, {-300, 110, 0}, kInk);
    create->lastNameLabel = AddText(o, "LastName", "", 34, {-300, 65, 0}, kInk);
    for (int i = 0; i < MainMenu_TeamCreate::kChoices; ++i) {
        // Boxes 54 high every 62 units leave gaps of 8: the first three are centred at y -20, -82
        // and -144.
        engine::Sprite* plate = AddPlate(o, "SpecBox" + std::to_string(i + 1), 250, 54,
                                         {-300, -20.0f - 62 * float(i), 0}, kPlate);
        plate->depth = 2;
        Object* box = plate->gameObject();
        engine::Sprite* mark = AddPlate(box, "Chosen", 250, 54, {}, Hex("#8a5a1c"));
        mark->depth = 3;
        auto* check = box->AddComponent<engine::Checkbox>();
        // The boxes share one group, so one class is chosen at a time. The number 100 keeps them
        // apart from the map's groups, which count up from 1 with the missions.
        check->group = 100;
        check->checkmark = mark;
        auto* report = box->AddComponent<Hud_GenericCheckbox>();
        report->teamCreate = create;
        // What is reported is the position in kClasses and not the value of the class; the caption
        // below goes from that position to the class, then to its text key, then to the text.
        report->numberToReport = i;
        create->specBoxes[size_t(i)] = check;
        const auto spec = int(MainMenu_TeamCreate::kClasses[size_t(i)]);
        AddText(box, "ClassName", LocStrings::strings[CharacterInfo::SpecNameFromInt(spec)], 24, {}, kInk);
    }
    create->specializationDescription = AddText(o, "SpecDescription", "", 24, {200, -100, 0}, kDim);
    // The width is fixed and the height follows the text, so a long description grows in height
    // instead of running off sideways.
    create->specializationDescription->overflow = engine::Label::Overflow::ResizeHeight;
    create->specializationDescription->width = 500;
    AddButton(o, "TeamMember_Confirm", "CONFIRM", {350, -300, 0}, 220, 70, o);
}

void LegacyMenuLayout::BuildWeapon() {
    auto* weapon = AddSubmenu<MainMenu_WeaponMain>(8, "WeaponMain", kSidebarX, false);
    weapon->mainScript = controller_;
    Object* o = weapon->gameObject();
    weapon->rifleName = AddText(o, "RifleName", "", 40, {0, 290, 0}, kInk);
    Object* box = ShellSceneKit::AddChild(o, "GunStatsBox", {-420, 200, 0});
    auto* stats = box->AddComponent<MainMenu_GunStatsBox>();
    // The two arrays and `bars` go by the same index, and the four assignments after the loop rely
    // on it: a changed order here must be changed there too.
    const char* captions[] = {"ACCURACY", "RATE OF FIRE", "WEIGHT", "DAMAGE"};
    const char* names[] = {"AccuracyBar", "RofBar", "WeightBar", "DamageBar"};
    std::array<Object*, 4> bars{};
    for (size_t i = 0; i < 4; ++i) {
        const float y = -60.0f * float(i);
        AddText(box, std::string(names[i]) + "Caption", captions[i], 22, {0, y, 0}, kDim)->alignment =
            engine::UiTextAlignment::Left;
        // Centred at x 380 and 400 wide, the track begins at 180, which is where the bar is
        // placed, so bar and track share their left end.
        AddPlate(box, std::string(names[i]) + "Track", 400, 20, {380, y, 0}, kPlate);
        // The bar's x scale is its length; the sprite under it is one unit long, drawn from its left end.
        bars[i] = ShellSceneKit::AddChild(box, names[i], {180, y, 0});
        // A scale of 400 fills the track and 200 fills half of it. The fill's pivot at the middle
        // of its left side makes the bar grow to the right alone.
        bars[i]->transform().setLocalScale({400, 1, 1});
        engine::Sprite* fill = AddPlate(bars[i], "Fill", 1, 20, {}, kAmber);
        fill->pivot = {0, 0.5f};
        fill->depth = 3;
    }
    stats->accuracyBar = bars[0];
    stats->rofBar = bars[1];
    stats->weightBar = bars[2];
    stats->damageBar = bars[3];
    weapon->gunBox = stats;

    Object* buttons = ShellSceneKit::AddChild(o, "WeaponButtons");
    // Object name first, caption second. The weapon screen receives the name, so a caption such as
    // "MUZZLES" can change freely while "Button_Suppressors" can't.
    const std::pair<const char*, const char*> parts[] = {{"Button_Stocks", "STOCKS"},
                                                         {"Button_Triggers", "TRIGGERS"},
                                                         {"Button_Grips", "GRIPS"},
                                                         {"Button_Optics", "OPTICS"},
                                                         {"Button_UpperRails", "UPPER RAILS"},
                                                         {"Button_RailsBarrels", "RAILS"},
                                                         {"Button_Magazines", "MAGAZINES"},
                                                         {"Button_Suppressors", "MUZZLES"},
                                                         {"Button_SideRails", "SIDE RAILS"},
                                                         {"Button_GasSystems", "GAS SYSTEMS"}};
    // Five to a row by whole-number division: i = 7 gives column 2 and row 1, so x = -360 + 240 *
    // 2 = 120 and y = -90 - 80 = -170.
    for (size_t i = 0; i < std::size(parts); ++i)
        AddButton(buttons, parts[i].first, parts[i].second,
                  {-360.0f + 240 * float(i % 5), -90.0f - 80 * float(i / 5), 0}, 220, 64, o);
    AddButton(buttons, "Button_Cancel", "BACK", {360, -300, 0}, 200, 64, o);
    // Listed for the screen to switch by itself, apart from the fading panel. Since the group
    // starts inactive, showing the submenu's object alone does not bring up the buttons.
    weapon->hardActivate.push_back(buttons);
    buttons->SetActive(false);
}

void LegacyMenuLayout::BuildPartList() {
    auto* list = AddSubmenu<MainMenu_UpgradeEquip>(9, "UpgradeEquip", kSidebarX, false);
    list->mainScript = controller_;
    Object* o = list->gameObject();
    list->header = AddText(o, "PartHeader", "", 36, {0, 290, 0}, kInk);
    // The rows are 115 units apart, shown at 0.7 of that in a window under the header; a kind longer than
    // the window scrolls by dragging its rows.
    constexpr float kRowScale = 0.7f, kWindowTop = 255, kWindowBottom = -250;
    Object* window = ShellSceneKit::AddChild(o, "ItemWindow", {-120, 0, 0});
    auto* clip = window->AddComponent<engine::Panel>();
    clip->clipping = true;
    // Clip and drag view are both derived from kWindowTop and kWindowBottom so they can't drift
    // apart: here the centre is y 2.5 and the height 505.
    clip->clipCenter = {0, (kWindowTop + kWindowBottom) / 2};
    clip->clipSize = {800, kWindowTop - kWindowBottom};
    // A row is 100 high, so half of it is 50 * 0.7 = 35 on screen. The first row's centre goes to
    // y 220 and its upper edge meets the window's top at 255.
    Object* rows = ShellSceneKit::AddChild(window, "ItemList", {0, kWindowTop - 50 * kRowScale, 0});
    rows->transform().setLocalScale({kRowScale, kRowScale, 1});
    auto* drag = rows->AddComponent<engine::DraggablePanel>();
    // Left, bottom, right, top. Scaled by 0.7, the 1100-wide rows take 770 of the 800 units.
    drag->view = {-400, kWindowBottom, 400, kWindowTop};
    list->dragPanel = drag;
    // The row handed to the list as its button. Its parts carry the names declared by
    // MainMenu_MarketplaceButton, so they have to be made with those constants.
    engine::Sprite* plate = AddPlate(rows, "Item_Button1", 1100, 100, {}, engine::Color::white());
    plate->depth = 2;
    Object* row = plate->gameObject();
    row->AddComponent<engine::Button>();
    row->AddComponent<Hud_GenericButton>()->sendMessageTo = o;
    // Ties the row to the panel above, so that dragging on a row moves the whole list.
    row->AddComponent<engine::DragContents>()->panel = drag;
    // The inset is 10 units smaller each way, which leaves the white plate showing as a border 5
    // units wide.
    AddPlate(row, "Inset", 1090, 90, {}, kPlate)->depth = 3;
    AddText(row, MainMenu_MarketplaceButton::kItemName, "", 40, {-250, 0, 0}, kInk);
    // The gold and silver icons share one place and depth, so a row should show one of them at a
    // time.
    AddPlate(row, MainMenu_MarketplaceButton::kGold, 40, 40, {180, 0, 0}, Hex("#e6c040"))->depth = 4;
    AddPlate(row, MainMenu_MarketplaceButton::kSilver, 40, 40, {180, 0, 0}, Hex("#c8ccd2"))->depth = 4;
    AddText(row, MainMenu_MarketplaceButton::kItemPrice, "", 40, {290, 0, 0}, kInk);
    AddText(row, MainMenu_MarketplaceButton::kNumOwned, "", 40, {460, 0, 0}, kDim);
    // Added last, when the parts it refers to by name are already on the row.
    row->AddComponent<MainMenu_MarketplaceButton>();
    list->button = row;
    // Window and button group are two entries, and both start inactive.
    list->hardActivate.push_back(window);
    window->SetActive(false);

    Object* buttons = ShellSceneKit::AddChild(o, "PartButtons");
    AddButton(buttons, "Button_Equip", "EQUIP", {400, 0, 0}, 200, 64, o);
    AddButton(buttons, "Button_Cancel", "BACK", {400, -300, 0}, 200, 64, o);
    list->hardActivate.push_back(buttons);
    buttons->SetActive(false);
}

namespace {
// An area's overhead map as a template: a board, one tap box per room with its star and lock in a marker
// group, and the locked message.
void BuildOverheadMap(Object& root, const nlohmann::json& area) {
    auto* map = root.AddComponent<RoomSelectMap>();
    map->upperDescriptionId = area.value("upperDescriptionId", "");
    LegacyMenuLayout::AddPlate(&root, "Board", 560, 420, {}, Hex("#1f2c38"))->depth = 1;
    // A "rooms" value that isn't a list gets past this line; the is_array test in the loop then
    // leaves the board without rooms.
    const nlohmann::json rooms = area.value("rooms", nlohmann::json::array());
    for (size_t i = 0; i < rooms.size() && rooms.is_array(); ++i) {
        const nlohmann::json& r = rooms[i];
        if (!r.is_object()) continue;
        RoomSelectMap::SelectionRoom room;
        // A missing key takes the default given here or the one a new room already has. The
        // default covers a missing key and not a value of the wrong type, so the content has to
        // keep to these types.
        room.nameEditor = r.value("nameEditor", room.nameEditor);
        room.difficulty = r.value("difficulty", 0);
        room.reward = r.value("reward", room.reward);
        room.descriptionId = r.value("descriptionId", "");
        room.sceneId = r.value("sceneId", room.sceneId);
        // Three to a row: i = 4 gives x = -190 + 190 * 1 = 0 and y = 130 - 130 * 1 = 0, the middle
        // of the board.
        const Vector3 at{-190 + 190 * float(i % 3), 130 - 130 * float(i / 3), 0};
        engine::Sprite* box =
            LegacyMenuLayout::AddPlate(&root, "Room" + std::to_string(i), 170, 110, at, kPlate);
        box->depth = 2;
        box->gameObject()->AddComponent<engine::Button>();
        // The map's root answers, so RoomSelectMap receives "Room0", "Room1" and so on from the
        // boxes.
        box->gameObject()->AddComponent<Hud_GenericButton>()->sendMessageTo = &root;
        LegacyMenuLayout::AddText(box->gameObject(), "Name", room.nameEditor, 18, {0, -30, 0}, kInk);
        Object* markers =
            ShellSceneKit::AddChild(&root, "Markers" + std::to_string(i), at + Vector3{0, 15, 0});
        room.starIcon = LegacyMenuLayout::AddPlate(markers, "Star", 26, 26, {}, kAmber);
        room.lockIcon = LegacyMenuLayout::AddPlate(markers, "Lock", 26, 26, {}, kDim);
        // Star and lock lie on the same spot. Depth 4 puts them over the box at 2 and under the
        // text at 5.
        room.starIcon->depth = room.lockIcon->depth = 4;
        room.greyoutBoxes.push_back(box);
        // The list takes a copy, so the icons and the greyout box must be set before this line.
        map->rooms.push_back(room);
    }
    Object* locked = ShellSceneKit::AddChild(&root, "LevelLocked");
    // Depths 6 and 7 are above the rest of the board, whose text is at 5, so the message covers
    // the rooms while it is on.
    LegacyMenuLayout::AddPlate(locked, "LockedPlate", 560, 420, {}, Hex("#0b1016"))->depth = 6;
    LegacyMenuLayout::AddText(locked, "LockedText", "LOCKED", 48, {}, kDim)->depth = 7;
    map->levelLocked = locked;
    locked->SetActive(false);
}
}  // namespace

void LegacyMenuLayout::BuildRoomSelect() {
    // Shown by whoever offers it (RoomSelect::Init), over the menu.
    Object* o = ShellSceneKit::AddChild(ui_, "RoomSelect", {kContentX, 0, 0});
    o->AddComponent<engine::Panel>()->depth = 35;
    auto* screen = o->AddComponent<RoomSelect>();
    screen->mainScript = controller_;
    Object* root = ShellSceneKit::AddChild(o, "RoomSelectRoot");
    AddPlate(root, "RoomSelectPlate", 1180, 700, {}, kPanel);
    screen->roomSelectRoot = root;
    screen->mapParent = ShellSceneKit::AddChild(root, "MapParent", {-250, 20, 0});
    screen->squadName = AddText(root, "RoomSquadName", "", 28, {-250, 290, 0}, kAmber);
    screen->levelNameText = AddText(root, "LevelName", "", 30, {330, 220, 0}, kInk);
    screen->levelDescText = AddText(root, "LevelDesc", "", 22, {330, 60, 0}, kDim);
    screen->levelDescText->overflow = engine::Label::Overflow::ResizeHeight;
    screen->levelDescText->width = 400;
    screen->rewardText = AddText(root, "Reward", "", 28, {330, -90, 0}, kInk);
    // The array's size decides how many stars are made; they stand 60 units apart from x 240.
    for (size_t i = 0; i < screen->difficultyStars.size(); ++i)
        screen->difficultyStars[i] = AddPlate(root, "DifficultyStar" + std::to_string(i + 1), 30, 30,
                                              {240 + 60 * float(i), 140, 0}, kAmber);
    // The screen keeps the whole object, so plate and caption can be switched together; the press
    // goes to `o`, where RoomSelect sits.
    screen->deployButton =
        AddButton(root, "DeployButton", "DEPLOY", {330, -250, 0}, 220, 70, o)->gameObject();
    o->AddComponent<Back>();

    // A document that can't be had, one whose root isn't an object, and "areas" of another type
    // all end in the error below. A missing "areas" key counts as an empty list and isn't
    // reported.
    std::optional<nlohmann::json> doc = engine::Resources::LoadJson(LegacyMenuScene::kRoomSelectContent);
    const nlohmann::json areas =
        doc && doc->is_object() ? doc->value("areas", nlohmann::json::array()) : nlohmann::json();
    if (!areas.is_array())
        engine::Log::Error(std::string("room select: no areas in ") + LegacyMenuScene::kRoomSelectContent);
    // Without a list the loop runs over an empty one, so the screen is still built, just with no
    // maps to offer.
    for (const nlohmann::json& area : areas.is_array() ? areas : nlohmann::json::array()) {
        // The name is also the template's key, so an area without a text name is skipped and does
        // not enter mapNames.
        if (!area.is_object() || !area.value("mapName", nlohmann::json()).is_string()) continue;
        const std::string name = area["mapName"].get<std::string>();
        screen->mapNames.push_back(name);
        // No map is built yet. The template holds its own copy of the area, because `areas` ends
        // with this method while a map may be made from the template much later. The prefix is
        // RoomSelect's constant, so both sides form the same key.
        engine::Templates::Register(RoomSelect::kTemplatePrefix + name,
                                    [area](Object& mapRoot) { BuildOverheadMap(mapRoot, area); });
    }
    o->SetActive(false);
}

void LegacyMenuLayout::BuildRenameDialog() {
    // Opened by whoever renames a soldier (ChangeSoldierName::Init), over everything else.
    Object* o = ShellSceneKit::AddChild(ui_, "ChangeSoldierName", {kContentX, 0, 0});
    o->AddComponent<engine::Panel>()->depth = 40;
    // The dialog and the buttons' receiver are the same object. The three button names below are
    // the strings ChangeSoldierName::ButtonPressed compares, and any other name does nothing
    // there.
    auto* dialog = o->AddComponent<ChangeSoldierName>();
    AddPlate(o, "DialogPlate", 620, 360, {}, kPanel);
    AddText(o, "DialogTitle", "RENAME SOLDIER", 32, {0, 130, 0}, kAmber);
    // The label inside the button is the one the dialog writes the typed text to. The button's own
    // caption is left empty, since both would be drawn on the same spot.
    dialog->firstNameLabel =
        AddText(AddButton(o, "FirstNameButton", "", {0, 50, 0}, 420, 64, o)->gameObject(), "FirstNameLabel",
                "", 30, {}, kInk);
    dialog->lastNameLabel = AddText(AddButton(o, "LastNameButton", "", {0, -30, 0}, 420, 64, o)->gameObject(),
                                    "LastNameLabel", "", 30, {}, kInk);
    dialog->warningMessage = AddText(o, "WarningMessage", "", 20, {0, -85, 0}, kAmber);
    AddButton(o, "ConfirmNameChange", "CONFIRM", {0, -135, 0}, 220, 60, o);
    o->SetActive(false);
}

void LegacyMenuLayout::BuildItemEquip() {
    auto* items = AddSubmenu<MainMenu_ItemEquip>(7, "ItemEquip", kSidebarX, false);
    Object* o = items->gameObject();
    AddText(o, "Heading", "ITEMS", 40, {0, 290, 0}, kInk);
    // The thumbnail every slot and consumable is shown by.
    engine::Sprite* plate = AddPlate(o, "InventoryThumb", 300, 90, {}, kPlate);
    plate->depth = 2;
    Object* thumb = plate->gameObject();
    // No panel is set here: CarouselItems::Add hands an item the panel of the carousel it is
    // placed in.
    thumb->AddComponent<engine::DragContents>();
    AddText(thumb, MenuInventoryItem::kNameLabel, "", 24, {0, 15, 0}, kInk);
    AddText(thumb, MenuInventoryItem::kOwnedLabel, "", 18, {0, -22, 0}, kDim);
    thumb->AddComponent<MenuInventoryItem>();
    // The template stays switched off under the screen; its copies are what is meant to be seen.
    thumb->SetActive(false);

    // The soldier's two slots in a row, where items go.
    Object* slots = ShellSceneKit::AddChild(o, "ItemSlots", {260, 0, 0});
    slots->AddComponent<DragDropContainer>();
    // This object has no draggable panel, so thumbnails placed in the row get none and the slots
    // don't scroll.
    auto* row = slots->AddComponent<Hud_GenericCarousel>();
    // The two slots land at x -170 and 170, centred on the row's object, with 40 units between
    // thumbnails 300 wide.
    row->initialX = -170;
    row->xInterval = 340;
    row->relativeY = 160;
    items->slotCarousel = row;

    // The consumables in a column on the left, scrolling in a window of their own.
    constexpr float kTop = 220, kBottom = -340;
    Object* window = ShellSceneKit::AddChild(o, "InventoryWindow", {-300, 0, 0});
    window->AddComponent<RepositionSlider>();
    auto* clip = window->AddComponent<engine::Panel>();
    clip->clipping = true;
    // The centre (160, -60) and size 340 by 560 give x -10 to 330 and y -340 to 220, the same
    // rectangle as the drag view below. Change the two together.
    clip->clipCenter = {160, (kTop + kBottom) / 2};
    clip->clipSize = {340, kTop - kBottom};
    Object* columnObject = ShellSceneKit::AddChild(window, "InventoryColumn");
    // Must sit on the carousel's own object: that is where CarouselItems::Add looks for the panel
    // when the first item arrives.
    auto* drag = columnObject->AddComponent<engine::DraggablePanel>();
    drag->view = {-10, kBottom, 330, kTop};
    auto* column = columnObject->AddComponent<Hud_VerticalCarousel>();
    column->relativeX = 160;
    // Half the thumbnail's height of 90 below the top, so the first one is centred at y 175 and
    // its upper edge meets the window's.
    column->initialY = kTop - 45;
    // Negative, so the column grows downwards: 175, 75, -25, with gaps of 10 units.
    column->yInterval = -100;
    column->inventoryThumbPrefab = thumb;
    items->inventoryCarousel = column;
}

// Makes a screen with just a heading on the base submenu type, so a menu code without logic of its
// own still has an entry in the controller's tables.
void LegacyMenuLayout::BuildPlain(int code, const std::string& name, const std::string& caption) {
    auto* plain = AddSubmenu<MainMenu_Submenu>(code, name, kSidebarX, false);
    AddText(plain->gameObject(), "Heading", caption, 40, {0, 260, 0}, kInk);
}
