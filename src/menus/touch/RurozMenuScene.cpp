/*
 * Builds the touch menu scene from code and registers it with the scene manager and the front-end
 * registry. Build makes the camera, UI root and menu root first and puts the roots in a
 * RurozMenuLayout, to which the later steps add their tabs, panels and layers. The order matters:
 * tabs join the root as they are built, the credits need the settings tab, and extensions come
 * last so that they can find what the frame holds. Jumps and the quantity arrows look up the menu
 * root or the message box when pressed instead of keeping pointers to them.
 */
#include "menus/touch/RurozMenuScene.h"

#include <vector>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "menus/MenuLinksInstall.h"
#include "menus/touch/RurozBackEvent.h"
#include "menus/touch/RurozColorIfPanel.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozMessageBoxEvent.h"
#include "menus/touch/RurozSaveKeeper.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/UICameraSettings.h"
#include "menus/touch/news/RurozComServerScroll.h"
#include "menus/touch/settings/RurozPcSettings.h"
#include "menus/touch/squad/RurozRecruitScreens.h"
#include "platform_sdk/Hublane.h"
#include "shell/FrontEndRegistry.h"
#include "shell/ShellSceneKit.h"
#include "shell/ZiruvOrava.h"

using engine::Color;
using engine::Object;
using ShellSceneKit::AddChild;
using ShellSceneKit::AddSprite;

namespace {
// A function-local static is built on first use, so an extension can be added from another file's
// static initialiser without relying on the order of initialisation.
std::vector<RurozMenuScene::Extension>& Extensions() {
    static std::vector<RurozMenuScene::Extension> extensions;
    return extensions;
}

// The depth sets the layers apart: the tabs use 0, the header bar 10 and the message box 100, so
// the box comes above the rest.
Object* AddPanelLayer(Object* parent, const std::string& name, int depth) {
    Object* o = AddChild(parent, name);
    o->AddComponent<engine::Panel>()->depth = depth;
    return o;
}

// panelName is set after the component is added, which is in time because the jump reads it only
// when pressed.
RurozJumpToEvent* AddJump(Object* parent, const std::string& name, const std::string& caption,
                          const std::string& panel, engine::Vector3 position, float width = 300) {
    engine::Button* button = RurozMenuLayout::AddButton(parent, name, caption, position, width);
    auto* jump = button->gameObject()->AddComponent<RurozJumpToEvent>();
    jump->panelName = panel;
    return jump;
}

// Outlives the menu scene, which may be built many times in one run; a reset of Process scope
// clears it.
bool graphicsApplied = false;
const engine::ResetRegistration kReset{"RurozMenuScene.graphicsApplied", engine::ResetScope::Process,
                                       [] { graphicsApplied = false; }};
}  // namespace

// An extension added once the scene is built takes effect at the next Build, because the list is
// walked there.
void RurozMenuScene::AddExtension(Extension extension) {
    Extensions().push_back(std::move(extension));
}

void RurozMenuScene::Register() {
    MenuLinksInstall::Install();
    engine::SceneManager::Register(kSceneName, Build);
    FrontEndRegistry::Register("touch", {kSceneName, kSceneName});
}

void RurozMenuScene::Build() {
    // What the graphics page stored is applied once per process, when the menu first opens.
    if (!graphicsApplied) {
        graphicsApplied = true;
        RurozPcSettings::ApplyStored();
    }
    Hublane::instance();  // the SDK's bridge applies the stored volumes as it starts
    ShellSceneKit::AddScreenCamera(ShellSceneKit::Hex("#0b0f14"));
    Object* ui = ShellSceneKit::AddUiRoot();
    // The panels are laid out 1240 units wide: a narrower screen (4:3) shows them whole, a little smaller.
    ui->GetComponent<engine::UiRoot>()->minimumWidth = 1280;
    ui->AddComponent<engine::UiCamera>();
    ui->AddComponent<UICameraSettings>();
    AddSprite(ui, "MenuBackground", "White", 4000, 2000, ShellSceneKit::Hex("#121a24"), {0, 0, 0})->depth =
        -100;

    RurozMenuLayout layout;
    layout.uiRoot = ui;
    Object* menu = AddChild(ui, "MenuRoot");
    // The root goes into the layout before the first AddTab: a tab added without it would not be
    // entered in tabObjects.
    layout.root = menu->AddComponent<RurozUISlider>();
    menu->AddComponent<RurozSaveKeeper>();
    layout.tabs = AddPanelLayer(ui, "Tabs", 0);

    BuildMain(layout);
    BuildStandIns(layout);
    BuildSettings(layout);
    // Looks up the settings tab by name, so it has to follow BuildSettings.
    BuildCredits(layout);
    BuildHeader(layout);
    BuildMessageBox(layout);
    for (const Extension& extension : Extensions()) extension(layout);
}

