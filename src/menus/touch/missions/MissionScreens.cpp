/*
 * Builds the menu's mission screens in code from the mission groups under RurozData's data root.
 * Register hooks AddToMenu into the menu scene, and AddToMenu puts the map on the campaign panel
 * and makes one tab per group. Map and tabs both walk MissionGroups and MissionsOf and name panels
 * through PanelName, so a press on a map entry can scroll to its panel by name alone.
 * RurozMissionPanel and RurozDifficultyCard find children by the names given here, so a panel has
 * to be complete before its SetData runs.
 */
#include "menus/touch/missions/MissionScreens.h"

#include <algorithm>
#include <map>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/missions/MissionMenuText.h"
#include "menus/touch/missions/RurozDifficultyCard.h"
#include "menus/touch/missions/RurozMapDot.h"
#include "menus/touch/missions/RurozMissionPanel.h"
#include "menus/touch/missions/RurozSceneEvent.h"
#include "menus/touch/missions/RurozSelectToggle.h"
#include "menus/touch/missions/RurozShowMissionBrief.h"
#include "menus/touch/missions/RurozTrainingButton.h"
#include "shell/ShellSceneKit.h"

using engine::Color;
using engine::Object;
using MissionMenuText::Localized;
using MissionMenuText::Upper;
using namespace ShellSceneKit;

