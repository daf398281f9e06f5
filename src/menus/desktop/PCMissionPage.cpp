/*
 * Runs the mission page from opening to launch. Opening it calls initialize, which rebuilds the
 * cards of one catalogue group and selects one; selecting a card fills in the details and ends in
 * onDifficultyChange, which compares the player's stars with the mission's requirement.
 * startMission then relies on what these left behind: the active card, the lock flag, the UAV flag
 * and the popups' values. The star total and the difficulty must therefore be set before any card
 * is selected.
 */
#include "menus/desktop/PCMissionPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "campaign/MissionLaunch.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "menus/desktop/PCMenuMissionCard.h"
#include "menus/desktop/PCPopupList.h"
#include "menus/desktop/PCPopupWindow.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/touch/missions/MissionMapArt.h"
#include "mission/GameManager.h"
#include "shell/LoadScreen.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

namespace {
// The conversion goes byte by byte; taking each as unsigned char matters because toupper is
// undefined for negative values.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
// Text of nothing but blanks gives an empty string; otherwise inner blanks stay and only the ends
// are cut.
std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}
const engine::Color kOrange(242 / 255.f, 111 / 255.f, 33 / 255.f, 1);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);
}  // namespace

// Makes startMission reachable by its name as a message.
void PCMissionPage::Register() {
    engine::Messages::Register<PCMissionPage>("startMission", &PCMissionPage::startMission);
}

// "Kabul: Night Raid: Go in" gives "Night Raid": the piece ends at the second colon, or at the end
// of the text when there is none.
std::string PCMissionPage::MissionName(const std::string& localized) {
    const size_t colon = localized.find(':');
    if (colon == std::string::npos) return Trim(localized);
    const size_t next = localized.find(':', colon + 1);
    return Trim(
        localized.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1));
}

// "Kabul: Hold the gate" gives "Hold the gate"; the one character dropped is the blank after the
// colon. The empty test is needed because substr(1) throws on an empty string.
std::string PCMissionPage::Briefing(const std::string& localized) {
    std::string text = localized;
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const size_t next = text.find(':', colon + 1);
        std::string piece =
            text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        text = piece.empty() ? "" : piece.substr(1);
    }
    const std::string curly = "\xE2\x80\x99";
    // Three UTF-8 bytes become one character, so the search goes on just one place further.
    for (size_t at = text.find(curly); at != std::string::npos; at = text.find(curly, at + 1))
        text.replace(at, 3, "'");
    return text;
}

// Two decimals are always printed, so stripping zeros stops at the point at the latest: 90 becomes
// "90.00", then "90." and "90", and 83.5 becomes "83.5".
std::string PCMissionPage::TimeText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(std::round(seconds * 100.f) / 100.f));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The result counts from 1, while cards, star requirements and saved ratings are indexed from 0,
// so callers subtract one: "HARD" is 3 here and index 2 there.
int PCMissionPage::ChosenDifficulty() const {
    const std::string chosen = difficultyPopup ? difficultyPopup->value : "";
    for (int d = 0; d < 5; ++d)
        if (chosen == kDifficulties[d]) return d + 1;
    return 1;
}

// Remembers the side-menu entry selected at opening, which startMission later records as the last
// location; without a list manager there is none.
void PCMissionPage::activateMenu(int /*num*/) {
    initialize();
    PCMenuListManager* list = PCMenuListManager::instance();
    currNode = list ? list->selectedLabelNode : nullptr;
}