void RurozMenuScene::BuildHeader(RurozMenuLayout& layout) {
    Object* header = AddPanelLayer(layout.uiRoot, "HeaderBar", 10);
    header->transform().setLocalPosition({0, 344, 0});
    AddSprite(header, "HeaderPlate", "White", 4000, 80, ShellSceneKit::Hex("#1c2733"))->depth = -1;
    // The bar is 80 high, so a line centred at -40 marks its lower edge.
    AddSprite(header, "HeaderEdge", "White", 4000, 4, RurozMenuLayout::kAccent, {0, -40, 0});
    // The silver and the stars between the last tab and the right edge, clear of both on a 4:3 screen.
    AddSprite(header, "SilverIcon", "IconSilver", 36, 36, Color::white(), {410, 0, 0});
    RurozMenuLayout::AddText(header, "SilverLabel", "0", 32, {465, 0, 0});
    AddSprite(header, "StarsIcon", "IconStar", 40, 40, Color::white(), {535, 0, 0});
    RurozMenuLayout::AddText(header, "StarsLabel", "0", 32, {585, 0, 0});

    struct Nav {
        const char* key;
        const char* caption;
        const char* panel;
    };
    const Nav navs[] = {{"navMain", "MAIN", "MainPanel"},
                        {"navCampaign", "CAMPAIGN", "CampaignPanel"},
                        {"navItems", "ITEMS", "MarketPanel"},
                        {"navSquad", "SQUAD", "SquadPanel"},
                        {"navSettings", "SETTINGS", "SettingsPanel"}};
    // Five tabs 170 wide at a step of 180 leave gaps of 10. The first, centred at -420, starts at
    // -505; the last, centred at 300, ends at 385, just short of the silver icon, which starts at
    // 392.
    float x = -420;
    int n = 1;
    for (const Nav& nav : navs) {
        // The names run from LabelButton1 to LabelButton5 in the order of the table, so moving a
        // row renames the buttons after it.
        RurozJumpToEvent* jump =
            AddJump(header, "LabelButton" + std::to_string(n++), nav.caption, nav.panel, {x, 0, 0}, 170);
        // The header stays over a full-screen model view: its jumps close the view and go on.
        jump->disableFullscreenOnJump = true;
        auto* color = jump->gameObject()->AddComponent<RurozColorIfPanel>();
        color->panelName = nav.panel;
        color->localizedText = nav.key;
        // The caption child carries the text the colour follows.
        color->label = jump->gameObject()->FindChild("Caption")->GetComponent<engine::Label>();
        x += 180;
    }
    header->AddComponent<RurozHeaderBar>();

    // The button is a touch area; its visuals are children, shown only while going back is possible.
    // Clear of the screen's left edge, and of the first tab.
    Object* back = AddChild(header, "BackButton", {-575, 0, 0});
    // The area has the same 110 by 56 size as the plate. Centred at -575 it spans -630 to -520,
    // inside the 640 that half the minimum width gives and left of the first tab at -505.
    auto* area = back->AddComponent<engine::Widget>();
    area->width = 110;
    area->height = 56;
    area->receivesInput = true;
    back->AddComponent<engine::Button>();
    AddSprite(back, "BackPlate", "White", 110, 56, RurozMenuLayout::kAccent);
    RurozMenuLayout::AddText(back, "Caption", "BACK", 26, {});
    back->AddComponent<RurozBackEvent>();
}

