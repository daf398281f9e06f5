// The desktop pages, in the order of the page list.
#include <tuple>

#include "campaign/PCTooltipObject.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "engine/ui/Widget.h"
#include "menus/desktop/ClassChoiceButton.h"
#include "menus/desktop/CompleteSquadButton.h"
#include "menus/desktop/DeleteSquadButton.h"
#include "menus/desktop/MakeActiveSquadButton.h"
#include "menus/desktop/PCCreditsMenu.h"
#include "menus/desktop/PCCycleSquadMember.h"
#include "menus/desktop/PCFirstNameSoldierButton.h"
#include "menus/desktop/PCGameplaySettings.h"
#include "menus/desktop/PCGenericButton.h"
#include "menus/desktop/PCGoToLoadout.h"
#include "menus/desktop/PCGoToStats.h"
#include "menus/desktop/PCGraphicsSettings.h"
#include "menus/desktop/PCLastNameSoldierButton.h"
#include "menus/desktop/PCLerpAlphaLabel.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCMenuMissionCard.h"
#include "menus/desktop/PCMenuTree.h"
#include "menus/desktop/PCMenuWidgets.h"
#include "menus/desktop/PCMissionPage.h"
#include "menus/desktop/PCMissionStartButton.h"
#include "menus/desktop/PCNameSquadButton.h"
#include "menus/desktop/PCPopupList.h"
#include "menus/desktop/PCPressToStart.h"
#include "menus/desktop/PCReturnToTitleButton.h"
#include "menus/desktop/PCSaveButton.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/desktop/PCSoldierStatsPage.h"
#include "menus/desktop/PCSplash.h"
#include "menus/desktop/PCSplashCard.h"
#include "menus/desktop/PCSquadPage.h"
#include "menus/desktop/PCSquadSelect.h"
#include "menus/desktop/PCSquadSelectGuy.h"
#include "menus/desktop/PCStatsMinPlusButton.h"
#include "menus/desktop/PCTutorialPage.h"
#include "menus/desktop/PCTutorialVideo.h"
#include "menus/desktop/PortraitChoiceButton.h"
#include "menus/desktop/SaveCurrSoldierButton.h"
#include "menus/desktop/SilhouetteHolder.h"
#include "menus/desktop/SoldierEditButton.h"
#include "menus/desktop/SoldierMemorialPage.h"
#include "menus/desktop/SquadChoiceButton.h"
#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"
#include "menus/desktop/TutorialVideosPage.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using namespace PCMenuWidgets;