void PCMissionPage::initialize() {
    RurozData* hub = RurozData::Instance();
    RurozSaveDataMissions* record = hub->CreateMissionObject();
    // onDifficultyChange tests the locks against this total, so it is refreshed before a card is
    // selected.
    PlayerValues::totalStars = record ? record->GetTotalStars() : 0;
    checkUAVs();
    // Removes the cards copied by the previous run. The first card is not in this list, as it is
    // reused as the template.
    for (auto& copy : junk)
        if (engine::Object* o = copy.get()) engine::Object::Destroy(o);
    junk.clear();
    isInitialized = true;
    setDifficultyPopup();
    // Read after setDifficultyPopup, so that the cards are built for the difficulty the popup now
    // shows.
    const int d = ChosenDifficulty() - 1;
    if (currentStarsLabel) currentStarsLabel->text = std::to_string(PlayerValues::totalStars);

    missionCards.clear();
    activeCard = {};
    std::vector<RurozListDataItem*>* missions = dataString.empty() ? nullptr : hub->GetCategory(dataString);
    const size_t count = missions ? missions->size() : 0;
    if (count <= 5) {
        hideScrollbar();
    } else {
        showScrollbar(true);
        // The list and the handle go back to the top together; otherwise the group would open at
        // the last scroll position.
        if (engine::Object* list = viewingParent.get()) list->transform().setLocalPosition({0, 0, 0});
        if (PCScrollBar* bar = viewingScrolly.get()) bar->ResetToTop();
    }
    PCMenuMissionCard* first = firstMissionCard.get();
    // A group without missions (or none of that name) shows no card and nothing to launch.
    if (first) first->gameObject()->SetActive(count > 0);
    if (!first || count == 0) {
        if (count == 0) engine::Log::Warning("mission page: no missions in \"" + dataString + "\"");
        if (missionLabel) missionLabel->text.clear();
        if (briefingLabel) briefingLabel->text.clear();
        // activeCard was cleared above, so a startMission that arrives anyway finds no mission to
        // launch.
        ShowLaunch(true);
        return;
    }
    missionCards.emplace_back(first);
    // An entry of another type turns into null here, which is why later steps test a card's data
    // before using it.
    first->setMissionData(dynamic_cast<RurozListDataMission*>((*missions)[0]), d, 1);
    engine::Object* original = first->gameObject();
    for (size_t i = 1; i < count; ++i) {
        engine::Object* copy = engine::Object::Instantiate(*original, original->parent());
        junk.emplace_back(copy);
        copy->setName("MissionPanel" + std::to_string(i + 1));
        engine::Vector3 at = original->transform().localPosition();
        // Offsets are counted from the first card: the third one (i = 2) lies 171.5 below it.
        at.y -= 85.75f * float(i);
        copy->transform().setLocalPosition(at);
        copy->transform().setLocalScale({1, 1, 1});
        auto* card = copy->GetComponent<PCMenuMissionCard>();
        // The object is already in junk, so the next run destroys it even though it is not listed
        // as a card.
        if (!card) continue;
        card->Bind();
        card->missionPage = this;
        missionCards.emplace_back(card);
        card->setMissionData(dynamic_cast<RurozListDataMission*>((*missions)[i]), d, int(i) + 1);
    }
    // The saved active mission is preselected by its object name; without a match the first card
    // is taken.
    const std::string active = record ? record->activeMissionName.value_or("") : "";
    PCMenuMissionCard* chosen = first;
    if (!active.empty())
        for (auto& card : missionCards)
            if (card && card->data && card->data->gameObject()->name() == active) {
                chosen = card.get();
                break;
            }
    // Comes last because it unselects the other cards and passes the difficulty to each of them,
    // so the list must be complete.
    makeCardActive(chosen);
}

// A stored difficulty outside 1 to 5 leaves the popup's choice as it is; 2 shows "NORMAL".
void PCMissionPage::setDifficultyPopup() {
    if (!difficultyPopup) return;
    const int d = GameManager::difficulty;
    if (d >= 1 && d <= 5) {
        difficultyPopup->value = kDifficulties[d - 1];
        difficultyPopup->ShowValue();
    }
}

// Decides by the inventory alone, before a mission is known; selecting a card runs the overload,
// which also asks the mission.
void PCMissionPage::checkUAVs() {
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    UAVsAllowed = inventory && inventory->HasItem("conUAV") >= 1;
    if (PCPopupList* popup = uavPopup.get())
        if (auto* button = popup->gameObject()->GetComponent<engine::Button>())
            button->setIsEnabled(UAVsAllowed);
}

void PCMissionPage::checkUAVs(RurozListDataMission* missionData) {
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    const bool owned = inventory && inventory->HasItem("conUAV") >= 1;
    PCPopupList* popup = uavPopup.get();
    const bool allows = missionData && missionData->allowsUAV;
    // Only the visible text changes; the popup's value survives, so the choice reappears with the
    // next mission that allows a UAV. When none is owned the text still shows, but the button is
    // disabled.
    if (popup && popup->textLabel) popup->textLabel->text = allows ? popup->value : "UAVS NOT ALLOWED";
    UAVsAllowed = allows && owned;
    if (popup)
        if (auto* button = popup->gameObject()->GetComponent<engine::Button>())
            button->setIsEnabled(UAVsAllowed);
}

void PCMissionPage::hideScrollbar() {
    if (viewingScrolly) viewingScrolly->gameObject()->SetActive(false);
    Show(scrollBackground, false);
}

