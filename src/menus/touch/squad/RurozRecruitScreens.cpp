/*
 * Lays out the recruitment wizard and the squad selection screen in code. Build makes four soldier
 * panels and then the confirmation panel, while BuildSquadSelect fills a panel its caller
 * supplies. The builders create objects, put the behaviour components on them and link these by
 * handles; the work after a press is done by the managers, the squad screen and the static squad
 * creation data. Object names carry the 1-based soldier number as a suffix, whereas the managers
 * and the creation data count from 0.
 */
#include "menus/touch/squad/RurozRecruitScreens.h"

#include <functional>
#include <string>

#include "combat/CharacterInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozPurchaseItemEvent.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/squad/RurozSpecializationChoicePanel.h"
#include "menus/touch/squad/RurozSquadConfirmationManager.h"
#include "menus/touch/squad/RurozSquadCreationButton.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"
#include "menus/touch/squad/RurozSquadCreationPortrait.h"
#include "menus/touch/squad/RurozSquadFigureMount.h"
#include "menus/touch/squad/RurozSquadSelect.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "menus/touch/squad/RurozToggleActiveSquadTemp.h"
#include "menus/touch/squad/SquadSelectGuy.h"
#include "shell/LocStrings.h"
#include "shell/ShellSceneKit.h"