namespace {

// Puts the component on the button's own object and returns the component rather than the button,
// so a caller can set its fields straight away, as in AddTo<PCGoToStats>(...)->soldierIndex.
template <class B>
B* AddTo(engine::Button* button) {
    return button->gameObject()->AddComponent<B>();
}

// Where a page's models stand: the models' own places (lined up from x -637 to -113) land across the page,
// `y` above their feet.
Object* ModelZone(Object* page, float y = 40) {
    // The offset of 375 centres the row: the first model lands at 375 - 637 = -262 and the last at
    // 375 - 113 = 262. These are the columns of the slots and soldier labels on the pages that use
    // this zone, so the offset and those columns have to move together.
    auto* painter =
        ShellSceneKit::AddChild(page, "ModelZone", {375, y, 0})->AddComponent<RurozPreviewPainter>();
    painter->depth = 3;
    return painter->gameObject();
}

// A name field on its text-entry plate.
template <class Field>
Field* NameField(Object* parent, const std::string& name, const std::string& caption, engine::Vector3 at) {
    // The caption stands 34 above the plate's middle. The plate is 44 high and so reaches up to
    // 22, which leaves the caption clear of it.
    Text(parent, name + "Caption", caption, 18, at + engine::Vector3{0, 34, 0}, kOrange);
    engine::Button* plate = Button(parent, name, "", at, 300, 44, 24);
    auto* field = AddTo<Field>(plate);
    // The button is made with an empty caption, and its label becomes the place where the typed
    // name appears. It relies on the Button helper creating the "Caption" child even for an empty
    // text.
    field->nameLabel = plate->gameObject()->FindChild("Caption")->GetComponent<engine::Label>();
    return field;
}

// The steps the creation and the replacement page share: portraits, classes, names, the overview.
template <class Page>
void BuildEditSteps(Object* o, Page* page, const PCMenuTree& tree) {
    // Gives a button its way back to the page. The two page types use different pointer fields,
    // and if constexpr drops the branch that does not fit, which would not compile because a
    // creation page cannot be stored as a replacement page.
    auto link = [page](SquadPageButton* b) {
        if constexpr (std::is_same_v<Page, SquadCreationPage>)
            b->creationPage = page;
        else
            b->replacementPage = page;
    };
    // Each step is a group of its own under the page, and they share the same area. The page
    // receives all of them at the end of this function and can then show one at a time; no group
    // is switched off here.
    Object* portraits = ShellSceneKit::AddChild(o, "PortraitGroup");
    Text(portraits, "PortraitTitle", "CHOOSE A FACE", 24, {-160, 240, 0});
    for (int face = 0; face < SquadEditPage::kPortraits; ++face) {
        // Four faces to a row: face 6 gets x -340 + 80 * 2 = -180 and y 170 - 80 = 90.
        engine::Vector3 at{-340.f + 80.f * float(face % 4), 170.f - 80.f * float(face / 4), 0};
        engine::Button* b = Button(portraits, "Portrait" + std::to_string(face), "", at, 72, 72);
        engine::Sprite* image = ShellSceneKit::AddSprite(
            b->gameObject(), "Face", RurozPortraitAtlas::SpriteName(face), 62, 62, engine::Color::white());
        // The face's sprite name belongs to the portrait atlas, so the atlas has to be set on the
        // sprite; the name would not be found in the menu's own one.
        image->atlas = &RurozPortraitAtlas::Atlas();
        image->depth = 4;
        auto* choice = AddTo<PortraitChoiceButton>(b);
        // The index is the same one the sprite name is made from, so the face shown is the face
        // chosen.
        choice->portraitIndex = face;
        link(choice);
    }
    Object* classes = ShellSceneKit::AddChild(o, "ClassGroup");
    Text(classes, "ClassTitle", "CHOOSE A CLASS", 24, {-160, 240, 0});
    for (int c = 0; c < SquadEditPage::kClasses; ++c) {
        engine::Button* b = Button(classes, "Class" + std::to_string(c), SquadEditPage::ClassLabel(c),
                                   {-260, 180.f - 56.f * float(c), 0}, 240, 46, 20);
        // An orange strip 8 wide around x -124, just outside the left edge of the 240 wide button
        // at -120. It marks the chosen class and starts disabled.
        engine::Sprite* toggle = Plate(b->gameObject(), "Toggle", 8, 46, kOrange, {-124, 0, 0}, 4);
        toggle->setEnabled(false);
        // Added in class order, so the position in classToggles is the class index and matches
        // classIndex below.
        page->classToggles.emplace_back(toggle);
        auto* choice = AddTo<ClassChoiceButton>(b);
        choice->classIndex = c;
        link(choice);
    }
    Object* box = ShellSceneKit::AddChild(classes, "ClassBox", {120, 100, 0});
    Plate(box, "ClassBoxPlate", 380, 260, kPlate, {}, 1);
    page->boxClassName = Text(box, "ClassName", "", 28, {0, 100, 0}, kOrange);
    // The tuples hold the addresses of three page fields, which is why these fields must share one
    // type. The labels are 340 wide in a 380 wide box and grow in height with their text.
    for (auto [field, name, y] : {std::tuple{&page->boxClassPerk, "ClassPerk", 40.f},
                                  std::tuple{&page->boxClassSkill1, "ClassSkill1", -20.f},
                                  std::tuple{&page->boxClassSkill2, "ClassSkill2", -70.f}}) {
        engine::Label* l = Text(box, name, "", 18, {0, y, 0});
        l->overflow = engine::Label::Overflow::ResizeHeight;
        l->width = 340;
        *field = l;
    }
    // Hidden until there is a class to describe; its labels are still empty.
    box->SetActive(false);
    // Below the recruit's figure, which stands under the class box.
    engine::Button* confirm = Button(classes, "ConfirmClass", "CHOOSE CLASS", {120, -205, 0}, 260, 50);
    // The same component as on the class buttons, but with confirm set: it accepts the class
    // already picked and has no class index of its own.
    auto* confirmChoice = AddTo<ClassChoiceButton>(confirm);
    confirmChoice->confirm = true;
    link(confirmChoice);
    page->confirmClassButton = confirm->gameObject();
    // The class texts come from the menu tree, so the wording is changed there and not in this
    // builder.
    page->classPerks = tree.classPerks;
    page->classSkills1 = tree.classSkills1;
    page->classSkills2 = tree.classSkills2;

    Object* names = ShellSceneKit::AddChild(o, "NameGroup");
    Text(names, "NameTitle", "NAME THE SOLDIER", 24, {-160, 240, 0});
    auto* first = NameField<PCFirstNameSoldierButton>(names, "FirstNameField", "FIRST NAME", {-200, 150, 0});
    auto* last = NameField<PCLastNameSoldierButton>(names, "LastNameField", "LAST NAME", {-200, 50, 0});
    // The name fields get the page the same way as the buttons: exactly one of the two pointers is
    // set, depending on which page is being built.
    if constexpr (std::is_same_v<Page, SquadCreationPage>) {
        first->creationPage = page;
        last->creationPage = page;
    } else {
        first->replacementPage = page;
        last->replacementPage = page;
    }
    page->firstNameButton = first;
    page->lastNameButton = last;
    link(AddTo<SaveCurrSoldierButton>(Button(names, "SaveSoldier", "SAVE SOLDIER", {-200, -60, 0}, 260, 52)));

    Object* overview = ShellSceneKit::AddChild(o, "OverviewGroup");
    for (int i = 0; i < 4; ++i) {
        // The four slots stand at -262, -87, 88 and 263, close to where ModelZone puts the four
        // models, so that each figure is in front of its own silhouette.
        const float x = -262.f + 175.f * float(i);
        Object* slot = ShellSceneKit::AddChild(overview, "Slot" + std::to_string(i + 1), {x, 0, 0});
        // The holder groups what one slot can show: the grey figure for an empty place, the
        // warning and the label. All three are created switched on.
        auto* holder = slot->AddComponent<SilhouetteHolder>();
        holder->silhouetteGuy =
            Plate(slot, "Silhouette", 90, 200, engine::Color(0.2f, 0.24f, 0.28f, 1), {0, -40, 0}, 1);
        holder->warningIcon =
            ShellSceneKit::AddSprite(slot, "Warning", "IconStar", 30, 30, kOrange, {0, 80, 0});
        holder->label = Text(slot, "SlotLabel", "", 18, {0, -190, 0});
        holder->label->alignment = engine::UiTextAlignment::Center;
        page->silhouetteHolders[size_t(i)] = holder;
        auto* edit = AddTo<SoldierEditButton>(
            Button(slot, "EditSoldier" + std::to_string(i + 1), "EDIT", {0, -250, 0}, 120, 40, 18));
        // Counts from 0, like silhouetteHolders. The buttons on the squad page count soldiers from
        // 1, so the two numbers must not be mixed.
        edit->soldierNum = i;
        link(edit);
    }
    // The button is made with the creation page's caption and renamed below for the replacement
    // page; the rest of it is the same for both.
    engine::Button* complete = Button(overview, "CompleteSquad", "CREATE SQUAD", {250, -300, 0}, 260, 52);
    if constexpr (!std::is_same_v<Page, SquadCreationPage>)
        complete->gameObject()->FindChild("Caption")->GetComponent<engine::Label>()->text =
            "SAVE REPLACEMENTS";
    link(AddTo<CompleteSquadButton>(complete));
    page->completeButton = complete->gameObject();
    page->portraitOptionGroup = portraits;
    page->classOptionGroup = classes;
    page->nameOptionGroup = names;
    page->overviewGroup = overview;
    // The zone is a child of the page and not of one of the step groups, so the figures do not
    // vanish when the page changes from one step to the next.
    page->modelZone = ModelZone(o);
}

// Builds the scrolled list of missions on the left and the details of the chosen one on the right.
// Only one card is made here; it serves as the pattern the page copies for the others, so changes
// to a card's look belong in this function.
PCMenu* BuildMissionPage(Object* area) {
    Object* o = Page(area, "MissionMenu", "");
    auto* page = o->AddComponent<PCMissionPage>();
    // The cards: a clipped column on the left, scrolled by the bar beside it.
    Object* clip = ShellSceneKit::AddChild(o, "MissionList", {-250, 0, 0});
    auto* panel = clip->AddComponent<engine::Panel>();
    panel->clipping = true;
    // The window covers x from -400 to -100 and y from -160 to 280. The first card is 78 high
    // around y 240 and so reaches up to 279, just inside the top edge.
    panel->clipSize = {300, 440};
    panel->clipCenter = {0, 60};
    Object* viewing = ShellSceneKit::AddChild(clip, "ViewingParent");
    engine::Sprite* cardPlate =
        Plate(viewing, "MissionPanel1", 280, 78, engine::Color(100 / 255.f, 100 / 255.f, 100 / 255.f, 1),
              {0, 240, 0}, 1);
    Object* card = cardPlate->gameObject();
    // The Button is on the card's root, so a copy of the card can be clicked without further work.
    card->AddComponent<engine::Button>();
    // The parts are found by name on every copy.
    Object* bg = ShellSceneKit::AddChild(card, "Background");
    bg->AddComponent<engine::Sprite>()->spriteName = "White";
    if (auto* s = bg->GetComponent<engine::Sprite>()) {
        s->width = 276;
        s->height = 74;
        s->depth = 2;
        s->color = engine::Color(100 / 255.f, 100 / 255.f, 100 / 255.f, 1);
    }
    auto* image = ShellSceneKit::AddChild(card, "Image", {-90, 0, 0})->AddComponent<engine::UiTexture>();
    image->width = 90;
    image->height = 66;
    image->depth = 3;
    engine::Label* name = Text(card, "Name", "", 15, {40, 0, 0});
    name->width = 170;
    name->overflow = engine::Label::Overflow::ResizeHeight;
    // Star and number are grouped under one object, so a copy can hide or show its lock in one
    // step. The group takes the same place as the name, around x 40.
    Object* locked = ShellSceneKit::AddChild(card, "Locked", {40, 0, 0});
    ShellSceneKit::AddSprite(locked, "LockedStar", "IconStar", 30, 30, kOrange, {-20, 0, 0})->depth = 4;
    Text(locked, "StarsRequired", "", 22, {20, 0, 0});
    auto* first = card->AddComponent<PCMenuMissionCard>();
    // Has to come after the parts above are added, because they are looked up by name. A part that
    // is added or renamed later needs a matching change in the card.
    first->Bind();
    first->missionPage = page;
    page->firstMissionCard = first;
    page->viewingParent = viewing;
    // The bar stands 15 past the window's right edge, at the height of the window's middle, y 60.
    // As with the other bars, the last number is half the difference of the two before it: (340 -
    // 50) / 2 = 145.
    ScrollBarParts scroll = ScrollBar(o, "", {-85, 60, 0}, 340, 50, 145);
    page->scrollBackground = scroll.track;
    page->viewingScrolly = scroll.bar;

    // The chosen mission on the right.
    page->missionLabel = Text(o, "MissionName", "", 24, {180, 300, 0}, kOrange);
    page->missionLabel->font = "DejaVuSans-Bold";
    page->missionLabel->width = 440;
    page->missionLabel->overflow = engine::Label::Overflow::ResizeHeight;
    page->missionLabel->alignment = engine::UiTextAlignment::Center;
    // Three see-through bands behind the title, each 4 lower than the one before, so their overlap
    // looks denser than their edges. They start 1 wide and disabled, which leaves the width to be
    // set to fit the title.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* flat =
            Plate(o, "OperationFlat" + std::to_string(i + 1), 1, 40,
                  engine::Color(0.95f, 0.44f, 0.13f, 0.25f), {180, 300.f - 4.f * float(i), 0}, 1);
        flat->setEnabled(false);
        page->behindOperationFlats[size_t(i)] = flat;
    }
    auto* art = ShellSceneKit::AddChild(o, "MissionImage", {180, 150, 0})->AddComponent<engine::UiTexture>();
    art->width = 420;
    art->height = 220;
    art->depth = 2;
    page->missionImage = art;
    page->briefingLabel = Text(o, "Briefing", "", 18, {180, 0, 0});
    page->briefingLabel->width = 420;
    page->briefingLabel->overflow = engine::Label::Overflow::ResizeHeight;
    // Makes a button that works as a drop-down list. The first item becomes the starting value, so
    // items must not be empty. ShowValue is called last because it needs both the value and the
    // label.
    auto popup = [o](const std::string& name, const std::vector<std::string>& items, engine::Vector3 at) {
        engine::Button* b = Button(o, name, "", at, 200, 44, 20);
        auto* list = AddTo<PCPopupList>(b);
        list->items = items;
        list->value = items.front();
        list->textLabel = b->gameObject()->FindChild("Caption")->GetComponent<engine::Label>();
        list->ShowValue();
        return list;
    };
    page->difficultyPopup =
        popup("DifficultyPopup", {"EASY", "NORMAL", "HARD", "ELITE", "INSANE"}, {70, -90, 0});
    // The callback is stored in the popup and may be called after the page is gone. Holding the
    // page through a Ref lets the callback test for that; a plain pointer could not tell.
    engine::Ref<PCMissionPage> pageRef(page);
    page->difficultyPopup->onChange = [pageRef] {
        if (pageRef) pageRef->onDifficultyChange();
    };
    // The second choice is the page's own constant, so the text in the list and the text the page
    // compares with cannot drift apart.
    page->uavPopup = popup("UavPopup", {"NO UAV", PCMissionPage::kUseUav}, {290, -90, 0});
    // Four stars, 40 apart from x 40 to 160, added from left to right so the first ones can be lit
    // for a rating. They start grey.
    for (int i = 0; i < 4; ++i)
        page->ratingStars.emplace_back(
            ShellSceneKit::AddSprite(o, "RatingStar" + std::to_string(i + 1), "IconStar", 34, 34,
                                     engine::Color(0.5f, 0.5f, 0.5f, 1), {40.f + 40.f * float(i), -150, 0}));
    page->bestTimeLabel = Text(o, "BestTime", "", 20, {300, -150, 0});
    Text(o, "StarsCaption", "YOUR STARS", 18, {-250, -250, 0}, kOrange);
    page->currentStarsLabel = Text(o, "CurrentStars", "0", 26, {-250, -285, 0});
    Object* lock = ShellSceneKit::AddChild(o, "LockedGroup", {70, -220, 0});
    ShellSceneKit::AddSprite(lock, "LockStar", "IconStar", 30, 30, kOrange, {-40, 0, 0});
    page->lockedStarCount = Text(lock, "LockedStarCount", "", 24, {10, 0, 0});
    // Starts hidden and is meant for a mission the player has too few stars for; the launch button
    // stays in place beside it.
    lock->SetActive(false);
    page->lockedGroup = lock;
    engine::Button* launch = Button(o, "LaunchButton", "LAUNCH", {250, -280, 0}, 280, 64, 30);
    launch->stateColors = false;  // the page colours it: orange to launch, grey when locked
    // The start button learns its page through missionPage. The training page uses the same
    // component with tutorialPage instead, so the field that is set decides what gets started.
    AddTo<PCMissionStartButton>(launch)->missionPage = page;
    page->launchButton = launch->gameObject();
    page->launchBackground = launch->gameObject()->GetComponent<engine::Sprite>();
    page->launchLabel = launch->gameObject()->FindChild("Caption")->GetComponent<engine::Label>();
    return page;
}