// The flag governs the handle only; the track is shown either way.
void PCMissionPage::showScrollbar(bool enableViewingScrolly) {
    if (viewingScrolly) viewingScrolly->gameObject()->SetActive(enableViewingScrolly);
    Show(scrollBackground, true);
}

// An index outside the list is ignored; the sign is tested before the cast, which would turn -1
// into a huge number.
void PCMissionPage::makeCardActive(int cardIndex) {
    if (cardIndex >= 0 && size_t(cardIndex) < missionCards.size())
        makeCardActive(missionCards[size_t(cardIndex)].get());
}

void PCMissionPage::makeCardActive(PCMenuMissionCard* card) {
    if (!card) return;
    for (auto& other : missionCards)
        if (other && other.get() != card) other->becomeUnselected();
    activeCard = card;
    card->becomeSelected();
    RurozListDataMission* mission = card->data.get();
    // Runs before the null test so that a card without a mission switches the UAV off instead of
    // keeping the previous card's setting.
    checkUAVs(mission);
    if (!mission) return;
    const std::string localized = LocStrings::strings[mission->localizedMissionString];
    if (missionLabel) missionLabel->text = Upper(MissionName(localized));
    operationOrangeBgSize = {mission->stupidOrangeCrap.x, mission->stupidOrangeCrap.y,
                             mission->stupidOrangeCrap.z};
    for (size_t i = 0; i < 3; ++i) {
        engine::Sprite* bar = behindOperationFlats[i].get();
        if (!bar) continue;
        // A width of 0 hides that bar, so a name can use fewer than three.
        bar->setEnabled(operationOrangeBgSize[i] != 0);
        engine::Vector3 scale = bar->transform().localScale();
        // The second and third bars take their height from the first, so only that one needs to be
        // set up.
        if (engine::Sprite* firstBar = behindOperationFlats[0].get(); i > 0 && firstBar)
            scale = firstBar->transform().localScale();
        // The catalogue's widths are those of a wider page: the bars reach no further than the name's line.
        const float room = missionLabel ? missionLabel->width : operationOrangeBgSize[i];
        bar->transform().setLocalScale({std::min(operationOrangeBgSize[i], room), scale.y, scale.z});
    }
    // The briefing's text key is the mission's key plus a letter for its mode: "ABC" becomes
    // "ABCe" for an extraction, and modes other than the two tested use "t".
    const char* suffix = mission->missionType == GameManager::GameMode::BombDefusal  ? "b"
                         : mission->missionType == GameManager::GameMode::Extraction ? "e"
                                                                                     : "t";
    if (briefingLabel)
        briefingLabel->text = Briefing(LocStrings::strings[mission->localizedMissionString + suffix]);
    if (engine::UiTexture* image = missionImage.get()) {
        std::shared_ptr<engine::Material> material =
            MissionMapArt::Load(PCMenuMissionCard::ArtResource(mission->levelID));
        // A missing picture clears the image, so the previous mission's picture does not stay.
        image->SetTexture(material ? std::shared_ptr<const engine::Texture>(material->mainTexture())
                                   : nullptr);
        image->uvRect = {0, 0.13f, 0.6435f, 0.51f};
    }
    onDifficultyChange();
}

// Changes only the look and the button. The flag that startMission tests is set by
// onDifficultyChange, so the two must be kept in step there.
void PCMissionPage::ShowLaunch(bool locked) {
    if (launchBackground)
        launchBackground->color = locked ? engine::Color(0.19607843f, 0.19607843f, 0.19607843f, 1) : kOrange;
    if (launchLabel) launchLabel->text = locked ? "LOCKED" : "LAUNCH";
    if (engine::Object* button = launchButton.get())
        if (auto* b = button->GetComponent<engine::Button>()) b->setIsEnabled(!locked);
}

