// The report's life: creation, every frame, its buttons, the screen sequence, the way out and the share
// dialog.
#include <algorithm>

#include "campaign/AfterActionReport.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/CharacterInfo.h"
#include "combat/TeamInfo.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/random/Random.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "mission/GameManager.h"
#include "platform_sdk/Hublane.h"
#include "shell/LoadScreen.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/SaveGame.h"

using engine::Numbers;

namespace {

// Takes a string-table key, not display text: the lookup happens here and the result is
// upper-cased without regard to the system locale.
std::string Upper(const std::string& key) {
    return Numbers::ToUpperInvariant(LocStrings::strings[key]);
}

// An unset or dead reference is skipped, so a scene that leaves a caption out still runs the rest
// of the report.
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->text = text;
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->SetActive(shown);
}

// The target has to be in LoadScreen::levelToLoad before LoadingLand is loaded, because LoadScene
// itself is only told the name of the loading scene.
void LoadThroughLoadingScene(const std::string& scene) {
    LoadScreen::levelToLoad = scene;
    engine::SceneManager::LoadScene("LoadingLand");
}

// What the report shows for one squad: the string key of its name, the flag sprite, and the flag's
// height at the fixed width that SetFaction applies.
struct Faction {
    const char* key;
    const char* flag;
    float flagHeight;
};
// The order is the data: SetFaction reads entry squad - 1, so squad 1 is factNavySeals and squad 8
// is factNightvane. A new row also needs the range check there widened. The heights carry the
// flags' proportions: 63.205 by 42.219 is about 3:2, 63.205 by 31.6 is 2:1.
constexpr Faction kFactions[] = {
    {"factNavySeals", "QV_Sprites_flag_usa", 42.219f},
    {"factArmySf", "QV_Sprites_flag_usa", 42.219f},
    {"factArmyRangers", "QV_Sprites_flag_usa", 42.219f},
    {"factJtf2", "QV_Sprites_flag_canada", 42.219f},
    {"factSAS", "QV_Sprites_flag_uk", 31.6f},
    {"factKSK", "QV_Sprites_flag_germany", 31.6f},
    {"factRussia", "QV_Sprites_flag_russia", 31.6f},
    {"factNightvane", "QV_Sprites_flag_nightvane", 42.219f},
};

// Without a mission object the total is 0, which closes the way to any next mission that asks for
// stars.
int StarTotal() {
    RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
    return missions ? missions->GetTotalStars() : 0;
}

}  // namespace

void AfterActionReport::Start() {
    totalStars = PlayerValues::totalStars = StarTotal();
    // Time scale and SFX pitch are global settings rather than this component's, so both are put
    // back to 1 before the report runs.
    engine::Time::setTimeScale(1);
    if (engine::AudioCategory* sfx = engine::AudioController::GetCategory("SFX")) sfx->setPitch(1);
    SaveGame::Init();
    SetContinueCaption("continue");
    const char* mode = GameManager::currGameMode == 1 ? "BOMB DEFUSAL" : nullptr;
    // Mode 1 is bomb defusal, 2 is extraction and every other value falls through to terrorist
    // hunt. Only the extraction caption comes from the string table.
    SetText(gameModeText, mode                             ? std::string(mode)
                          : GameManager::currGameMode == 2 ? LocStrings::strings["extraction"]
                                                           : std::string("TERRORIST HUNT"));
    if (engine::Sprite* flag = usaFlag.get()) flag->setEnabled(true);
    SetFaction();
    totalStars = PlayerValues::totalStars = StarTotal();

    // Results exist to animate only after a mission. thisMission may stay null here;
    // ableToStartNextMission and LeaveReport then treat the mission as having no successor, and
    // the way out is the menu.
    if (cameFromMission) {
        RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
        thisMission = missions ? missions->currentMission() : nullptr;
        currDifficulty = missions ? missions->activeMissionDifficulty : 0;
        ShowScreen(AarState::ViewingTeamReport);
        StartCoroutine(InitTeamReportCo());
    } else {
        state = AarState::ViewingPerks;
        ShowScreen(AarState::ViewingPerks);
        InitializePerkViewScreen();
    }
    currentSoldierId = -1;
    // NextSoldierUpgrade is used as a probe. If nobody has points it parks currentSoldierId at 4,
    // which is what lets ableToStartNextMission succeed at once. If someone has points the id is
    // left on that soldier, so Continue must rewind it before the real walk begins.
    if (!NextSoldierUpgrade() && ableToStartNextMission()) SetContinueCaption("nextMission");
    if (RurozListDataMission* m = thisMission.get(); m && m->starsRequired > 4)
        Hublane::RequestReviewIfRelevant();
}