// Builds the page for a new squad: the choice of unit first, then the steps shared with the
// replacement page, then the squad's name and a cancel button.
PCMenu* BuildCreationPage(Object* area, const PCMenuTree& tree) {
    Object* o = Page(area, SquadCreationPage::kPageName, "NEW SQUAD");
    auto* page = o->AddComponent<SquadCreationPage>();
    Object* choice = ShellSceneKit::AddChild(o, "SquadChoiceGroup");
    Text(choice, "SquadChoiceTitle", "CHOOSE YOUR UNIT", 24, {0, 240, 0});
    // Unit numbers run from 1 to 8, so the grid uses n - 1: unit 6 gets column 1 and row 1, which
    // is x -100 and y 20.
    for (int n = 1; n <= 8; ++n) {
        engine::Vector3 at{-300.f + 200.f * float((n - 1) % 4), 140.f - 120.f * float((n - 1) / 4), 0};
        // Takes a full squad name and cuts its last six characters to leave the unit's part. If
        // the ending that SquadName puts on ever gets longer or shorter, the 6 must change here
        // and in BuildSquadSelect.
        const std::string base = SquadCreationPage::SquadName(n, 99, "");
        engine::Button* b = Button(choice, "SquadChoice" + std::to_string(n), base.substr(0, base.size() - 6),
                                   at, 185, 100, 18);
        auto* c = AddTo<SquadChoiceButton>(b);
        c->squadType = n;
        c->creationPage = page;
        page->squadChoices.emplace_back(c);
    }
    page->squadOptionGroupNightvane = choice;
    // Must run before the squad name field below, since it creates the overview group that the
    // field is placed in.
    BuildEditSteps(o, page, tree);
    auto* squadName = NameField<PCNameSquadButton>(page->overviewGroup.get(), "SquadNameField", "SQUAD NAME",
                                                   {-200, 230, 0});
    squadName->creationPage = page;
    page->squadNameButton = squadName;
    // Placed on the page and not in a group, so it stays available in whichever step is showing.
    engine::Button* cancel = Button(o, "CancelCreation", "CANCEL", {-250, -300, 0}, 200, 52);
    // The same component as on the CREATE SQUAD button; the cancel flag turns it into the way out.
    auto* cancelButton = AddTo<CompleteSquadButton>(cancel);
    cancelButton->cancel = true;
    cancelButton->creationPage = page;
    page->cancelButton = cancel->gameObject();
    return page;
}

