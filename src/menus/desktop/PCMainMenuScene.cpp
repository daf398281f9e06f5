/*
 * Assembles the desktop menu object by object and wires the parts to each other. Register ties the
 * scene name to Build and connects the widgets' clicks and named operations to their handlers.
 * Build then lays down the backdrop, pages, side menu, covers, popup and tooltip. The page
 * manager, the side menu list and the smoke are kept inactive while their references are set, and
 * the two managers are woken at the very end.
 */
#include "menus/desktop/PCMainMenuScene.h"

#include <tuple>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "menus/MenuLinksInstall.h"
#include "menus/desktop/DeleteSquadButton.h"
#include "menus/desktop/GunStatsBox.h"
#include "menus/desktop/ListClickHandler.h"
#include "menus/desktop/MakeActiveSquadButton.h"
#include "menus/desktop/PCBackgroundyLabel.h"
#include "menus/desktop/PCColorPicker.h"
#include "menus/desktop/PCCycleSquadMember.h"
#include "menus/desktop/PCGenericButton.h"
#include "menus/desktop/PCGoToLoadout.h"
#include "menus/desktop/PCGoToStats.h"
#include "menus/desktop/PCGraphicsSettings.h"
#include "menus/desktop/PCGunCamera.h"
#include "menus/desktop/PCHoverButton.h"
#include "menus/desktop/PCMarketplaceItemCard.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCMenuMissionCard.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/desktop/PCMenuTree.h"
#include "menus/desktop/PCMenuWidgets.h"
#include "menus/desktop/PCMissionPage.h"
#include "menus/desktop/PCMissionStartButton.h"
#include "menus/desktop/PCNameField.h"
#include "menus/desktop/PCPageAreaFit.h"
#include "menus/desktop/PCPopupList.h"
#include "menus/desktop/PCPopupWindow.h"
#include "menus/desktop/PCReturnToTitleButton.h"
#include "menus/desktop/PCSaveButton.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/desktop/PCSmokeWorld.h"
#include "menus/desktop/PCSoldierStatsPage.h"
#include "menus/desktop/PCSquadSelect.h"
#include "menus/desktop/PCSquadSelectGuy.h"
#include "menus/desktop/PCStatsMinPlusButton.h"
#include "menus/desktop/PCSwatchesPanel.h"
#include "menus/desktop/PCTooltip.h"
#include "menus/desktop/SquadPageButton.h"
#include "menus/desktop/SquadReplacementPage.h"
#include "platform_sdk/Hublane.h"
#include "shell/FrontEndRegistry.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using namespace PCMenuWidgets;

namespace {
Object* Layer(Object* parent, const std::string& name, int depth) {
    Object* o = ShellSceneKit::AddChild(parent, name);
    o->AddComponent<engine::Panel>()->depth = depth;
    return o;
}
}  // namespace

void PCMainMenuScene::Register() {
    MenuLinksInstall::Install();
    engine::SceneManager::Register(kSceneName, Build);
    FrontEndRegistry::Register("desktop", {kSceneName, kSceneName});
    ListClickHandler::Register();
    PCPopupWindow::Register();
    // The popup's OK and cancel buttons are of this type, so their clicks depend on this
    // registration.
    PCGenericButton::Register();
    PCSaveButton::Register();
    PCReturnToTitleButton::Register();
    PCScrollBar::Register();
    PCNameField::Register();
    SquadPageButton::Register();
    MakeActiveSquadButton::Register();
    DeleteSquadButton::Register();
    PCPopupList::Register();
    PCMenuMissionCard::Register();
    PCMissionStartButton::Register();
    PCMissionPage::Register();
    PCGraphicsSettings::Register();
    PCSoldierStatsPage::Register();
    PCStatsMinPlusButton::Register();
    PCGoToStats::Register();
    PCCycleSquadMember::Register();
    GunStatsBox::Register();
    PCSquadSelectGuy::Register();
    PCMarketplacePage::Register();
    PCMarketplaceItemCard::Register();
    PCSwatchButton::Register();
    PCColorPicker::Register();
    PCGunCamera::Register();
    PCGoToLoadout::Register();
    PCHoverButton::Register();
    // Operations are found by this string, so a button's message has to spell it exactly.
    engine::Messages::Register<PCSquadSelect>("activateCurrentSquad", &PCSquadSelect::activateCurrentSquad);
}