namespace {

// A menu button that acts only while the menu is not scrolling.
void AddAction(engine::Object* parent, const std::string& name, const std::string& caption,
               engine::Vector3 at, std::function<void()> action, float width = 300) {
    // The scroll test runs at press time, so a drag that ends on the button does not fire it while
    // the menu still moves. With no slider present the action runs.
    RurozMenuLayout::AddButton(parent, name, caption, at, width)
        ->onClick.push_back([action](engine::Button&) {
            RurozUISlider* root = RurozUISlider::Instance();
            if (root && !root->NotScrolling()) return;
            action();
        });
}

// A soldier panel's button that runs the named operation of its manager.
void AddManagerButton(engine::Object* parent, const std::string& name, const std::string& caption,
                      engine::Vector3 at, engine::Ref<RurozSquadCreationManager> manager,
                      const std::string& operation, float width) {
    // The operation travels as a name, not as a function, so the string has to match one that
    // RurozSquadCreationButton::RegisterOperations knows.
    auto* button = RurozMenuLayout::AddButton(parent, name, caption, at, width)
                       ->gameObject()
                       ->AddComponent<RurozSquadCreationButton>();
    button->squadCreationManager = manager;
    button->methodToCall = operation;
}

// Wraps a member function as an action for AddAction. The handle is tested when the action runs,
// so a press after the target is gone does nothing.
template <class T>
std::function<void()> On(engine::Ref<T> target, void (T::*operation)()) {
    return [target, operation] {
        if (target) (target.get()->*operation)();
    };
}

// A label whose texts come tagged black, on a light plate ("<label>Plate") so that they read on the dark
// panel.
void AddNameField(engine::Object* panel, const std::string& name, int fontSize, engine::Vector3 at,
                  float width) {
    engine::Label* label = RurozMenuLayout::AddText(panel, name, "", fontSize, at);
    // The plate shares the label's centre and is 2 units taller than the font size, so a 32 point
    // name gets a plate 34 high. It takes its depth from the label, one lower, to stay behind the
    // text.
    engine::Sprite* plate = ShellSceneKit::AddSprite(
        panel, name + "Plate", "White", width, float(fontSize) + 2, RurozRecruitScreens::kNamePlate, at);
    plate->depth = label->depth - 1;
}

// The face the recruit has now, and the sixteen faces to choose from in two rows of eight
// ("PortraitButton" + face + "_" + recruit number).
void BuildPortraits(engine::Object* panel, RurozSquadCreationManager* manager, const std::string& k) {
    // Starts on the first face. The sprite name means something only together with the portrait
    // atlas, which is why the atlas is set on the face sprites one by one.
    engine::Sprite* picture = ShellSceneKit::AddSprite(panel, "PortraitImage" + k, "Mug0", 110, 110,
                                                       engine::Color::white(), {-480, -40, 0});
    picture->atlas = &RurozPortraitAtlas::Atlas();
    for (int face = 0; face < RurozSquadCreationData::kPortraitCount; ++face) {
        // Eight columns 72 apart, centred on x = 0: face 0 stands at (-252, -130), face 7 at (252,
        // -130), and face 8 starts the second row at (-252, -202). Plates of 66 leave gaps of 6.
        engine::Vector3 at{-252.f + 72.f * float(face % 8), -130.f - 72.f * float(face / 8), 0};
        std::string name = "PortraitButton" + std::to_string(face) + "_" + k;
        engine::Sprite* plate =
            ShellSceneKit::AddSprite(panel, name, "White", 66, 66, RurozMenuLayout::kPlate, at);
        engine::Object* o = plate->gameObject();
        engine::Sprite* image = ShellSceneKit::AddSprite(o, "Face", RurozPortraitAtlas::SpriteName(face), 56,
                                                         56, engine::Color::white(), {0, 0, 0});
        image->atlas = &RurozPortraitAtlas::Atlas();
        // The face lies above its plate, so the plate shows as a border of (66 - 56) / 2 = 5
        // units, and the portrait button gets that plate as its background.
        image->depth = plate->depth + 1;
        o->AddComponent<engine::Button>();
        auto* button = o->AddComponent<RurozSquadCreationPortrait>();
        button->portraitIndex = face;
        button->background = engine::Ref<engine::Sprite>(plate);
        button->squadCreationManager = engine::Ref<RurozSquadCreationManager>(manager);
        // Appended in face order, so a position in the manager's list equals the button's
        // portraitIndex.
        manager->portraits.emplace_back(button);
    }
}

// The recruit on his panel: the wizard's model in the squad's default clothing, holding its default gun and
// wearing the face being chosen. The card is bare: the recruit's texts are the panel's own.
void BuildFigure(engine::Object* panel, engine::Ref<RurozSquadCreationManager> manager,
                 const std::string& k) {
    // The painter and the mount sit on one object: the mount is told which panel it belongs to and
    // which manager to follow, and so ties the figure to this recruit and not to another panel's.
    auto* figure = ShellSceneKit::AddChild(panel, "RecruitFigure" + k, {-480, -280, 0})
                       ->AddComponent<RurozPreviewPainter>();
    figure->depth = 3;
    auto* mount = figure->gameObject()->AddComponent<RurozSquadFigureMount>();
    mount->panelName = panel->name();
    mount->wizard = manager;
    mount->manScale = 100;
    // The card is a separate object beside the figure, in creation mode, and is handed to the
    // manager as its preview.
    auto* card = engine::Object::Create("RecruitCard" + k, panel)->AddComponent<RurozSoldierPreview>();
    card->creationMode = true;
    manager->previewMeshes.emplace_back(card);
}

// A label of a given size and line count, in the class column.
engine::Label* AddBlock(engine::Object* parent, const std::string& name, int fontSize, engine::Vector3 at,
                        float width, int lines) {
    engine::Label* label = RurozMenuLayout::AddText(parent, name, "", fontSize, at);
    label->overflow = engine::Label::Overflow::ClampContent;
    label->alignment = engine::UiTextAlignment::Center;
    label->width = width;
    // Reserves 3 units of spacing per line: three lines at size 15 make (15 + 3) * 3 = 54 units,
    // one line at size 17 makes 20. Height and maxLineCount come from the same count, so change
    // them together.
    label->height = float((fontSize + 3) * lines);
    label->maxLineCount = lines;
    return label;
}

// The class main view in the column right of the faces: the class the recruit has, and the six classes to
// choose from, each opening the class's details.
void BuildClassMain(engine::Object* panel, engine::Ref<RurozSquadCreationManager> m, const std::string& k) {
    engine::Object* view = ShellSceneKit::AddChild(panel, "ClassMain" + k);
    // The manager gets the view object itself, as it does for the detail view, so that it can
    // switch between the two; they occupy the same column.
    m->classMain = view;
    RurozMenuLayout::AddText(view, "SetClassText" + k, "SET CLASS", 24, {460, 80, 0});
    AddNameField(view, "ClassDisplayText" + k, 28, {460, 35, 0}, 300);
    for (int c = 0; c < 6; ++c) {
        const std::string name = "ClassChoice" + std::to_string(c) + "_" + k;
        // The string table is initialised before the lookup below, so the captions do not depend
        // on another screen having done it first.
        LocStrings::Init();
        const std::string caption = LocStrings::strings[CharacterInfo::SpecNameFromInt(c)];
        engine::Button* button =
            RurozMenuLayout::AddButton(view, name, caption, {460, -20.f - 40.f * float(c), 0}, 300, 34);
        // The caption is shrunk to 18 to suit these low buttons, 34 high at a spacing of 40: class
        // 0 stands at y = -20 and class 5 at y = -220.
        if (auto* text = button->gameObject()->FindChild("Caption"))
            text->GetComponent<engine::Label>()->fontSize = 18;
        auto* choice = button->gameObject()->AddComponent<RurozSpecializationChoicePanel>();
        choice->choiceIndex = c;
        choice->squadCreationManager = m;
    }
}

// The class detail view: the class's name, its two perks (icon, name, text) and its attribute, with arrows
// through the classes and the way back to the main view.
void BuildClassDetail(engine::Object* panel, engine::Ref<RurozSquadCreationManager> m, const std::string& k) {
    engine::Object* view = ShellSceneKit::AddChild(panel, "ClassDetail" + k);
    m->classDetail = view;
    RurozMenuLayout::AddText(view, "ClassDetailName" + k, "", 24, {460, 80, 0});
    for (int p = 1; p <= 2; ++p) {
        // The second perk sits 92 lower than the first: y is 20 for p = 1 and -72 for p = 2. Name
        // and text hang on the same y, 26 above and 12 below it, so a perk's block moves as one.
        const float y = 20.f - 92.f * float(p - 1);
        const std::string n = std::to_string(p);
        engine::Sprite* icon = ShellSceneKit::AddSprite(view, "Perk" + n + "Sprite" + k, "", 72, 72,
                                                        engine::Color::white(), {350, y, 0});
        icon->depth = 5;
        (p == 1 ? m->perk1Sprite : m->perk2Sprite) = icon;
        AddBlock(view, "Perk" + n + "Name" + k, 17, {505, y + 26, 0}, 210, 1);
        AddBlock(view, "Perk" + n + "Desc" + k, 15, {505, y - 12, 0}, 210, 3);
    }
    AddBlock(view, "AttributeName" + k, 17, {460, -150, 0}, 300, 1);
    AddBlock(view, "AttributeDesc" + k, 15, {460, -178, 0}, 300, 2);
    AddManagerButton(view, "PrevClassButton" + k, "<", {355, -235, 0}, m, "prevClass", 80);
    AddManagerButton(view, "ClassesButton" + k, "CLASSES", {460, -235, 0}, m, "showClassMain", 120);
    AddManagerButton(view, "NextClassButton" + k, ">", {565, -235, 0}, m, "nextClass", 80);
    // The detail view starts hidden because it overlaps the main view, which stays active as the
    // opening state. Hiding it last lets the whole view be built first.
    view->SetActive(false);
}

void BuildSoldierPanel(RurozMenuLayout& layout, int n) {
    std::string k = std::to_string(n);
    engine::Object* tab = layout.AddTab("SquadCreationTab" + k);
    engine::Object* panel = layout.AddPanel(tab, "PortraitPanel" + k, "RECRUITMENT");
    auto* manager = panel->AddComponent<RurozSquadCreationManager>();
    // Panel names count from 1 and the manager's index from 0: PortraitPanel3 has index 2.
    manager->index = n - 1;
    engine::Ref<RurozSquadCreationManager> m(manager);
    // The list is filled in the order the panels are built. The EDIT buttons of the confirmation
    // panel index it by soldier, so building the panels in another order would refresh the wrong
    // one.
    if (layout.root) layout.root->squadCreationManagers.push_back(m);
    RurozMenuLayout::AddText(panel, "SelectSoldierText" + k, "SELECT SOLDIER", 28, {0, 185, 0});
    AddNameField(panel, "FullNameText" + k, 32, {0, 145, 0}, 520);
    AddNameField(panel, "FirstNameText" + k, 28, {-200, 108, 0}, 280);
    AddNameField(panel, "LastNameText" + k, 28, {160, 108, 0}, 280);
    AddManagerButton(panel, "FirstNameButton" + k, "FIRST NAME", {-200, 60, 0}, m, "startFirstNameKeyboard",
                     280);
    AddManagerButton(panel, "LastNameButton" + k, "LAST NAME", {160, 60, 0}, m, "startLastNameKeyboard", 280);
    // The manager has to exist by now: the builders below store it in their buttons and write
    // their own pieces back into it.
    BuildPortraits(panel, manager, k);
    BuildClassMain(panel, m, k);
    BuildClassDetail(panel, m, k);
    AddManagerButton(panel, "NextButton" + k, "NEXT", {-20, -40, 0}, m, "nextGuy", 360);
    BuildFigure(panel, m, k);
}

void BuildConfirmation(RurozMenuLayout& layout) {
    engine::Object* tab = layout.AddTab("SquadConfirmationTab");
    engine::Object* panel = layout.AddPanel(tab, "ConfirmationPanel", "CONFIRM SQUAD");
    auto* manager = panel->AddComponent<RurozSquadConfirmationManager>();
    engine::Ref<RurozSquadConfirmationManager> m(manager);
    if (layout.root) layout.root->squadConfirmationManager = m;
    for (int i = 0; i < 4; ++i) {
        std::string k = std::to_string(i + 1);
        // Four columns 300 apart, centred on the panel: -450, -150, 150 and 450.
        float x = -450.f + 300.f * float(i);
        engine::Sprite* face = ShellSceneKit::AddSprite(panel, "SoldierPortrait" + k, "Mug0", 50, 50,
                                                        engine::Color::white(), {x, 178, 0});
        face->atlas = &RurozPortraitAtlas::Atlas();
        RurozMenuLayout::AddText(panel, "SoldierName" + k, "", 24, {x, 122, 0});
        RurozMenuLayout::AddText(panel, "SoldierClass" + k, "", 20, {x, 78, 0});
        AddAction(
            panel, "JumpToSoldier" + k, "EDIT", {x, 32, 0},
            [i] {
                // The current recruit is switched first, before the scroll and the portrait
                // refresh. For i = 2 this selects recruit 2, scrolls to PortraitPanel3 and
                // refreshes the manager at position 2. Without a slider the recruit is still
                // switched, but nothing scrolls.
                RurozSquadCreationData::currentMan = i;
                RurozUISlider* root = RurozUISlider::Instance();
                if (!root) return;
                root->ScrollTo("PortraitPanel" + std::to_string(i + 1));
                // The list can be shorter than four, since it is filled only when the layout has a
                // root; the entry's handle is tested as well.
                if (size_t(i) < root->squadCreationManagers.size())
                    if (RurozSquadCreationManager* s = root->squadCreationManagers[size_t(i)].get())
                        s->refreshPortraits();
            },
            200);
    }
    RurozMenuLayout::AddText(panel, "SquadNameText", "", 30, {0, -130, 0});
    // Goes through On because the target is a component, while the two actions after it call
    // static functions and need no handle.
    AddAction(panel, "TeamNameButton", "TEAM NAME", {-430, -130, 0},
              On(m, &RurozSquadConfirmationManager::startSquadNameKeyboard));
    AddAction(panel, "RestartSquadButton", "START OVER", {430, -130, 0},
              [] { RurozSquadCreationData::startOver(); });
    AddAction(
        panel, "CreateSquadButton", "CREATE SQUAD", {0, -40, 0},
        [] {
            // The header's navigation is turned on before the creation is completed; a missing
            // header bar does not hold the creation up.
            if (RurozHeaderBar* bar = RurozHeaderBar::Instance()) bar->SetNavButtonsEnabled(true);
            RurozSquadCreationData::completeCreation();
        },
        420);
}

}  // namespace