// Reuses the shared steps without the choice of unit and the squad name, as the squad already
// exists. The page name is the manager's constant, so the manager can find the page under it.
PCMenu* BuildReplacementPage(Object* area, const PCMenuTree& tree) {
    Object* o = Page(area, PCMenuManager::kReplacementPage, "REPLACE THE FALLEN");
    auto* page = o->AddComponent<SquadReplacementPage>();
    BuildEditSteps(o, page, tree);
    // Goes from the class name up to its box and down again to the plate, because BuildEditSteps
    // does not hand the plate out. It works only after that call, and only while the plate keeps
    // the name "ClassBoxPlate".
    page->bigBox = page->boxClassName->gameObject()->parent()->FindChild("ClassBoxPlate");
    return page;
}

PCMenu* BuildSquadPage(Object* area) {
    Object* o = Page(area, "SquadMenu", "");
    auto* page = o->AddComponent<PCSquadPage>();
    page->squadNameLabel = Text(o, "SquadName", "", 34, {0, 300, 0}, kOrange);
    page->squadNameLabel->font = "DejaVuSans-Bold";
    // One column for each soldier at the same x as the models, with the buttons at y -210, the
    // name at -270 and the details at -310.
    for (int i = 0; i < 4; ++i) {
        const float x = -262.f + 175.f * float(i);
        page->soldierLabels[size_t(i)] = Text(o, "SoldierName" + std::to_string(i + 1), "", 20, {x, -270, 0});
        engine::Label* info = Text(o, "SoldierInfo" + std::to_string(i + 1), "", 16, {x, -310, 0}, kOrange);
        info->alignment = engine::UiTextAlignment::Center;
        page->soldierLabels2[size_t(i)] = info;
        // Soldiers are counted from 1 here, while soldierLabels is filled from 0. Each button is
        // 82 wide and 43 from the column's middle, which leaves 4 between the pair and keeps both
        // inside the 175 wide column.
        AddTo<PCGoToStats>(
            Button(o, "SoldierStats" + std::to_string(i + 1), "STATS", {x - 43, -210, 0}, 82, 36, 15))
            ->soldierIndex = i + 1;
        AddTo<PCGoToLoadout>(
            Button(o, "SoldierLoadout" + std::to_string(i + 1), "LOADOUT", {x + 43, -210, 0}, 82, 36, 15))
            ->soldierIndex = i + 1;
    }
    engine::Button* active = Button(o, "MakeActiveSquadButton", "MAKE ACTIVE", {-150, 240, 0}, 240, 48);
    AddTo<MakeActiveSquadButton>(active)->squadPage = page;
    engine::Button* del = Button(o, "DeleteSquadButton", "DELETE SQUAD", {150, 240, 0}, 240, 48);
    AddTo<DeleteSquadButton>(del)->squadPage = page;
    // The page holds both objects, so it can hide either button for a squad it does not apply to.
    page->activeSquadButton = active->gameObject();
    page->deleteSquadButton = del->gameObject();
    // The four stand clear above their STATS and LOADOUT buttons.
    page->modelZone = ModelZone(o, 150);
    return page;
}