void PCMainMenuScene::Build() {
    Hublane::instance();  // the SDK's bridge applies the stored volumes as it starts
    ShellSceneKit::AddScreenCamera(ShellSceneKit::Hex("#0b0f14"));
    Object* ui = ShellSceneKit::AddUiRoot();
    // Laid out 1280 units wide: a narrower screen shows it whole, a little smaller.
    ui->GetComponent<engine::UiRoot>()->minimumWidth = 1280;
    // The plate reaches far past the 1280-unit layout, so a wider canvas is still covered, and
    // depth -100 keeps it behind the rest.
    Plate(ui, "MenuBackground", 4000, 2000, ShellSceneKit::Hex("#10161d"), {}, -100);
    // The smoke backdrop, slowed and gliding; it switches itself off on a machine too slow for it.
    Object* smokeWorld = ShellSceneKit::AddChild(nullptr, "SmokeWorld");
    // Held inactive until the smoke object, its particle system and both positions are set, so the
    // component does not wake half wired.
    smokeWorld->SetActive(false);
    auto* smokeBackdrop = smokeWorld->AddComponent<PCSmokeWorld>();
    Object* smoke = ShellSceneKit::AddChild(smokeWorld, "Smoke");
    smokeBackdrop->smock = smoke;
    smokeBackdrop->systems.emplace_back(smoke->AddComponent<engine::ParticleSystem>());
    smokeBackdrop->mainPos = {0, 0, 0};
    smokeBackdrop->semiHiddenPos = {0, -3, 0};
    smokeWorld->SetActive(true);

    // Loaded once, ahead of both its users: BuildPages takes the whole tree and the side menu list
    // takes its root.
    const PCMenuTree tree = PCMenuTree::Load();

    // The managers wake once their scene references are set.
    Object* managers = ShellSceneKit::AddChild(ui, "DesktopMenu");
    managers->SetActive(false);
    auto* pages = managers->AddComponent<PCMenuManager>();

    Object* area = Layer(ui, "PageArea", 0);
    area->transform().setLocalPosition({kPageX, -10, 0});
    area->AddComponent<PCPageAreaFit>();
    // The four soldier models, borrowed by the pages.
    ShellSceneKit::AddChild(ui, "MenuSoldierMeshes")->AddComponent<PCMenuSoldierMeshes>();
    BuildPages(ui, area, tree);

    // The side menu: a dark column at the screen's left edge holding the tree, under the header label.
    Object* anchor = Layer(ui, "SideMenuAnchor", 20);
    Object* side = ShellSceneKit::AddChild(anchor, "SideMenu");
    // Plates are placed by their centre: 440 wide at x 220 spans 0 to 440, which puts the orange
    // edge line on the column's right border.
    Plate(side, "SideMenuPlate", 440, 2000, ShellSceneKit::Hex("#0d1218"), {220, 0, 0}, -5);
    Plate(side, "SideMenuEdge", 3, 2000, kOrange, {440, 0, 0}, -4);
    Object* treeRoot = ShellSceneKit::AddChild(side, "MenuTree", {40, 0, 0});
    PCBackgroundyLabel* header = PCBackgroundyLabel::Create(treeRoot, "HeaderLabel", 40);
    header->transform().setLocalPosition({0, 340, 0});
    header->font("DejaVuSans-Bold");
    header->color(kOrange);
    Object* listHolder = ShellSceneKit::AddChild(ui, "SideMenuManager");
    // Inactive for the same reason as the page manager: the list gets its tree, header and screens
    // before it wakes.
    listHolder->SetActive(false);
    auto* list = listHolder->AddComponent<PCMenuListManager>();
    list->menuElements = {tree.root};
    list->HeaderLabel = header;
    list->sideMenu = side;
    // These lookups go by page name, so they have to follow BuildPages. The two screens stored
    // here are the ones PCGoToLoadout and PCGoToStats open.
    list->loadoutScreen = pages->PageNamed(PCMenuManager::kLoadoutPage);
    list->statsScreen = pages->PageNamed("SoldierStatsMenu");
    // The cast gives null when the page is absent or of another type, and the link is then
    // skipped.
    if (auto* replacement =
            dynamic_cast<SquadReplacementPage*>(pages->PageNamed(PCMenuManager::kReplacementPage)))
        replacement->listMan = list;

    // The covers the fades use: over the side menu (black) and over the page area (grey).
    Object* covers = Layer(ui, "Covers", 30);
    engine::Sprite* left = Plate(covers, "ThisMenuIsBlackLeft", 440, 2000, engine::Color(0, 0, 0, 0), {}, 0);
    // The left cover starts both disabled and fully transparent; the right one starts disabled but
    // opaque.
    left->setEnabled(false);
    // The canvas is centred on 0, so its left edge lies at minus half its width. At 1280 units the
    // centre comes to -640 + 220 = -420, and the cover spans -640 to -200, the width of the side
    // menu.
    auto placeLeft = [left](engine::UiRoot* root) {
        left->transform().setLocalPosition({-root->canvasWidth() / 2 + 220, 0, 0});
    };
    placeLeft(ui->GetComponent<engine::UiRoot>());
    // Shares the page area's centre: 860 wide around x 200 spans -230 to 630, and 720 high around
    // y -10 spans -370 to 350.
    engine::Sprite* right = Plate(covers, "ThisMenuIsBlackRight", 860, 720,
                                  engine::Color(0.2274f, 0.2274f, 0.2274f, 1), {kPageX, -10, 0}, 0);
    right->setEnabled(false);
    // The page area carries the same fit component, so the cover is fitted the way the pages are;
    // the lines get one too.
    right->gameObject()->AddComponent<PCPageAreaFit>();
    pages->thisMenuIsBlackLeft = left;
    pages->thisMenuIsBlackRight = right;
    // The decorative lines: a rule under the header and two along the page area.
    Object* lines = Layer(ui, "FunLines", 25);
    // Each tuple holds name, width, height and place. The lines lie 2 units outside the right
    // cover's edges: y 352 against 350, -372 against -370, and x 632 against 630.
    for (auto [name, w, h, at] :
         {std::tuple{"FunLineTop", 860.f, 2.f, engine::Vector3{kPageX, 352, 0}},
          std::tuple{"FunLineBottom", 860.f, 2.f, engine::Vector3{kPageX, -372, 0}},
          std::tuple{"FunLineSide", 2.f, 724.f, engine::Vector3{kPageX + 432, -10, 0}}})
        pages->funLines.emplace_back(Plate(lines, name, w, h, kOrange, at, 0));
    lines->AddComponent<PCPageAreaFit>();

    BuildPopup(ui);
    BuildTooltip(ui);
    // The page manager wakes first: it clears what an earlier menu scene left and sets the time scale.
    managers->SetActive(true);
    // By now the list's references and the pages they point to are in place.
    listHolder->SetActive(true);
}