void AfterActionReport::Update() {
    if (waitingToPressMouse && engine::Input::GetMouseButtonDown(0)) waitingToPressMouse = false;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        mashedEsc = true;
        // Escape toggles the popup even while the team report is animating, whereas ButtonPressed
        // ignores its buttons until the animation ends.
        if (engine::Object* popup = funPopup.get()) popup->SetActive(!popup->activeSelf());
    }
    // Captions enlarged elsewhere shrink back at 24 scale units per second. At 60 frames a second
    // the step is 0.4, so a caption at scale 5 reaches 1 in ten frames.
    const float shrink = 24 * engine::Time::deltaTime();
    for (const auto& caption : tLevelUps) {
        engine::Label* l = caption.get();
        if (!l) continue;
        engine::Vector3 s = l->transform().localScale();
        // Works from both sides, and the max and min stop each axis exactly at 1 instead of
        // letting it swing around it.
        auto toward = [shrink](float v) {
            return v > 1 ? std::max(1.f, v - shrink) : std::min(1.f, v + shrink);
        };
        l->transform().setLocalScale({toward(s.x), toward(s.y), toward(s.z)});
    }
    // A failure is taken up here on the next frame, and only while a post is running. Clearing
    // both flags afterwards keeps messageDone from being called again every frame.
    if (posting && eventFailed) {
        messageDone("Failed Event");
        posting = eventFailed = false;
    }
}

void AfterActionReport::SetFaction() {
    const int squad = PlayerValues::CurrentlySelectedSquadIndex();
    // Guards the table index below. Any other squad number leaves the faction text and flag as the
    // scene has them.
    if (squad < 1 || squad > 8) return;
    const Faction& f = kFactions[squad - 1];
    SetText(factionText, Upper(f.key));
    if (engine::Sprite* flag = usaFlag.get()) {
        flag->spriteName = f.flag;
        flag->transform().setLocalScale({63.205f, f.flagHeight, 1});
    }
}

void AfterActionReport::SetContinueCaption(const std::string& key) {
    SetText(tContinueText, Upper(key));
}

// Switches the screen objects only. state is not touched, so a caller changing screens must set it
// too, or Continue will act for the wrong screen.
void AfterActionReport::ShowScreen(AarState screen) {
    SetShown(teamReportScreen, screen == AarState::ViewingTeamReport);
    SetShown(statUpgradeScreen, screen == AarState::ViewingStatUpgrades);
    SetShown(perksViewScreen, screen == AarState::ViewingPerks);
}

// Null before the first soldier (-1), past the end of the team, and for an empty team place, so
// callers must test it. The pointer owns nothing: it stays valid only while the squad is held
// elsewhere, so fetch it anew rather than storing it.
CharacterInfo* AfterActionReport::OpenSoldier() const {
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    if (!team || currentSoldierId < 0 || currentSoldierId >= int(team->teamMembers.size())) return nullptr;
    return team->teamMembers[size_t(currentSoldierId)].get();
}

// Moves currentSoldierId forward to the next soldier with unspent points, starting after the
// present one. With points in slots 0 and 2 and a start at -1, successive calls give 0, then 2,
// then false with the id at 4. Further calls stay at 4. The call changes which soldier every other
// method works on, so it is not a plain query.
bool AfterActionReport::NextSoldierUpgrade() {
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    for (;;) {
        ++currentSoldierId;
        if (currentSoldierId > 3) {
            currentSoldierId = 4;
            return false;
        }
        if (team && currentSoldierId < int(team->teamMembers.size()) && team->teamMembers[currentSoldierId] &&
            team->teamMembers[currentSoldierId]->skillPoints > 0)
            return true;
    }
}

// The same walk backwards. Started from slot 2 when neither slot 1 nor slot 0 has points, it
// returns false and leaves the id at -1, where no soldier is open.
bool AfterActionReport::LastSoldierUpgrade() {
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    for (;;) {
        --currentSoldierId;
        if (currentSoldierId < 0) return false;
        if (team && currentSoldierId < int(team->teamMembers.size()) && team->teamMembers[currentSoldierId] &&
            team->teamMembers[currentSoldierId]->skillPoints > 0)
            return true;
    }
}

// Needs both a level-up in this mission and a present level that has a perk. A soldier who rose
// from 4 to 5 qualifies; one who was already 5 does not. The levels must match those in
// SetPerkIcon.
bool AfterActionReport::NewPerkLevel(int slot) const {
    if (slot < 0 || slot >= int(kSlots) || !eLeveledUp[size_t(slot)]) return false;
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    if (!team || slot >= int(team->teamMembers.size()) || !team->teamMembers[size_t(slot)]) return false;
    const int level = team->teamMembers[size_t(slot)]->level;
    return level == 5 || level == 10 || level == 15 || level == 25 || level == 30;
}