// Builds the soldier's figure on the left and the numbers on the right: ratings with plus and
// minus, the remaining points, lifetime counters, and the perks and special moves. The page
// changes all of it through its fields, so what is created here is empty or zero.
PCMenu* BuildStatsPage(Object* area) {
    Object* o = Page(area, "SoldierStatsMenu", "");
    auto* page = o->AddComponent<PCSoldierStatsPage>();
    auto* zone = ShellSceneKit::AddChild(o, "ManZone", {-300, -180, 0})->AddComponent<RurozPreviewPainter>();
    zone->depth = 3;
    page->theManZone = zone->gameObject();
    page->manLabel = Text(o, "ManLabel", "", 30, {-300, 300, 0}, kOrange);
    page->manLabel->font = "DejaVuSans-Bold";
    page->manLabel2 = Text(o, "ManLabel2", "", 20, {-300, 240, 0});
    page->manLabel2->alignment = engine::UiTextAlignment::Center;
    // The six ratings: caption, stored bar under the pending one, and the two buttons.
    for (int i = 0; i < PCSoldierStatsPage::kRatings; ++i) {
        // Rows are 52 apart from y 270, so the sixth one is at 10, above the remaining points at
        // -40.
        const float y = 270.f - 52.f * float(i);
        const std::string n = std::to_string(i);
        page->ratingTexts[size_t(i)] = Text(o, "RatingText" + n, "", 18, {20, y, 0});
        engine::Sprite* pendingBar = Plate(o, "PendingBar" + n, 1, 1, kOrange, {120, y - 20, 0}, 2);
        // The pivot is the middle of the bar's bottom edge and the bar is turned by -90 degrees,
        // so what was up now points right. The bar's height is thus its length on the screen,
        // growing to the right from x 120.
        pendingBar->pivot = {0.5f, 0};
        pendingBar->transform().setLocalRotation(engine::Quaternion::Euler(0, 0, -90));
        // Lies at the same place as the pending bar but one depth higher, so it covers it. Only
        // the stretch by which the pending value is larger shows in orange.
        engine::Sprite* storedBar =
            Plate(o, "StoredBar" + n, 1, 1, engine::Color(0.6f, 0.62f, 0.66f, 1), {120, y - 20, 0}, 3);
        storedBar->pivot = {0.5f, 0};
        storedBar->transform().setLocalRotation(engine::Quaternion::Euler(0, 0, -90));
        page->pendingBars[size_t(i)] = pendingBar;
        page->storedBars[size_t(i)] = storedBar;
        for (bool plus : {false, true}) {
            engine::Button* b = Button(o, (plus ? "Plus" : "Minus") + n, plus ? "+" : "-",
                                       {plus ? 390.f : 330.f, y - 8, 0}, 44, 40, 24);
            auto* step = AddTo<PCStatsMinPlusButton>(b);
            // The loop index is cast to the enum, so the order of the rows, the texts and the bars
            // is the order of AttributeEnum. A new value in the middle of the enum moves the rows
            // with it.
            step->statType = AttributeEnum(i);
            step->isPlus = plus;
            step->statsPage = page;
        }
    }
    // Looked up by the enum value and only after the loop, when the text exists. Just this rating
    // gets a tooltip, and the label has to accept input for the pointer to be noticed.
    page->specTooltipObj =
        page->ratingTexts[size_t(AttributeEnum::special)]->gameObject()->AddComponent<PCTooltipObject>();
    page->ratingTexts[size_t(AttributeEnum::special)]->receivesInput = true;
    page->skillPointsRemaining = Text(o, "SkillPointsRemaining", "", 20, {160, -40, 0}, kOrange);
    engine::Button* apply = Button(o, "ApplyStats", "APPLY", {160, -90, 0}, 200, 48);
    // The page colours the plate through applyButtonBackground, so the button's own state colours
    // are kept out of the way.
    apply->stateColors = false;
    auto* applySend = AddTo<PCGenericButton>(apply);
    // The message goes to the page's own object, where the PCSoldierStatsPage component sits.
    applySend->sendTo = o;
    applySend->message = "applyButton";
    page->applyButtonBackground = apply->gameObject()->GetComponent<engine::Sprite>();
    const char* lifetime[] = {"KILLS", "ASSISTS", "DAMAGE TAKEN", "SPECIAL ACTIONS"};
    // Runs parallel to the captions above: entry i is the field for caption i, so both lists must
    // be kept in the same order.
    engine::Ref<engine::Label>* counters[] = {&page->lifetimeKills, &page->lifetimeAssists,
                                              &page->lifetimeDmgTaken, &page->lifetimeSpecialActions};
    // The row keeps clear of the screen's right edge on a 4:3 screen too.
    for (int i = 0; i < 4; ++i) {
        const float x = -65.f + 130.f * float(i);
        Text(o, std::string("LifetimeCaption") + std::to_string(i), lifetime[i], 14, {x, -150, 0});
        *counters[i] = Text(o, std::string("Lifetime") + std::to_string(i), "0", 20, {x, -175, 0}, kOrange);
    }
    // The class's perks and special moves with the levels that unlock them.
    const char* levels[] = {"LV 5", "LV 10", "LV 15", "LV 25"};
    for (int i = 0; i < 4; ++i) {
        engine::Vector3 at{-20.f + 70.f * float(i), -240, 0};
        // The icons start on the "Blank" sprite and accept input for their tooltips, so the page
        // only has to fill in the picture and the text for the soldier's class.
        engine::Sprite* icon = ShellSceneKit::AddSprite(o, "Perk" + std::to_string(i + 1), "Blank", 50, 50,
                                                        engine::Color::white(), at);
        icon->receivesInput = true;
        page->perkIcons[size_t(i)] = icon;
        page->perkTooltips[size_t(i)] = icon->gameObject()->AddComponent<PCTooltipObject>();
        page->perkLvls[size_t(i)] =
            Text(o, "PerkLevel" + std::to_string(i + 1), levels[i], 14, at + engine::Vector3{0, -40, 0});
    }
    for (int i = 0; i < 2; ++i) {
        // The two special moves continue the row of perks: the last perk is at -20 + 210 = 190 and
        // these stand at 290 and 360, with a wider gap to set them apart.
        engine::Vector3 at{290.f + 70.f * float(i), -240, 0};
        engine::Sprite* icon = ShellSceneKit::AddSprite(o, "Tactic" + std::to_string(i + 1), "Blank", 50, 50,
                                                        engine::Color::white(), at);
        icon->receivesInput = true;
        page->tacticIcons[size_t(i)] = icon;
        page->tacticTooltips[size_t(i)] = icon->gameObject()->AddComponent<PCTooltipObject>();
        // The first special move has no level text, only the second does. The empty label is still
        // made, so both entries of tacticLvls are set.
        page->tacticLvls[size_t(i)] = Text(o, "TacticLevel" + std::to_string(i + 1), i == 0 ? "" : "LV 30",
                                           14, at + engine::Vector3{0, -40, 0});
    }
    engine::Button* back = Button(o, "StatsBack", "BACK", {-300, -300, 0}, 160, 48);
    auto* backSend = AddTo<PCGenericButton>(back);
    backSend->sendTo = o;
    backSend->message = "backButton";
    // The arrows stand at -420 and -180, 120 to each side of the soldier's name at x -300. Setting
    // statsPage makes them turn this page's soldier.
    for (bool forward : {false, true}) {
        auto* cycle = AddTo<PCCycleSquadMember>(Button(o, forward ? "NextSoldier" : "PreviousSoldier",
                                                       forward ? ">" : "<",
                                                       {forward ? -180.f : -420.f, 300, 0}, 50, 44));
        cycle->statsPage = page;
        cycle->forward = forward;
    }
    return page;
}