// Refreshes what depends on the difficulty: the lock, the best time, the stars and the cards.
// Without a mission on the active card it changes nothing.
void PCMissionPage::onDifficultyChange() {
    PCMenuMissionCard* card = activeCard.get();
    RurozListDataMission* mission = card ? card->data.get() : nullptr;
    if (!mission) return;
    const int d = ChosenDifficulty() - 1;
    const int required = mission->difficultyUnlocks[size_t(d)];
    RurozSaveDataMissions* record = RurozData::Instance()->CreateMissionObject();
    const std::string category = MissionLaunch::CategoryOf(*mission), name = mission->gameObject()->name();
    const int rating = record ? record->GetRating(category, name, d) : 0;
    const float time = record ? record->GetTime(category, name, d) : 0;
    // Having exactly the required number is enough: with 12 required, 11 stars lock the mission
    // and 12 open it.
    if (PlayerValues::totalStars < required) {
        Show(lockedGroup, true);
        if (lockedStarCount) lockedStarCount->text = std::to_string(required);
        missionsLocked = true;
        ShowLaunch(true);
        if (bestTimeLabel) bestTimeLabel->text.clear();
    } else {
        Show(lockedGroup, false);
        missionsLocked = false;
        ShowLaunch(false);
        if (bestTimeLabel)
            bestTimeLabel->text = rating >= 1 && time > 0 ? "BEST TIME: " + TimeText(time) + "s" : "";
    }
    // A rating of 2 turns the first two stars white and the rest grey; 0 leaves them all grey.
    // This applies to locked missions too.
    for (size_t i = 0; i < ratingStars.size(); ++i)
        if (engine::Sprite* star = ratingStars[i].get())
            star->color = rating >= 1 && int(i) < rating ? engine::Color::white() : kGrey;
    for (auto& c : missionCards)
        if (c) c->setDifficulty(d);
}

// The first call ever only opens the tutorial question; the launch then goes on from the answer.
void PCMissionPage::startMission() {
    if (ZiruvOrava::GetInt("TutorialPrompt", 0) == 0) {
        // Stored before the popup opens, because "NO" calls startMission again and would otherwise
        // meet the same question.
        ZiruvOrava::SetInt("TutorialPrompt", 1);
        // The callbacks run later, so they hold a handle that can be tested rather than a bare
        // pointer to a page that may be gone.
        engine::Ref<PCMissionPage> self(this);
        PCPopupWindow::Show(
            "Play Tutorial?",
            "The tutorial will teach you the controls and basic squad movement. Would you like to "
            "play it now?",
            PCPopupStyle::OKCancel,
            [self] {
                if (self) self->startTutorialFromPopup();
            },
            "OK",
            [self] {
                if (self) self->startMission();
            },
            "NO", false, false);
        return;
    }
    // The disabled button is not the only way here, since startMission is also registered as a
    // message, so the lock is tested again.
    if (missionsLocked) return;
    PlayerValues::tutorialMode = false;
    engine::Time::setTimeScale(1);
    PCMenuMissionCard* card = activeCard.get();
    RurozListDataMission* mission = card ? card->data.get() : nullptr;
    if (!mission) return;
    const int difficulty = ChosenDifficulty();
    // The popup can still hold "USE UAV" from an earlier mission, so its value counts only
    // together with the flag for the current one.
    const bool uav = uavPopup && uavPopup->value == kUseUav && UAVsAllowed;
    engine::Log::Info("difficulty is " + std::to_string(difficulty));
    if (currNode) {
        PCMenuListManager::lastLocation = currNode->displayedText;
        // The entry's caption is kept as the location and its parent's as the game mode; an entry
        // at the top has no parent and leaves the mode empty.
        PCMenuListManager::lastGameMode = currNode->parent ? currNode->parent->displayedText : "";
        engine::Log::Info(PCMenuListManager::lastLocation + ", " + PCMenuListManager::lastGameMode);
    }
    MissionLaunch::Launch(mission, difficulty, uav, mission->levelID);
}

// The tutorial has no catalogue mission, so null is passed with a fixed scene, and the location
// and mode are written out instead of being read from the menu entry.
void PCMissionPage::startTutorialFromPopup() {
    GameManager::useUav = false;
    GameManager::currGameMode = int(GameManager::GameMode::TerroristHunt);
    PlayerValues::tutorialMode = true;
    PCMenuListManager::lastLocation = "AFGHANISTAN";
    PCMenuListManager::lastGameMode = "TERRORIST HUNT";
    MissionLaunch::Launch(nullptr, GameManager::difficulty, false, LoadScreen::kTutorialScene);
}

void PCMissionPage::Update() {
    engine::Object* list = viewingParent.get();
    PCScrollBar* bar = viewingScrolly.get();
    if (!list || !bar || list->childCount() == 0 || missionCards.size() < 5) return;
    // 430 is five cards of 86, the part that needs no scrolling. Eight cards give 688 - 430 = 258
    // of travel, so a scroll point of 0.5 moves the list by 129; five give 0, and fewer are turned
    // away above because the travel would be negative.
    const float y = (86.f * float(missionCards.size()) - 430.f) * bar->ScrollPoint();
    list->transform().setLocalPosition({0, y, 0});
}