// The popup component sits on `window`, which stays active, while the dialog itself hangs under
// `body`, which ends up switched off. Hiding the dialog therefore does not switch off the
// component that has to bring it back.
void PCMainMenuScene::BuildPopup(Object* ui) {
    Object* layer = Layer(ui, "PopupLayer", 100);
    Object* window = ShellSceneKit::AddChild(layer, "PopupWindow");
    // A sibling of the body rather than a child, so the silver display can be shown without the
    // dialog.
    Object* silver = ShellSceneKit::AddChild(window, "SilverHolder", {0, 250, 0});
    Plate(silver, "SilverPlate", 300, 44, kPlate, {}, 1);
    Text(silver, "SilverCaption", "SILVER", 20, {-80, 0, 0}, kOrange);
    engine::Label* silverText = Text(silver, "SilverText", "0", 24, {60, 0, 0});
    silver->SetActive(false);

    Object* body = ShellSceneKit::AddChild(window, "PopupBody");
    // The dim plate takes input, so a click beside the dialog does not fall through to the page
    // behind it.
    Plate(body, "PopupDim", 4000, 2000, engine::Color(0, 0, 0, 0.6f), {}, 0)->receivesInput = true;
    Plate(body, "PopupPlate", 720, 360, kPanel, {}, 1);
    Plate(body, "PopupEdge", 720, 4, kOrange, {0, 178, 0}, 2);
    Object* message = ShellSceneKit::AddChild(body, "NonPurchaseStuff");
    engine::Label* header = Text(message, "PopupHeader", "", 34, {0, 120, 0}, kOrange);
    header->font = "DejaVuSans-Bold";
    engine::Label* text = Text(message, "PopupBodyText", "", 24, {0, 30, 0});
    // The width is fixed and the height follows the text, so a long message wraps and grows
    // downwards or upwards instead of being cut.
    text->overflow = engine::Label::Overflow::ResizeHeight;
    text->width = 640;
    text->alignment = engine::UiTextAlignment::Center;
    // The body has three alternative contents; the plain message starts switched on, the purchase
    // and sell panels off.
    Object* purchase = ShellSceneKit::AddChild(body, "PurchaseStuff");
    purchase->SetActive(false);
    Object* sell = ShellSceneKit::AddChild(body, "SellStuff");
    sell->SetActive(false);
    auto* popup = window->AddComponent<PCPopupWindow>();
    // One pass per button, OK to the left at x -130 and cancel to the right at 130, each with its
    // object and caption stored in the matching popup fields.
    for (bool ok : {true, false}) {
        engine::Button* b =
            Button(body, ok ? "PopupOK" : "PopupCancel", "", {ok ? -130.f : 130.f, -120, 0}, 220, 56, 24);
        auto* send = b->gameObject()->AddComponent<PCGenericButton>();
        // The click travels by name: PCGenericButton calls the operation on the components of
        // `window`, where PCPopupWindow sits, so the two strings must match the names registered
        // for it.
        send->sendTo = window;
        send->message = ok ? "ClickOK" : "ClickCancel";
        // Relies on the button helper making a child called "Caption" that carries the label;
        // renaming it there would break this lookup.
        engine::Label* caption = b->gameObject()->FindChild("Caption")->GetComponent<engine::Label>();
        (ok ? popup->okButton : popup->cancelButton) = b->gameObject();
        (ok ? popup->okText : popup->cancelText) = caption;
    }
    popup->silverHolder = silver;
    popup->silverText = silverText;
    popup->headerText = header;
    popup->bodyText = text;
    popup->nonPurchaseStuff = message;
    popup->purchaseStuff = purchase;
    popup->sellStuff = sell;
    BuildPurchasePanels(body, popup);
    body->SetActive(false);
}