void RurozMenuScene::BuildMessageBox(RurozMenuLayout& layout) {
    Object* layer = AddPanelLayer(layout.uiRoot, "MessageLayer", 100);
    Object* box = AddChild(layer, "MessageBox");
    Object* dim = AddChild(box, "InvisibleThis");
    // The dimming sprite takes input over 4000 by 2000 units, so presses beside the box meet it
    // rather than the menu below.
    AddSprite(dim, "Dim", "White", 4000, 2000, Color(0, 0, 0, 0.6f))->receivesInput = true;
    AddSprite(box, "BoxPlate", "White", 760, 420, ShellSceneKit::Hex("#1c2733"))->depth = 1;
    AddSprite(box, "BoxEdge", "White", 760, 6, RurozMenuLayout::kAccent, {0, 207, 0})->depth = 2;
    RurozMenuLayout::AddText(box, "Header", "", 38, {0, 160, 0}, RurozMenuLayout::kAccent)->font =
        "DejaVuSans-Bold";
    engine::Label* text = RurozMenuLayout::AddText(box, "Label", "", 28, {0, 60, 0});
    // The width stays at 680, within the 760 of the plate, and longer messages grow in height
    // instead.
    text->overflow = engine::Label::Overflow::ResizeHeight;
    text->width = 680;
    // One parent for the price and the quantity, so that Show can hide them together for a plain
    // message.
    Object* purchase = AddChild(box, "PurchaseStuff", {0, -40, 0});
    RurozMenuLayout::AddText(purchase, "SilverCost", "", 30, {-120, 0, 0});
    RurozMenuLayout::AddText(purchase, "QTYLabel", "QTY", 24, {60, 0, 0});
    RurozMenuLayout::AddText(purchase, "Amount", "", 30, {170, 0, 0});
    for (const char* arrow : {"LeftArrow", "RightArrow"}) {
        bool left = std::string(arrow) == "LeftArrow";
        // The arrows stand 60 units to either side of the amount, which is centred at 170.
        engine::Button* b = RurozMenuLayout::AddButton(purchase, arrow, left ? "<" : ">",
                                                       {left ? 110.f : 230.f, 0, 0}, 48, 48);
        // The id is copied into a string that the handler owns, and the box is looked up at the
        // press, so the handler depends on nothing local to this function.
        std::string id = arrow;
        b->onClick.push_back([id](engine::Button&) {
            if (RurozMessageBox* m = RurozMessageBox::instance()) m->ButtonPressed(id);
        });
    }
    for (bool ok : {true, false}) {
        // Both buttons start at the centre. Show keeps a single one there and moves a pair to -148
        // and 148, which leaves 46 units between plates 250 wide.
        engine::Button* b =
            RurozMenuLayout::AddButton(box, ok ? "OKButton" : "CancelButton", "", {0, -150, 0}, 250, 64);
        // The box finds its texts by child name, so the two captions need names of their own
        // instead of the shared "Caption".
        b->gameObject()->FindChild("Caption")->setName(ok ? "OKLabel" : "CancelLabel");
        b->gameObject()->AddComponent<RurozMessageBoxEvent>()->OK = ok;
    }
    // Comes after the children, since the box's Awake looks up both buttons by name and then hides
    // the box until Show.
    box->AddComponent<RurozMessageBox>();
}

void RurozMenuScene::BuildMain(RurozMenuLayout& layout) {
    Object* tab = layout.AddTab("MainTab");
    Object* main = layout.AddPanel(tab, "MainPanel", "STACKUP");
    // Five jumps, 80 units apart with plates 64 high, run from 110 down to -210 and leave 16 units
    // between neighbours.
    AddJump(main, "CampaignButton", "CAMPAIGN", "CampaignPanel", {0, 110, 0}, 420);
    AddJump(main, "ItemsButton", "ITEMS", "MarketPanel", {0, 30, 0}, 420);
    AddJump(main, "SquadButton", "SQUAD", "SquadPanel", {0, -50, 0}, 420);
    AddJump(main, "SettingsButton", "SETTINGS", "SettingsPanel", {0, -130, 0}, 420);
    AddJump(main, "CreditsButton", "CREDITS", "CreditsPanel", {0, -210, 0}, 420);

    Object* ticker = AddChild(main, "NewsClip", {0, -290, 0});
    // The line runs across its plate and is cut at the plate's ends.
    auto* clip = ticker->AddComponent<engine::Panel>();
    clip->clipping = true;
    clip->clipSize = {1240, 44};
    AddSprite(ticker, "NewsPlate", "White", 1240, 44, ShellSceneKit::Hex("#0e151d"))->depth = -1;
    engine::Label* news =
        RurozMenuLayout::AddText(ticker, "NewsTicker", "Clear the building. Bring everyone home.", 24, {});
    auto* scroll = news->gameObject()->AddComponent<RurozComServerScroll>();
    // The ticker moves right to left across the plate and starts the next line past its left edge.
    scroll->scrollSpeed = -120;
    // Both ends lie 80 units beyond the plate, whose width of 1240 reaches from -620 to 620.
    scroll->initX = 700;
    scroll->minimumX = -700;
    scroll->startY = 0;
    scroll->startZ = 0;
    scroll->sourceUrl = ZiruvOrava::GetString(kNewsAddressKey, "");

    // The panel gets only its backdrop and title here. Its name is what the main panel's button,
    // the header tab and the "no" answer to the training question scroll to.
    Object* campaign = layout.AddTab("CampaignTab");
    layout.AddPanel(campaign, "CampaignPanel", "CAMPAIGN");
}

void RurozMenuScene::BuildStandIns(RurozMenuLayout& layout) {
    // Where the item, workbench and squad screens will live: named panels, so that every jump lands.
    Object* market = layout.AddTab("MarketTab");
    // Two panels in one tab: the items at 0 and the workbench one StdWidth to the right.
    layout.AddPanel(market, "MarketPanel", "ITEMS");
    layout.AddPanel(market, "WorkbenchPanel", "WORKBENCH");

    Object* select = layout.AddTab("SquadSelectTab");
    Object* squads = layout.AddPanel(select, "SquadPanel", "SQUAD SELECT");
    // The first call fills the panel made here; the second gets the whole layout and runs once the
    // squad select tab is registered, so a tab it appends comes after that one.
    RurozRecruitScreens::BuildSquadSelect(squads);
    RurozRecruitScreens::Build(layout);
}