PCMenu* BuildTutorialVideos(Object* area) {
    Object* o = Page(area, "TutorialVideosMenu", "TUTORIAL VIDEOS");
    auto* page = o->AddComponent<TutorialVideosPage>();
    auto* clip = ShellSceneKit::AddChild(o, "VideoClip", {0, -20, 0})->AddComponent<engine::Panel>();
    // The window is 580 high. The eight entries take 8 * 90 + 7 * 20 = 860, so the list cannot be
    // seen whole and needs the bar.
    clip->clipping = true;
    clip->clipSize = {760, 580};
    // The list's own place is 472.7 left of the page's centre: its holder sits that far right.
    Object* holder = ShellSceneKit::AddChild(clip->gameObject(), "VideoHolder", {472.6678f, 0, 0});
    // The two x values cancel out, 472.6678 - 472.6678 = 0, so the entries are centred in the
    // window. The list keeps its own place because the page moves it from there; changing only one
    // of the two numbers would push the list sideways.
    Object* list = ShellSceneKit::AddChild(holder, "VideoList", {-472.6678f, -30.88882f, -89.98272f});
    const char* topics[] = {"MOVING YOUR SQUAD", "BREACHING DOORS",     "THROWING GRENADES", "READING COVER",
                            "SUPPRESSING FIRE",  "HEALING THE WOUNDED", "DEFUSING BOMBS",    "EXTRACTION"};
    // The loop count has to match the number of topics. Entries run downwards 110 apart: the first
    // is at y 230 and the fourth at -100.
    for (int i = 0; i < 8; ++i) {
        Object* entry =
            Plate(list, "Video" + std::to_string(i + 1), 640, 90, kPlate, {0, 230.f - 110.f * float(i), 0}, 1)
                ->gameObject();
        entry->AddComponent<PCTutorialVideo>();
        Text(entry, "VideoTitle", topics[i], 22, {0, 0, 0});
    }
    ScrollBarParts scroll = ScrollBar(o, "Video", {400, -20, 0}, 500, 60, 220);
    page->scrollBar = scroll.bar;
    // The page scrolls the list itself, not its holder, so the holder's offset stays in force.
    page->viewingParent = list;
    return page;
}