void PCMainMenuScene::BuildTooltip(Object* ui) {
    // Depth 110 lies above the popup's 100, so a tooltip can also appear over an open dialog.
    Object* layer = Layer(ui, "TooltipLayer", 110);
    Object* holder = ShellSceneKit::AddChild(layer, "Tooltip");
    auto* tooltip = holder->AddComponent<PCTooltip>();
    // Only this folder is switched off at the end; the component stays on the active holder and
    // can show the folder again.
    Object* folder = ShellSceneKit::AddChild(holder, "TooltipFolder");
    Plate(folder, "TooltipPlate", 330, 110, kPanel, {}, 0);
    Plate(folder, "TooltipEdge", 330, 3, kOrange, {0, 54, 0}, 1);
    engine::Sprite* icon = ShellSceneKit::AddSprite(folder, "TooltipIcon", "Blank", 40, 40,
                                                    engine::Color::white(), {-130, 20, 0});
    // Puts the icon in front of the plate at depth 0 and the edge at 1.
    icon->depth = 2;
    engine::Label* head = Text(folder, "TooltipHeader", "", 22, {20, 30, 0}, kOrange);
    engine::Label* text = Text(folder, "TooltipBody", "", 17, {0, -15, 0});
    text->overflow = engine::Label::Overflow::ResizeHeight;
    text->width = 300;
    tooltip->tooltipFolder = folder;
    tooltip->tooltipHeader = head;
    tooltip->tooltipBody = text;
    tooltip->tooltipIcon = icon;
    folder->SetActive(false);
}
