/*
 * Launches a mission from its panel and keeps the best-time line in step with the chosen
 * difficulty. A toggle holds the selection and the card on the same object holds the difficulty
 * number, so the label and the launch both read the choice through that pair. Update polls for a
 * changed selection, while OnClick reads it afresh at the tap, checks the star locks and only then
 * hands over to MissionLaunch.
 */
#include "menus/touch/missions/RurozSceneEvent.h"

#include <cmath>
#include <cstdio>

#include "campaign/MissionLaunch.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMessages.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/missions/MissionMenuText.h"
#include "menus/touch/missions/RurozDifficultyCard.h"
#include "menus/touch/missions/RurozSelectToggle.h"
#include "mission/GameManager.h"
#include "shell/LoadScreen.h"
#include "shell/LocalizedUILabel.h"
#include "shell/PlayerValues.h"
#include "shell/ShellScenes.h"

namespace {

RurozDifficultyCard* CardOf(const engine::Ref<RurozSelectToggle>& toggle) {
    return toggle ? toggle->gameObject()->GetComponent<RurozDifficultyCard>() : nullptr;
}

// The shortest decimal form of a time already rounded to hundredths: 41.37, 41.3, 41.
std::string ShortDecimal(float t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(t));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point is last only when both decimals were zeros: 41.00 shrinks to "41." and then to
    // "41". It also stops the loop above, so 40.00 ends as "40" and not "4".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

void RurozSceneEvent::Register() {
    engine::ComponentRegistry::Register<RurozSceneEvent>("RurozSceneEvent");
    engine::UiMessages::RegisterClick<RurozSceneEvent>(&RurozSceneEvent::OnClick);
}

// A selected toggle without a card is passed over and leaves the earlier choice standing.
int RurozSceneEvent::ChosenDifficulty() const {
    int chosen = 1;
    for (const engine::Ref<RurozSelectToggle>& toggle : difficulty)
        if (toggle && toggle->selected)
            if (RurozDifficultyCard* card = CardOf(toggle)) chosen = card->difficulty;
    return chosen;
}

bool RurozSceneEvent::ChosenIsLocked() const {
    const int chosen = ChosenDifficulty();
    if (mission && PlayerValues::totalStars < mission->starsRequired) return true;
    // Difficulties count from 1 and the table from 0, so difficulty 3 reads entry 2; the range
    // check keeps the index within 0 to 4.
    if (mission && chosen >= 1 && chosen <= 5 &&
        PlayerValues::totalStars < mission->difficultyUnlocks[size_t(chosen - 1)])
        return true;
    return false;
}

std::string RurozSceneEvent::BestTimeText(const RurozListDataMission& mission, int d, engine::Color color) {
    RurozSaveDataMissions* record = RurozData::Instance()->CreateMissionObject();
    if (!record) return "";
    const std::string category = MissionLaunch::CategoryOf(mission), name = mission.gameObject()->name();
    if (record->GetRating(category, name, d - 1) < 1) return "";
    // Rounding comes before the test for zero, so a time of 0.004 becomes 0 and reads as N/A.
    const float t = std::round(record->GetTime(category, name, d - 1) * 100.0f) / 100.0f;
    const std::string open = "<color='#" + LocalizedUILabel::ColorToHex(color.ToColor32()) + "'>";
    const std::string caption = MissionMenuText::Localized("bestTime");
    if (t > 0)
        return open + caption + ": " + ShortDecimal(t) + " " + MissionMenuText::Localized("secondsAbbrev") +
               "</color>";
    return open + caption + ": N/A</color>";
}

void RurozSceneEvent::Update() {
    for (const engine::Ref<RurozSelectToggle>& toggle : difficulty) {
        if (!toggle || !toggle->selected) continue;
        RurozDifficultyCard* card = CardOf(toggle);
        // Remembering the last difficulty handled means the text is rebuilt on a change and not
        // every frame; the initial -1 lets the first selected card through.
        if (!card || card->difficulty == difficultySetTo) continue;
        difficultySetTo = card->difficulty;
        if (lblBestTime && mission)
            lblBestTime->text = BestTimeText(*mission, difficultySetTo, bestTimeColor);
    }
}

void RurozSceneEvent::OnClick() {
    if (!MissionMenuText::IsTap()) return;
    // The locks only show by hiding the cards' contents: a difficulty the player has not earned, picked
    // before the lock or by a misbuilt group, must not start all the same.
    if (ChosenIsLocked()) {
        engine::Log::Warning("launch refused: difficulty " + std::to_string(ChosenDifficulty()) + " of " +
                             (mission ? mission->gameObject()->name() : sceneName) + " is locked");
        return;
    }
    engine::Object* panel = gameObject()->parent();
    RurozTab::lastPanel = panel ? panel->name() : "";
    // Without a UAV toggle the option goes out as nullopt, which the launch can tell from the
    // false of an unchecked one.
    MissionLaunch::Launch(mission.get(), ChosenDifficulty(),
                          useUAV ? std::optional<bool>(useUAV->selected) : std::nullopt, sceneName);
}