PCMenu* BuildSquadSelect(Object* area) {
    Object* o = Page(area, "SquadSelectMenu", "SQUAD SELECT");
    // Switched off before the page component and the eight figures are added, so they are built on
    // an inactive page.
    o->SetActive(false);
    auto* page = o->AddComponent<PCSquadSelect>();
    for (int n = 1; n <= 8; ++n) {
        engine::Vector3 at{-300.f + 200.f * float((n - 1) % 4), 150.f - 230.f * float((n - 1) / 4), 0};
        Object* guy = ShellSceneKit::AddChild(o, "SquadSelectGuy" + std::to_string(n), at);
        // The sprite's name is made from the same number as mySquadID below, so picture and squad
        // belong together from 1 to 8.
        engine::Sprite* picture = ShellSceneKit::AddSprite(guy, "Portrait", "SquadFigure" + std::to_string(n),
                                                           150, 190, engine::Color::white());
        picture->depth = 2;
        // The figure's root object has no sprite of its own, so this widget gives the Button an
        // area to be clicked. It has the size of the picture and must be changed along with it.
        auto* hit = guy->AddComponent<engine::Widget>();
        hit->width = 150;
        hit->height = 190;
        guy->AddComponent<engine::Button>()->stateColors = false;
        // Cut in the same way as on the creation page, so a unit is called the same in both
        // places.
        const std::string name = SquadCreationPage::SquadName(n, 99, "");
        Text(guy, "SquadSelectName", name.substr(0, name.size() - 6), 16, {0, -110, 0});
        auto* g = guy->AddComponent<PCSquadSelectGuy>();
        g->squadSelect = page;
        g->myTexture = picture;
        g->mySquadID = n;
        page->squadSelectGuys.emplace_back(g);
    }
    // One button serves all eight figures: it only tells the page to activate, and the page knows
    // which squad is current.
    auto* activate =
        AddTo<PCGenericButton>(Button(o, "ActivateSquadButton", "MAKE ACTIVE", {0, -300, 0}, 260, 52));
    activate->sendTo = o;
    activate->message = "activateCurrentSquad";
    return page;
}

// Builds an empty, clipped list with a scroll bar; the entries for the fallen are added to it by
// the page.
PCMenu* BuildMemorial(Object* area) {
    Object* o = Page(area, "MemorialMenu", "MEMORIAL");
    auto* page = o->AddComponent<SoldierMemorialPage>();
    auto* clip = ShellSceneKit::AddChild(o, "MemorialClip", {0, -20, 0})->AddComponent<engine::Panel>();
    clip->clipping = true;
    clip->clipSize = {760, 600};
    // Entries stand at x -126.8 of the list: the list sits that far right to centre them.
    Object* holder = ShellSceneKit::AddChild(clip->gameObject(), "MemorialHolder", {126.8f, 40, 0});
    // An entry at x -126.8 lands at 126.8 - 126.8 = 0, the middle of the window. The list is a
    // child of the holder so that it can scroll without losing this offset.
    page->viewingParent = ShellSceneKit::AddChild(holder, "MemorialList");
    // Placed on the page outside the clipped list, so it does not scroll. It is visible from the
    // start, and the page has to hide it when there are entries.
    page->noneDeadLabel = Text(o, "NoneDead", "No soldier has fallen.", 24, {0, 0, 0});
    ScrollBarParts scroll = ScrollBar(o, "Memorial", {400, -20, 0}, 500, 60, 220);
    page->viewingScrolly = scroll.bar;
    page->scrollBackground = scroll.track;
    return page;
}

PCMenu* BuildGraphics(Object* area) {
    Object* o = Page(area, "GraphicsSettingsMenu", "GRAPHICS");
    auto* page = o->AddComponent<PCGraphicsSettings>();
    // Every button on this page sends the same ButtonPressed and is told apart only by its id. The
    // id is also the name of the object in each call here, so renaming a button means changing
    // what the page compares with.
    auto send = [o](engine::Button* b, const std::string& id) {
        auto* g = AddTo<PCGenericButton>(b);
        g->sendTo = o;
        g->message = "ButtonPressed";
        g->param = id;
        return b;
    };
    Text(o, "ResolutionCaption", "RESOLUTION", 22, {-200, 180, 0}, kOrange);
    page->resolutionText = Text(o, "ResolutionText", "", 24, {80, 180, 0});
    // Both resolution buttons are also kept in resolutionButtons, unlike the anti-aliasing pair,
    // so the page can reach them as objects.
    for (auto [id, caption, x] :
         {std::tuple{"ResolutionMinus", "<", -40.f}, std::tuple{"ResolutionPlus", ">", 200.f}})
        page->resolutionButtons.emplace_back(
            send(Button(o, id, caption, {x, 180, 0}, 50, 44), id)->gameObject());
    Text(o, "AntiAliasingCaption", "ANTI-ALIASING", 22, {-200, 100, 0}, kOrange);
    page->antiAliasingText = Text(o, "AntiAliasingText", "", 24, {80, 100, 0});
    send(Button(o, "AntiAliasingMinus", "<", {-40, 100, 0}, 50, 44), "AntiAliasingMinus");
    send(Button(o, "AntiAliasingPlus", ">", {200, 100, 0}, 50, 44), "AntiAliasingPlus");
    Text(o, "FullscreenCaption", "FULL SCREEN", 22, {-200, 20, 0}, kOrange);
    engine::Button* full = send(Button(o, "FullscreenToggle", "", {80, 20, 0}, 48, 48), "FullscreenToggle");
    // The tick is a child sprite on top of the button, so the page can swap it without changing
    // the button's plate. It is created unchecked whatever the setting is; the page has to bring
    // it up to date.
    page->fullscreenToggle = ShellSceneKit::AddSprite(
        full->gameObject(), "Check", "UI_ICON_checkbox_unchecked", 30, 30, engine::Color::white());
    Text(o, "VsyncCaption", "VERTICAL SYNC", 22, {-200, -60, 0}, kOrange);
    engine::Button* vsync = send(Button(o, "VsyncToggle", "", {80, -60, 0}, 48, 48), "VsyncToggle");
    page->vsyncToggle = ShellSceneKit::AddSprite(vsync->gameObject(), "Check", "UI_ICON_checkbox_unchecked",
                                                 30, 30, engine::Color::white());
    // Changes are confirmed with this one button, which reaches the page with its own id like the
    // others.
    send(Button(o, "ApplyButton", "APPLY", {0, -200, 0}, 240, 56, 26), "ApplyButton");
    return page;
}

// A plain page: a note and two buttons whose components work by themselves and need no link to the
// page.
PCMenu* BuildGameplay(Object* area) {
    Object* o = Page(area, "GameplaySettingsMenu", "GAMEPLAY");
    Text(o, "GameplayText", "Volumes and switches are kept with the touch menus' settings.", 20, {0, 0, 0});
    AddTo<PCSaveButton>(Button(o, "SaveButton", "SAVE", {0, -120, 0}, 200, 52));
    AddTo<PCReturnToTitleButton>(Button(o, "ReturnToTitle", "TITLE SCREEN", {0, -200, 0}, 240, 52));
    return o->AddComponent<PCGameplaySettings>();
}