bool AfterActionReport::ableToStartNextMission() const {
    const RurozListDataMission* mission = thisMission.get();
    const RurozListDataMission* next = mission ? mission->nextMission.get() : nullptr;
    if (!eMissionSuccess || eSoldiersDead > 0 || !next) return false;
    const int d = std::clamp(currDifficulty, 0, 4);
    // An id above 2 means the last soldier (3) is open or the walk is over (4), so no one further
    // is waiting. The clamp above keeps the difficulty inside the table of star requirements.
    return totalStars >= next->difficultyUnlocks[size_t(d)] && currentSoldierId > 2;
}

// The order matters: points still pending on the screen must reach the soldier's record before the
// records are written, or the stored game would lack them.
void AfterActionReport::SaveAndStore() {
    SaveUpgradedStats();
    SaveGame::SaveToSettingsStore();
}

void AfterActionReport::GoToMenu() {
    LoadThroughLoadingScene(LoadScreen::menuLevel);
}

void AfterActionReport::ButtonPressed(const std::string& buttonId) {
    // No button acts during the animation, so the screen cannot be left or changed under the
    // running coroutine.
    if (animatingTeamReport) return;
    if (buttonId == "SaveQuitButton") {
        SaveAndStore();
        GoToMenu();
    } else if (buttonId == "ReplayButton") {
        SaveAndStore();
        Hublane::Event("{hublane:event.restartmission:player restarts a mission}");
        // The level is loaded from the callback given to ShowAd, not from this branch, so
        // everything to be kept is saved before the ad is asked for.
        Hublane::ShowAd("{hublane:ad.replay}", [] { LoadThroughLoadingScene(LoadScreen::levelComingFrom); });
    } else if (buttonId == "ContinueButton") {
        Continue();
    } else if (buttonId.rfind("Plus,", 0) == 0 || buttonId.rfind("Minus,", 0) == 0) {
        // The number follows the comma: "Plus,3" is cut after 5 characters and "Minus,4" after 6,
        // giving 3 and 4. plusStat and minusStat check the range.
        const bool plus = buttonId[0] == 'P';
        int index = 0;
        if (!Numbers::TryParseInt(buttonId.substr(plus ? 5 : 6), index)) {
            engine::Log::Warning("Report button without a stat index: " + buttonId);
            return;
        }
        if (plus)
            plusStat(index);
        else
            minusStat(index);
    } else if (buttonId == "ExitToDesktopButton") {
        SaveAndStore();
        engine::Player::Quit();
    } else if (buttonId == "ResumeGameButton") {
        SetShown(funPopup, false);
    } else if (buttonId == "FacebookButton" || buttonId == "FacebookOKButton" ||
               buttonId == "FacebookCancelButton") {
        ShareButton(buttonId);
    }
}

// One step of the sequence: team report, then for each soldier with points the skill screen,
// followed by the perk screen if he earned one. Branches that leave return early, so the caption
// at the end is refreshed only when a screen remains open.
void AfterActionReport::Continue() {
    switch (state) {
        case AarState::ViewingTeamReport:
            // Rewinds past the probe made in Start; otherwise the search would begin after the
            // first soldier with points and skip him.
            currentSoldierId = -1;
            if (NextSoldierUpgrade()) {
                ShowScreen(AarState::ViewingStatUpgrades);
                state = AarState::ViewingStatUpgrades;
                InitializeSkillPointScreen();
            } else {
                SaveAndStore();
                LeaveReport();
                return;
            }
            break;
        case AarState::ViewingStatUpgrades:
            // Must come before NextSoldierUpgrade, since the pending points are written to
            // whichever soldier currentSoldierId names. The perk test also needs the id still on
            // this soldier.
            SaveAndStore();
            if (NewPerkLevel(currentSoldierId)) {
                ShowScreen(AarState::ViewingPerks);
                state = AarState::ViewingPerks;
                InitializePerkViewScreen();
            } else if (NextSoldierUpgrade()) {
                InitializeSkillPointScreen();
            } else {
                LeaveReport();
                return;
            }
            break;
        case AarState::ViewingPerks:
            // Nothing is saved here because the skill screen stored its points before the perk
            // screen opened.
            if (NextSoldierUpgrade()) {
                ShowScreen(AarState::ViewingStatUpgrades);
                state = AarState::ViewingStatUpgrades;
                InitializeSkillPointScreen();
            } else {
                LeaveReport();
                return;
            }
            break;
    }
    if (ableToStartNextMission()) SetContinueCaption("nextMission");
}