const engine::Color RurozRecruitScreens::kNamePlate(0.91f, 0.89f, 0.84f, 1);

// Adds the screen component first, because the figures, the purchase buttons and the activate
// button keep a handle to it. The texts and bars are not linked here; they are told apart by their
// object names, so renaming one can cut it off from code that looks it up.
void RurozRecruitScreens::BuildSquadSelect(engine::Object* panel) {
    auto* screen = panel->AddComponent<RurozSquadSelect>();
    engine::Ref<RurozSquadSelect> s(screen);
    // The figures stand in a row across the top, a figure's unit picture scaled by its own animation.
    engine::Object* figures = ShellSceneKit::AddChild(panel, "SquadFigures", {0, 115, 0});
    constexpr float kRowScale = 0.25f;
    figures->transform().setLocalScale({kRowScale, kRowScale, 1});
    for (int n = 1; n <= 8; ++n) {
        // The row is scaled by 0.25, so positions are divided by it to come out in panel units:
        // figure 1 is placed at -2240 and appears at -560, figure 8 appears at 560. The picture is
        // 1 by 2 units, twice as tall as wide.
        engine::Sprite* picture = ShellSceneKit::AddSprite(
            figures, "SquadSelectGuy" + std::to_string(n), "SquadFigure" + std::to_string(n), 1, 2,
            engine::Color(0.5f, 0.5f, 0.5f, 0.5f), {(-560.f + 160.f * float(n - 1)) / kRowScale, 0, 0});
        engine::Object* o = picture->gameObject();
        o->AddComponent<engine::Button>()->stateColors = false;
        auto* guy = o->AddComponent<SquadSelectGuy>();
        // Squad numbers start at 1 here, and the same number picks the SquadFigure sprite.
        guy->mySquadID = n;
        guy->squadSelect = s;
        guy->myTexture = engine::Ref<engine::Sprite>(picture);
        // Starts at the size the figure's own animation gives for 0, so there is no jump from an
        // unscaled picture.
        o->transform().setLocalScale({guy->ScaleAt(0), guy->ScaleAt(0), 1});
        screen->squadSelectGuys.emplace_back(guy);
    }
    ShellSceneKit::AddSprite(panel, "SquadFlag", "USFlagSlim", 96, 40, engine::Color::white(), {-420, 18, 0});
    RurozMenuLayout::AddText(panel, "SquadSelectName", "", 30, {0, 18, 0});
    RurozMenuLayout::AddText(panel, "SquadSelectDesc", "", 22, {0, -95, 0});
    const char* const rows[] = {"accuracy", "reaction", "health", "speed", "evasion", "special"};
    const char* const captions[] = {"ACCURACY", "REACTION", "HEALTH", "SPEED", "EVASION", "SPECIAL"};
    for (int i = 0; i < 6; ++i) {
        // Six columns 200 apart, from -500 to 500. The row word is the stem of the object names,
        // as in accuracyCaption, accuracyValText and accuracyBlocks.
        float x = -500.f + 200.f * float(i);
        // Each average named above its bar, its number beside the name.
        RurozMenuLayout::AddText(panel, std::string(rows[i]) + "Caption", captions[i], 18, {x - 45, -135, 0});
        RurozMenuLayout::AddText(panel, std::string(rows[i]) + "ValText", "", 22, {x + 45, -135, 0});
        RurozStatBlocks::Create(
            ShellSceneKit::AddChild(panel, std::string(rows[i]) + "Blocks", {x - 80, -165, 0}), 10, 160, 14);
    }
    // This text stands at the same point as the three buttons below, so it too has to give way
    // when one of them shows.
    RurozMenuLayout::AddText(panel, "SquadActiveText", "", 30, {0, -40, 0});
    RurozMenuLayout::AddText(panel, "SquadSilverText", "", 24, {260, -40, 0});
    RurozMenuLayout::AddText(panel, "SquadSilverIcon", "$", 24, {220, -40, 0});
    // Recruit, buy and activate share one place: only one of them shows at a time.
    for (const char* name : {"RecruitSquadButton", "BuySquadButton"}) {
        // The object name also decides the caption, so a renamed buy button would read RECRUIT.
        engine::Button* button = RurozMenuLayout::AddButton(
            panel, name, std::string(name) == "BuySquadButton" ? "BUY" : "RECRUIT", {0, -40, 0}, 420);
        auto* purchase = button->gameObject()->AddComponent<RurozPurchaseItemEvent>();
        purchase->squadSelect.screen = engine::Ref<engine::Component>(screen);
        // Asked at the time of need, not fixed while building, since ownership changes with a
        // purchase; once the screen is gone the answer is false.
        purchase->squadSelect.anySquadOwned = [s] { return s && s->AnySquadOwnedNow(); };
    }
    AddAction(
        panel, "ActivateSquadButton", "ACTIVATE", {0, -40, 0},
        [s] {
            if (s) s->activateCurrentSquad();
        },
        420);
    // The testers' switches in the bottom left corner, clear of the roster button on the right: the legacy
    // faction flag and the battle's UAV option.
    const struct {
        const char* name;
        const char* caption;
        RurozToggleActiveSquadTemp::TogType type;
        float x;
    } toggles[] = {{"ToggleSquadButton", "SWAP", RurozToggleActiveSquadTemp::TogType::SwapSquad, -540},
                   {"ToggleUavButton", "UAV", RurozToggleActiveSquadTemp::TogType::Uav, -400}};
    for (const auto& t : toggles) {
        engine::Button* button =
            RurozMenuLayout::AddButton(panel, t.name, t.caption, {t.x, -250, 0}, 120, 44);
        auto* toggle = button->gameObject()->AddComponent<RurozToggleActiveSquadTemp>();
        toggle->togType = t.type;
        // The toggle is handed the caption of its own button as its text label, so what it writes
        // there replaces SWAP or UAV.
        toggle->currentSquadText = engine::Ref<engine::Label>(
            button->gameObject()->FindDescendant("Caption")->GetComponent<engine::Label>());
    }
}

void RurozRecruitScreens::Build(RurozMenuLayout& layout) {
    // Registered before any button that refers to an operation by name is built.
    RurozSquadCreationButton::RegisterOperations();
    // Ascending order matters: it makes a manager's position in the root's list equal to its
    // index.
    for (int n = 1; n <= 4; ++n) BuildSoldierPanel(layout, n);
    BuildConfirmation(layout);
}