namespace MissionScreens {
namespace {

const Color kText = Hex("#f2f2f2");
const Color kDim = Hex("#9fb3c8");
const Color kOrange = Hex("#d9822b");
const Color kCard = Hex("#26384c");
// Indexed by difficulty minus one: difficulty 1 is "veryEasy", 5 is "veryHard".
const char* kDifficultyKeys[5] = {"veryEasy", "easy", "medium", "hard", "veryHard"};
// Indexed by the mode number that LocationOf gives and RurozMapDot::currentMode holds, so the
// order must stay hunt, bomb defusal, extraction.
const char* kModeKeys[3] = {"terroristHunt", "bombDefusal", "extraction"};

// A button on an object that already carries the widget it is pressed on. The toggles colour their own
// sprites, so the button's state tints stay off.
engine::Button* MakeButton(Object* on) {
    auto* button = on->AddComponent<engine::Button>();
    button->stateColors = false;
    return button;
}

// A button that goes to a panel, when the press is a tap.
void JumpOnClick(Object* on, const std::string& panel) {
    // The handler keeps its own copy of the panel name because it runs after this call has
    // returned. It looks the slider up at press time and does nothing if there is none.
    MakeButton(on)->onClick.push_back([panel](engine::Button&) {
        if (!MissionMenuText::IsTap()) return;
        if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo(panel);
    });
}

// With start position 0, rfind can match only at the beginning, so this is a prefix test.
// LocationOf relies on it: its substr needs a name at least as long as the prefix.
bool IsMissionGroup(const std::string& name) {
    return name.rfind("ZMissions", 0) == 0;
}

// "ZMissionsChinaBomb" gives location "China" and mode 1.
std::string LocationOf(const std::string& category, int& mode) {
    std::string location = category.substr(std::string("ZMissions").size());
    mode = 0;
    // A suffix is cut only when something is left before it, so "ZMissionsBomb" gives location
    // "Bomb" and mode 0. A name with neither suffix stays whole and counts as hunt.
    for (auto [suffix, m] : {std::pair<std::string, int>{"Bomb", 1}, {"Extraction", 2}})
        if (location.size() > suffix.size() && location.ends_with(suffix)) {
            location.resize(location.size() - suffix.size());
            mode = m;
        }
    return location;
}

// Keeps the order of the data root's children, which becomes the order of the tabs. Without a data
// root the list is empty, which gives no tabs and a map without dots.
std::vector<Object*> MissionGroups() {
    std::vector<Object*> groups;
    Object* data = RurozData::Instance()->dataRoot.get();
    if (!data) return groups;
    for (size_t i = 0; i < data->childCount(); ++i)
        if (Object* c = data->GetChild(i); IsMissionGroup(c->name())) groups.push_back(c);
    return groups;
}

// A position in the result counts only children that carry a mission: for the children mission,
// other, mission the positions are 0 and 1. These positions end up in the panel names, so both
// builders must use this list.
std::vector<RurozListDataMission*> MissionsOf(Object* group) {
    std::vector<RurozListDataMission*> missions;
    for (size_t i = 0; i < group->childCount(); ++i)
        if (auto* m = group->GetChild(i)->GetComponent<RurozListDataMission>()) missions.push_back(m);
    return missions;
}

// The caption may be null, as it is for the UAV box.
RurozSelectToggle* AddToggle(Object* on, engine::Sprite* colour, engine::Label* caption,
                             const std::string& key) {
    auto* toggle = on->AddComponent<RurozSelectToggle>();
    toggle->colorChange = colour;
    toggle->labelToRecolor = caption;
    toggle->localizedString = key;
    toggle->selectedColor = Hex("#3f7f4f");
    toggle->selectedLabelColor = Hex("#b7ef0b");
    MakeButton(on);
    return toggle;
}

void BuildDifficultyCards(Object* panel, RurozSceneEvent& launch) {
    std::vector<engine::Ref<RurozSelectToggle>> group;
    for (int d = 1; d <= 5; ++d) {
        // Cards are 180 wide and 190 apart, from x -480 for difficulty 1 to x 280 for difficulty
        // 5. RurozMissionPanel::SetData looks them up as "Difficulty1" to "Difficulty5".
        engine::Sprite* back = AddSprite(panel, "Difficulty" + std::to_string(d), "White", 180, 110, kCard,
                                         {-480.0f + 190 * float(d - 1), -175, 0});
        back->depth = 2;
        Object* card = back->gameObject();
        auto* c = card->AddComponent<RurozDifficultyCard>();
        c->difficulty = d;
        engine::Label* name =
            AddLabel(card, "Name", Upper(Localized(kDifficultyKeys[d - 1])), 22, kText, {0, 34, 0});
        name->depth = 4;
        // Four stars, 34 apart at x -51, -17, 17 and 51, so the row is centred. They are stored
        // left to right, the order in which RurozDifficultyCard::SetData lights them.
        for (int s = 0; s < 4; ++s) {
            engine::Sprite* star = AddSprite(card, "Star" + std::to_string(s), "IconStar", 30, 30,
                                             Color(0.5f, 0.5f, 0.5f, 1), {-51.0f + 34 * s, -18, 0});
            star->depth = 4;
            c->stars.push_back(star);
        }
        // Depths 5 and 6 lie over the card's plate, name and stars. RurozDifficultyCard::SetData
        // finds the lock and its star count by name and decides whether the lock is shown.
        Object* lock = AddChild(card, "DiffLock");
        AddSprite(lock, "Shade", "White", 180, 110, Hex("#11161d", 0.85f))->depth = 5;
        AddLabel(lock, "LockCaption", Upper(Localized("locked")), 20, kDim, {0, 26, 0})->depth = 6;
        AddLabel(lock, "NumStarsText", "0", 30, kOrange, {0, -16, 0})->depth = 6;
        lock->SetActive(false);
        RurozSelectToggle* toggle = AddToggle(card, back, name, kDifficultyKeys[d - 1]);
        // Very easy starts selected, so a new panel has a difficulty chosen before any press.
        toggle->selected = d == 1;
        group.push_back(toggle);
        launch.difficulty.push_back(toggle);
    }
    // Set once the list is complete: inside the loop above, the first card would have been given a
    // group of only itself.
    for (const engine::Ref<RurozSelectToggle>& t : group) t->toggleGroup = group;
}

}  // namespace

// For group "ZMissionsChinaBomb" and index 1 this gives "ZMissionsChinaBombPanel1". Map entries
// use the same text as their scroll target, so the format may change only here.
std::string PanelName(const std::string& category, size_t index) {
    return category + "Panel" + std::to_string(index);
}

// Mission-dependent texts start empty. RurozMissionPanel::SetData skips a child it can't find, so
// a child renamed here without changing the lookup there just stays unfilled, with no error.
Object* BuildMissionPanel(Object* tab, const std::string& name) {
    Object* panel = AddChild(tab, name);
    auto* mission = panel->AddComponent<RurozMissionPanel>();
    AddSprite(panel, "Backdrop", "White", 1240, 560, Hex("#17212d", 0.94f), {0, -20, 0})->depth = -10;
    AddSprite(panel, "Flag", "White", 66, 44, Color::white(), {-560, 215, 0})->depth = 2;
    mission->missionHeader = AddLabel(panel, "MissionHeader", "", 38, kOrange, {0, 215, 0});
    mission->missionHeader->font = "DejaVuSans-Bold";
    AddLabel(panel, "OpTitle", "", 28, kText, {0, 170, 0});
    AddLabel(panel, "OpObjective", "", 22, kDim, {0, 138, 0});
    AddLabel(panel, "MissionType", "", 22, kOrange, {0, 106, 0});
    // The art keeps the shape of the part of its texture it shows (660 x 780).
    auto* art = AddChild(panel, "Art", {-470, -10, 0})->AddComponent<engine::UiTexture>();
    art->width = 170;
    art->height = 200;
    art->depth = 1;
    // 10 larger than the art both ways and one depth below it, which leaves a border of 5 on each
    // side.
    AddSprite(panel, "ArtFrame", "White", 180, 210, Hex("#0c1118"), {-470, -10, 0})->depth = 0;

    Object* briefHolder = AddChild(panel, "Brief", {120, -10, 0});
    auto* brief = briefHolder->AddComponent<RurozShowMissionBrief>();
    engine::Label* briefText = AddLabel(briefHolder, "BriefText", "", 24, kText);
    // The width is fixed at 700 and the height follows the text, so briefs of different lengths
    // fit.
    briefText->overflow = engine::Label::Overflow::ResizeHeight;
    briefText->width = 700;
    briefText->depth = 3;
    mission->missionBrief = briefText;
    brief->showingBrief = true;
    // A tap on the brief fades it out; the brief button, shown meanwhile, fades it in again.
    Color faded = kText;
    faded.a = 0;
    // The two tweens run between the same colours in opposite directions. Only alpha differs, so
    // the tint doesn't shift during a fade.
    brief->fadeUp.push_back(AddTween(briefText->gameObject(), faded, kText, 0.4f, false));
    brief->fadeDown.push_back(AddTween(briefText->gameObject(), kText, faded, 0.4f, false));
    brief->briefCollider = MakeButton(briefText->gameObject());
    // The text and the button below each get this component pointing at the same brief, so presses
    // on either act on one shared state.
    briefText->gameObject()->AddComponent<RurozShowMissionBriefButton>()->brief = brief;
    engine::Sprite* briefButton = AddSprite(briefHolder, "BriefButton", "White", 200, 50, kCard);
    briefButton->depth = 2;
    AddLabel(briefButton->gameObject(), "Caption", Upper(Localized("showBrief")), 22, kText)->depth = 3;
    MakeButton(briefButton->gameObject());
    briefButton->gameObject()->AddComponent<RurozShowMissionBriefButton>()->brief = brief;
    brief->briefButton = briefButton->gameObject();
    // Hidden at first to agree with showingBrief being true; the two starting values belong
    // together.
    briefButton->gameObject()->SetActive(false);

    auto* launchBack = AddSprite(panel, "Continue", "White", 200, 80, kOrange, {500, -175, 0});
    launchBack->depth = 2;
    AddLabel(launchBack->gameObject(), "Caption", Upper(Localized("launch")), 30, Hex("#11161d"))->depth = 3;
    // RurozMissionPanel::SetData finds this on "Continue" and gives it the level and the mission.
    // The difficulty toggles and the UAV toggle are handed to it below.
    auto* launch = launchBack->gameObject()->AddComponent<RurozSceneEvent>();
    MakeButton(launchBack->gameObject());
    launch->lblBestTime = AddLabel(panel, "BestTime", "", 20, kText, {500, -245, 0});
    launch->bestTimeColor = Hex("#f2d29b");

    BuildDifficultyCards(panel, *launch);

    // A framed box, not a bare plate: it reads as a check box whether on or off.
    engine::Sprite* uavBox = AddSprite(panel, "UAVToggle", "UI_ICON_checkbox_unchecked", 32, 32,
                                       engine::Color::white(), {-555, -262, 0});
    uavBox->depth = 2;
    // No toggleGroup is set, so this toggle stays apart from the difficulty group. Its text is a
    // separate label that RurozMissionPanel::Update rewrites with the current count.
    RurozSelectToggle* uav = AddToggle(uavBox->gameObject(), uavBox, nullptr, "useUAV");
    uav->isUAV = true;
    launch->useUAV = uav;
    engine::Label* uavText = AddLabel(panel, "UseUAVText", "", 20, kText, {-525, -262, 0});
    uavText->alignment = engine::UiTextAlignment::Left;
    // With the pivot at the left edge the text starts at x -525 whatever its length, 14 clear of
    // the box, which ends at -539.
    uavText->pivot = {0, 0.5f};

    // Depths 8 and 9 lie above everything else on the panel, whose highest depth is 6, on the
    // difficulty locks.
    Object* locked = AddChild(panel, "Locked");
    AddSprite(locked, "Shade", "White", 1240, 560, Hex("#0c1118", 0.96f), {0, -20, 0})->depth = 8;
    AddLabel(locked, "LockedCaption", Upper(Localized("missionLocked")), 40, kText, {0, 40, 0})->depth = 9;
    AddLabel(locked, "NumStarsText", "0", 56, kOrange, {0, -30, 0})->depth = 9;
    locked->SetActive(false);
    return panel;
}

std::vector<Object*> BuildMissionTabs(Object* parent) {
    std::vector<Object*> tabs;
    for (Object* group : MissionGroups()) {
        Object* tab = AddChild(parent, group->name());
        tab->AddComponent<engine::Panel>();
        std::vector<RurozListDataMission*> missions = MissionsOf(group);
        for (size_t i = 0; i < missions.size(); ++i) {
            Object* panel = BuildMissionPanel(tab, PanelName(group->name(), i));
            // The first panel is at x 0, the second at 2048, the third at 4096.
            panel->transform().setLocalPosition({kPanelSpacing * float(i), 0, 0});
            // Has to follow BuildMissionPanel, since SetData fills children that must already
            // exist.
            panel->GetComponent<RurozMissionPanel>()->SetData(missions[i]);
        }
        tab->SetActive(false);
        tabs.push_back(tab);
    }
    return tabs;
}

namespace {

// Joins the groups of one place: "ZMissionsChina" and "ZMissionsChinaBomb" become one location
// with entries under modes 0 and 1.
struct Location {
    std::string name;
    // Starts above any real star count so that the first std::min takes the mission's value. If it
    // is still there at the end, the location has no missions and BuildCampaignMap uses 0.
    int starLock = 1 << 30;
    // Per mode: the panels of its missions and their names.
    std::vector<std::pair<std::string, std::string>> missions[3];
};

// Where each location sits on the map, left of x 300 so that its box opens inside the panel; a location
// not listed goes into the free row at the bottom.
engine::Vector3 DotPosition(const std::string& location, int& spare) {
    static const std::map<std::string, engine::Vector3> placed = {
        {"Killhouse", {-480, 60, 0}}, {"Mexico", {-450, -150, 0}}, {"Mansion", {-300, -60, 0}},
        {"Germany", {-180, 80, 0}},   {"Turkey", {-60, 20, 0}},    {"Russia", {60, 100, 0}},
        {"Kabul", {80, -90, 0}},      {"China", {250, 30, 0}},     {"Nightvane", {200, -180, 0}}};
    auto found = placed.find(location);
    if (found != placed.end()) return found->second;
    // The first unlisted location goes to x -400, the next to -290. The caller's counter moves
    // only here, so listed locations leave no gaps in the row.
    return {-400.0f + 110 * float(spare++), -230, 0};
}

// A mode without missions gets a box too, with a line saying so, so a dot has something to open in
// each mode.
Object* BuildBox(Object* dot, const std::string& name, const std::string& title,
                 const std::vector<std::pair<std::string, std::string>>& missions, float lineLength) {
    // 60 for the title and margins plus 44 per entry, with at least one row: two missions give
    // 148.
    const float height = 60 + 44 * float(std::max<size_t>(missions.size(), 1));
    // The box keeps within the map, below the mode toggles.
    const float dotY = dot->transform().localPosition().y;
    // Clamped in map coordinates, then made relative to the dot, the box's parent. With height 148
    // the centre may lie from -206 to 66, so a dot at y 100 gets an offset of -34. std::clamp
    // needs a lower bound no higher than the upper, which holds up to eight missions (height 412
    // in a span of 420).
    const float y = std::clamp(dotY, -280 + height / 2, 140 - height / 2) - dotY;
    // Adding half the box's width of 260 puts its left edge exactly where the full line ends.
    Object* box = AddChild(dot, name, {lineLength + 130, y, 0});
    AddSprite(box, "Back", "White", 260, height, Hex("#11161d", 0.95f))->depth = 20;
    AddLabel(box, "Title", title, 22, kOrange, {0, height / 2 - 22, 0})->depth = 21;
    if (missions.empty()) AddLabel(box, "None", Localized("noMissions"), 20, kDim, {0, -10, 0})->depth = 21;
    for (size_t i = 0; i < missions.size(); ++i) {
        // For two missions the entries lie at y 8 and -36, below the title at 52.
        const float entryY = height / 2 - 66 - 44 * float(i);
        engine::Sprite* entry =
            AddSprite(box, "Go" + missions[i].first, "White", 240, 38, kCard, {0, entryY, 0});
        entry->depth = 21;
        AddLabel(entry->gameObject(), "Name", missions[i].second, 20, kText)->depth = 22;
        // The first of the pair is the panel's name and the scroll target; the second is only the
        // text shown.
        JumpOnClick(entry->gameObject(), missions[i].first);
    }
    box->SetActive(false);
    return box;
}

}  // namespace

void BuildCampaignMap(Object* campaignPanel) {
    Object* map = AddChild(campaignPanel, "CampaignMap");
    AddSprite(map, "MapBack", "White", 1180, 400, Hex("#1f3040"), {0, -80, 0})->depth = 0;

    std::vector<engine::Ref<RurozSelectToggle>> modes;
    for (int m = 0; m < 3; ++m) {
        engine::Sprite* back = AddSprite(map, std::string("Mode_") + kModeKeys[m], "White", 240, 50, kCard,
                                         {-260.0f + 260 * float(m), 170, 0});
        back->depth = 2;
        engine::Label* caption = AddLabel(back->gameObject(), "Caption", Localized(kModeKeys[m]), 24, kText);
        caption->depth = 3;
        RurozSelectToggle* toggle = AddToggle(back->gameObject(), back, caption, kModeKeys[m]);
        // One flag per toggle, matching its mode number.
        toggle->selectedIfTerroristHunt = m == 0;
        toggle->selectedIfBombDefusal = m == 1;
        toggle->selectedIfExtraction = m == 2;
        modes.push_back(toggle);
    }
    for (const engine::Ref<RurozSelectToggle>& t : modes) t->toggleGroup = modes;

    std::vector<Location> locations;
    for (Object* group : MissionGroups()) {
        int mode = 0;
        const std::string name = LocationOf(group->name(), mode);
        auto at = std::find_if(locations.begin(), locations.end(),
                               [&](const Location& l) { return l.name == name; });
        if (at == locations.end()) {
            Location added;
            added.name = name;
            // Inserting may move the vector's storage, so the iterator is taken from insert's
            // result.
            at = locations.insert(locations.end(), std::move(added));
        }
        std::vector<RurozListDataMission*> missions = MissionsOf(group);
        for (size_t i = 0; i < missions.size(); ++i) {
            // The lowest requirement over all modes counts: missions asking for 10 and 3 stars
            // give the dot a lock of 3, so it pulses as soon as one mission is within reach.
            at->starLock = std::min(at->starLock, missions[i]->starsRequired);
            at->missions[mode].push_back(
                {PanelName(group->name(), i), Localized(missions[i]->gameObject()->name())});
        }
    }
    int spare = 0;
    for (const Location& location : locations) {
        engine::Sprite* dotSprite = AddSprite(map, "Dot" + location.name, "White", 26, 26, kOrange,
                                              DotPosition(location.name, spare));
        dotSprite->depth = 10;
        Object* dot = dotSprite->gameObject();
        // The dot stays inactive while its line, ring and boxes are attached and is switched on
        // last, so that its OnEnable, which turns those parts off, finds them in place.
        dot->SetActive(false);
        auto* d = dot->AddComponent<RurozMapDot>();
        MakeButton(dot);
        d->starLock = location.starLock == (1 << 30) ? 0 : location.starLock;
        d->extendedLength = 60;
        d->glowColor = Hex("#f2d29b");
        // The ring, like the line below, is a 1 x 1 sprite, so its local scale is its size.
        // RurozMapDot animates both through the scale.
        d->pulsor = AddSprite(dot, "Pulsor", "White", 1, 1, d->glowColor);
        d->pulsor->depth = 9;
        d->pulsor->gameObject()->transform().setLocalScale(
            {RurozMapDot::kRingSmallest, RurozMapDot::kRingSmallest, 1});
        engine::Sprite* line = AddSprite(dot, "Line", "White", 1, 1, kOrange);
        // Pivoted on its left edge, the line grows rightwards out of the dot instead of to both
        // sides.
        line->pivot = {0, 0.5f};
        line->depth = 11;
        line->setEnabled(false);
        d->orangeLine = line;
        AddLabel(dot, "Name", Upper(Localized("loc" + location.name)), 18, kText, {0, -30, 0})->depth = 12;
        const std::string title = Upper(Localized("loc" + location.name));
        d->missionBox = BuildBox(dot, "HuntBox", title, location.missions[0], d->extendedLength);
        d->bombMissionBox = BuildBox(dot, "BombBox", title, location.missions[1], d->extendedLength);
        d->extractionMissionBox =
            BuildBox(dot, "ExtractionBox", title, location.missions[2], d->extendedLength);
        dot->SetActive(true);
    }

    engine::Sprite* training = AddSprite(map, "TrainingButton", "White", 180, 50, kCard, {520, 170, 0});
    training->depth = 2;
    AddLabel(training->gameObject(), "Caption", Upper(Localized("training")), 24, kText)->depth = 3;
    training->gameObject()->AddComponent<RurozTrainingButton>();
    MakeButton(training->gameObject());
}

void AddToMenu(RurozMenuLayout& layout) {
    // Without the tab or its panel only the map is left out; the mission tabs are built all the
    // same.
    engine::Object* campaignTab = layout.Tab("CampaignTab");
    engine::Object* campaignPanel = campaignTab ? campaignTab->FindChild("CampaignPanel") : nullptr;
    if (campaignPanel)
        BuildCampaignMap(campaignPanel);
    else
        engine::Log::Error("the menu has no CampaignPanel: the campaign map is left out");
    for (Object* tab : BuildMissionTabs(layout.tabs))
        if (layout.root) layout.root->tabObjects.push_back(tab);
}

void Register() {
    // The menu scene keeps its extensions for the process: add this one once.
    static bool added = false;
    // The flag guards only the extension, since adding it twice would build the map and tabs
    // twice. The component registrations below run on each call.
    if (!added) RurozMenuScene::AddExtension(AddToMenu);
    added = true;
    RurozMapDot::Register();
    RurozSelectToggle::Register();
    RurozDifficultyCard::Register();
    RurozMissionPanel::Register();
    RurozSceneEvent::Register();
    RurozShowMissionBrief::Register();
    RurozTrainingButton::Register();
}

}  // namespace MissionScreens