void AfterActionReport::LeaveReport() {
    const RurozListDataMission* mission = thisMission.get();
    const RurozListDataMission* next = mission ? mission->nextMission.get() : nullptr;
    const int d = std::clamp(currDifficulty, 0, 4);
    // The conditions of ableToStartNextMission without the one on currentSoldierId, as the walk is
    // over by now. With 11 stars and a next mission asking for 12 at this difficulty, the player
    // goes to the menu.
    if (!eMissionSuccess || eSoldiersDead > 0 || !next || totalStars < next->difficultyUnlocks[size_t(d)]) {
        GoToMenu();
        return;
    }
    RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
    const std::string name = next->gameObject()->name();
    PlayerValues::currentMissionName = name;
    // The mission name is kept both in PlayerValues and in the saved mission data, and saved
    // before the scene changes.
    if (missions) {
        missions->activeMissionName = name;
        missions->Save();
    }
    LoadThroughLoadingScene(next->levelID);
}

// --- The share dialog ---

void AfterActionReport::SetColliders(bool enabled) {
    for (const auto& c : buttonColliders)
        if (engine::Widget* w = c.get()) w->setEnabled(enabled);
}

// Opening the dialog turns off the report's own buttons; closing it turns them on again. The first
// OK sets posted, so a second OK falls through to the closing branch, as Cancel does at any time.
// A text key that is not found leaves the message unchanged.
void AfterActionReport::ShareButton(const std::string& id) {
    auto showText = [this](const std::string& key) {
        if (std::optional<std::string> text = LocStrings::strings.Find(key)) SetText(facebookMessage, *text);
    };
    if (id == "FacebookButton") {
        posted = false;
        SetColliders(false);
        SetShown(messageBox, true);
        for (const auto& b : fbButtons) SetShown(b, true);
        if (successfullyPosted) {
            showText("facebookMessage5");
            // After a successful share the OK button is hidden, so the dialog cannot start another
            // round.
            if (!fbButtons.empty()) SetShown(fbButtons[0], false);
        } else {
            showText("facebookMessage");
        }
    } else if (id == "FacebookOKButton" && !posted) {
        for (const auto& b : fbButtons) SetShown(b, false);
        showText("facebookMessage2");
        posted = true;
    } else {
        SetColliders(true);
        SetShown(messageBox, false);
    }
}

void AfterActionReport::messageDone(const std::string& error, const std::string&) {
    engine::Log::Info("Share finished: " + (error.empty() ? std::string("no error") : error));
    // Pressing OK hid the dialog's buttons; this one returns so the player can close the result.
    if (!fbButtons.empty()) SetShown(fbButtons[0], true);
    auto text = [](const std::string& key, const std::string& fallback = "") {
        std::optional<std::string> t = LocStrings::strings.Find(key);
        return t ? *t : fallback;
    };
    // A failed post ends here, with no reward and no change to the share count.
    if (!error.empty()) {
        if (std::optional<std::string> t = LocStrings::strings.Find("facebookMessage3"))
            SetText(facebookMessage, *t);
        return;
    }
    successfullyPosted = true;
    std::string message = text("facebookMessage4", facebookMessage ? facebookMessage->text : "");
    using Store = engine::SettingsStore;
    const int shares = Store::GetInt("TimesShared", 0);
    const int draw = engine::Random::Game().Range(0, 10);
    int silver = 0;
    // A gun is due when the count stands at 4 or the draw is 9. The count then jumps to 6 and only
    // rises from there, so the turn at 4 comes at most once. A 9 drawn earlier, say at count 1,
    // also skips past it.
    if (shares == 4 || draw == 9) {
        struct ShareGun {
            const char* flag;
            const char* entry;
            const char* fallback;
        };
        const ShareGun guns[] = {{"socialgun1", "Prefab_Mk16_Desert_Raider", "Mk16 Desert Raider Rifle"},
                                 {"socialgun2", "Prefab_Mk18_Jungle_Warfare", "Mk18 Jungle Warfare Rifle"}};
        bool gave = false;
        for (const ShareGun& g : guns) {
            // The stored flag marks a gun as given. The first unmarked one is awarded and the loop
            // stops, so one share gives one gun at most.
            if (Store::GetInt(g.flag, 0) == 1) continue;
            Store::SetInt(g.flag, 1);
            if (RurozListDataItem* entry = RurozData::Instance()->Get("Guns", g.entry, false))
                entry->addGun();
            RurozData::Instance()->SaveAll();
            message += "\n\n" + text(g.entry, g.fallback);
            gave = true;
            break;
        }
        // With both guns already given, silver takes their place.
        if (!gave) silver = 250;
        Store::SetInt("TimesShared", 6);
    } else {
        // Draws up to 5 give 100 and 6 to 8 give 175; a 9 has already gone to the gun branch.
        silver = draw <= 5 ? 100 : 175;
        Store::SetInt("TimesShared", shares + 1);
    }
    if (silver > 0) {
        PlayerValues::addSilver(silver);
        // The reward is stored with the rest of the player's values at once: kept only in memory, it
        // would be lost if the player quit before the next save.
        SaveGame::SaveToSettingsStore();
        message += "\n\n" + std::to_string(silver) + " Silver";
    }
    SetText(facebookMessage, message);
}