PCMenu* BuildCredits(Object* area) {
    Object* o = Page(area, "CreditsMenu", "CREDITS");
    auto* clip = ShellSceneKit::AddChild(o, "CreditsClip")->AddComponent<engine::Panel>();
    clip->clipping = true;
    clip->clipSize = {800, 560};
    // The text starts at (-690, -300) of the page's own scroll: its holder sits that far right.
    Object* holder = ShellSceneKit::AddChild(clip->gameObject(), "CreditsHolder", {690, -80, 0});
    engine::Label* text = Text(
        holder, "CreditsText",
        "STACKUP\n\nDesign, code and content\nthe Stackup team\n\nEngine\nour own, on SDL2 and OpenGL\n\n"
        "Thanks for playing.",
        24, {-690, -300, 92});
    text->alignment = engine::UiTextAlignment::Center;
    auto* page = o->AddComponent<PCCreditsMenu>();
    // The page keeps the object and not the label, because it moves the text as a whole and does
    // not change its wording.
    page->creditsText = text->gameObject();
    return page;
}

PCMenu* BuildTutorialPage(Object* area) {
    Object* o = Page(area, "TutorialMenu", "TRAINING");
    auto* page = o->AddComponent<PCTutorialPage>();
    auto* art = ShellSceneKit::AddChild(o, "TutorialImage", {0, 60, 0})->AddComponent<engine::UiTexture>();
    art->width = 600;
    art->height = 340;
    page->missionImage = art;
    Text(o, "TutorialText", "Learn the controls and basic squad movement.", 22, {0, -160, 0});
    // Sets tutorialPage and leaves missionPage unset, which is how the shared start button knows
    // that it belongs to the training page.
    AddTo<PCMissionStartButton>(Button(o, "LaunchTutorial", "PLAY TUTORIAL", {0, -260, 0}, 300, 60, 28))
        ->tutorialPage = page;
    return page;
}

// The press-any-key title, over the whole screen.
PCMenu* BuildTitle(Object* ui) {
    Object* o = ShellSceneKit::AddChild(ui, "TitleMenu");
    // Depth 60 puts the title over the gun preview at 40, and the splash at 70 lies over the
    // title.
    o->AddComponent<engine::Panel>()->depth = 60;
    // Far larger than the layout, so that no edge of the plate shows on a wide screen.
    Plate(o, "TitlePlate", 4000, 2000, ShellSceneKit::Hex("#0b0f14"), {}, 0);
    engine::Label* title = Text(o, "TitleText", "STACKUP", 96, {0, 80, 0}, kOrange);
    title->font = "DejaVuSans-Bold";
    Text(o, "TitleSubtitle", "TACTICAL ROOM CLEARING", 26, {0, -10, 0});
    // BuildPages looks this label up by the names "TitleMenu" and "VykLogo", so neither may be
    // renamed alone.
    Text(o, "VykLogo", "a Stackup team game", 20, {0, -330, 0}, engine::Color(0.6f, 0.65f, 0.7f, 1));
    engine::Label* press = Text(o, "PressAnyKey", "PRESS ANY KEY", 30, {0, -200, 0});
    press->gameObject()->AddComponent<PCLerpAlphaLabel>()->speed = 1;
    return o->AddComponent<PCPressToStart>();
}

PCMenu* BuildSplash(Object* ui) {
    Object* o = ShellSceneKit::AddChild(ui, "SplashMenu");
    o->AddComponent<engine::Panel>()->depth = 70;
    Plate(o, "SplashPlate", 4000, 2000, engine::Color(0, 0, 0, 1), {}, 0);
    Text(o, "SplashText", "A STACKUP TEAM GAME", 34, {0, 0, 0});
    o->AddComponent<PCSplashCard>();
    // The page starts hidden and is switched off before PCSplash is added, so that component
    // begins on an inactive object.
    o->SetActive(false);
    return o->AddComponent<PCSplash>();
}

}  // namespace

// Builds all the pages and hands them to the menu manager, then adds what needs finished pages.
// The object "DesktopMenu" with its PCMenuManager must already exist under ui, as it is used
// without a check.
void PCMainMenuScene::BuildPages(Object* ui, Object* area, const PCMenuTree& tree) {
    PCMenuManager* pages = ui->FindChild("DesktopMenu")->GetComponent<PCMenuManager>();
    // The position in this list becomes the page's index in pcMenus, so a new page belongs at the
    // end. Inserting one earlier would shift the ones behind it and also the three numbers used
    // below. A braced list is evaluated from first to last, so the objects are created in this
    // order too.
    PCMenu* list[] = {
        BuildMissionPage(area),
        BuildCreationPage(area, tree),
        BuildSquadPage(area),
        BuildReplacementPage(area, tree),
        BuildItemPage(area, "MarketplaceMenu", "MARKETPLACE", true, false),
        BuildStatsPage(area),
        BuildGameplay(area),
        BuildGraphics(area),
        BuildCredits(area),
        BuildMemorial(area),
        BuildTitle(ui),
        BuildTutorialPage(area),
        BuildTutorialVideos(area),
        BuildSplash(ui),
        BuildSquadSelect(area),
        BuildItemPage(area, "SellbackMenu", "SELL BACK", true, true),
        BuildItemPage(area, PCMenuManager::kLoadoutPage, "LOADOUT", false, false),
    };
    for (PCMenu* page : list) pages->pcMenus.emplace_back(page);
    // These are the marketplace, the sell-back page and the loadout. The loadout has to be last,
    // because BuildGunPreview takes back() as the page whose slots carry the gun's pieces.
    BuildGunPreview(ui, {list[4], list[15], list[16]});
    // Can only be found once BuildTitle has run; title and splash hang directly under ui, not
    // under the page area.
    pages->vykLogo = ui->FindChild("TitleMenu")->FindChild("VykLogo");
}
