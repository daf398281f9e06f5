// The animated team report: the outcome and figures, the stars popping in, the squad's experience and
// silver counting up, then each soldier's experience bar filling with a level-up effect per level passed.
#include <algorithm>
#include <cmath>

#include "campaign/AARFunBar.h"
#include "campaign/AfterActionReport.h"
#include "campaign/MenuLinks.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "combat/CharacterInfo.h"
#include "combat/Statistics.h"
#include "combat/TeamInfo.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "platform_sdk/Hublane.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/VykExtensions.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// The clamp on t keeps an out-of-range fraction from carrying a bar or tick mark past its end
// positions.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

std::string Upper(const std::string& key) {
    return engine::Numbers::ToUpperInvariant(LocStrings::strings[key]);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->text = text;
}

void SetShown(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

void Place(engine::Object* o, Vector3 position) {
    if (o) o->transform().setLocalPosition(position);
}

void Scale(engine::Object* o, Vector3 scale) {
    if (o) o->transform().setLocalScale(scale);
}

void SetAlpha(const engine::Ref<engine::Panel>& panel, float alpha) {
    if (engine::Panel* p = panel.get()) p->alpha = alpha;
}

// A missing panel reads as fully opaque, so a fade that starts from this value has nothing left to
// do.
float AlphaOf(const engine::Ref<engine::Panel>& panel) {
    engine::Panel* p = panel.get();
    return p ? p->alpha : 1;
}

// Statistics::barPoints returns its results through the two reference arguments. Only the level is
// wanted here, so the fraction is dropped.
int LevelOf(int totalExperience) {
    int level = 1;
    float fraction = 0;
    Statistics::barPoints(totalExperience, level, fraction);
    return level;
}

// At least two integer digits and one decimal.
std::string SecondsText(float seconds) {
    // For example, 7.5 seconds becomes "07.5 sec".
    return engine::Numbers::Format(seconds, "00.0") + " sec";
}

}  // namespace

// The level is a separate argument because the report shows funLevel, which climbs during the
// animation, while the record already holds the final level.
std::string AfterActionReport::ClassAndLevelText(const CharacterInfo& record, int level) {
    return engine::Numbers::ToUpperInvariant(record.mySpecializationString()) + " " +
           VykExtensions::colOrange + "/</color> LVL " + std::to_string(level);
}

// The target must not be null, since its position is read before the loop. After that only the Ref
// is used, because the object may be destroyed while the coroutine waits for a frame.
engine::Coroutine AfterActionReport::Shake(engine::Object* target, Vector3 amount, float seconds) {
    engine::Ref<engine::Object> ref = target;
    // Each offset is added to this stored position rather than to the current one, so the random
    // steps cannot add up to a drift.
    const Vector3 home = target->transform().localPosition();
    for (float t = 0; t < seconds; t += engine::Time::deltaTime()) {
        engine::Object* o = ref.get();
        if (!o) co_return;
        auto& r = engine::Random::Cosmetic();
        o->transform().setLocalPosition(home + Vector3(amount.x * r.Range(-1.f, 1.f),
                                                       amount.y * r.Range(-1.f, 1.f),
                                                       amount.z * r.Range(-1.f, 1.f)));
        co_await engine::NextFrame();
    }
    // Without this the object would stay at its last random offset.
    if (engine::Object* o = ref.get()) o->transform().setLocalPosition(home);
}

// First fills every row with the values from before the mission, then animates them towards the
// final ones. Two flags shorten the show: mashedEsc makes each step so large that a loop ends
// almost at once and drops the pauses, while a false waitingToPressMouse lets the star and bar
// loops run on without yielding a frame.
engine::Coroutine AfterActionReport::InitTeamReportCo() {
    // Set-up.
    animatingTeamReport = true;
    SetShown(sSilverIcon ? sSilverIcon->gameObject() : nullptr, false);
    SetShown(sXPIcon ? sXPIcon->gameObject() : nullptr, false);
    SetText(topLeftText, Upper("teamReport"));
    SetText(tSuccessFail, Upper(eMissionSuccess ? "success" : "failure"));
    int totalXpGained = 0, totalEnemiesKilled = 0;
    for (size_t k = 0; k < kSlots; ++k) {
        totalXpGained += eXpGained[k];
        totalEnemiesKilled += eEnemiesKilled[k];
    }
    SetText(tEnemiesKilled, std::to_string(totalEnemiesKilled));
    SetText(tTimeTaken, SecondsText(eTimeTaken));
    SetText(tSoldiersWounded, std::to_string(eSoldiersWounded));
    SetText(tSoldiersCritical, std::to_string(eSoldiersCritical));
    SetText(tNoGunsUnlocked, "");
    SetText(tSoldiersDead, "");
    SetText(tSoldiersDeadLabel, "");

    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    // Without a squad the list is empty, so no row is filled and the bar loop below finds no
    // soldier in any slot.
    mans = team ? team->teamMembers : std::vector<std::shared_ptr<CharacterInfo>>{};
    // Slot 0 is not dimmed. The others stay at half strength until the bar loop reaches them and
    // raises them to 1.
    for (size_t k = 1; k < kSlots; ++k) SetAlpha(funAlphas[k], 0.5f);
    // This copy is counted down to zero while the bars fill. eXpGained keeps the full gain, which
    // is still needed to find each bar's starting point.
    workingExpGained = eXpGained;

    std::array<int, kSlots> lifetime{};
    const size_t rows = std::min(kSlots, mans.size());
    for (size_t k = 0; k < rows; ++k) {
        CharacterInfo* man = mans[k].get();
        if (!man) continue;
        // The record's total already includes this mission's gain, so the starting total is found
        // by subtraction: a total of 1200 with a gain of 300 started at 900, and funLevel begins
        // at the level for 900.
        const int T = lifetime[k] = Statistics::totalExperience(man->level, man->experience);
        man->funLevel = LevelOf(T - workingExpGained[k]);
        MenuLinks::ShowPortrait(tMugFlats[k].get(), man->portrait);
        SetText(tManNames[k], engine::Numbers::ToUpperInvariant(man->FullName()));
        SetText(tClassAndLevels[k], ClassAndLevelText(*man, man->funLevel));
        SetText(tCurrLevels[k], "LVL " + std::to_string(man->funLevel));
        // The test uses the record's final level, so a soldier whose record stands at 30 gets no
        // next-level text even while funLevel is still below it.
        SetText(tNextLevels[k], man->level == 30 ? "" : "LVL " + std::to_string(man->funLevel + 1));
        SetText(tLevelUps[k], "");
        SetText(tDeadTexts[k], man->isDead ? "KIA" : "");
        int cost = 0;
        // Pairing each slot's item name with its icon lets one loop handle both and add up their
        // cost.
        const std::array<std::pair<const std::string*, engine::Ref<engine::Sprite>*>, 2> slots{
            std::pair{&eConsumablesUsedSlot1[k], &tConsumableUsed1[k]},
            std::pair{&eConsumablesUsedSlot2[k], &tConsumableUsed2[k]}};
        for (const auto& [name, icon] : slots) {
            engine::Sprite* sprite = icon->get();
            if (name->empty()) {
                SetShown(sprite ? sprite->gameObject() : nullptr, false);
                continue;
            }
            // A name with no catalogue entry adds nothing to the cost and leaves the sprite's
            // picture as it was.
            RurozListDataItem* entry = RurozData::Instance()->Get("Consumables", *name, false);
            if (sprite && entry) sprite->spriteName = entry->icon;
            SetShown(sprite ? sprite->gameObject() : nullptr, true);
            cost += entry ? entry->silverCost : 0;
        }
        engine::Object* costText = tConsumableCost[k] ? tConsumableCost[k]->gameObject() : nullptr;
        engine::Object* costIcon = tConsumableCostIcon[k] ? tConsumableCostIcon[k]->gameObject() : nullptr;
        // The cost text and its icon are hidden together when the items used cost nothing.
        SetShown(costText, cost >= 1);
        SetShown(costIcon, cost >= 1);
        if (cost >= 1) SetText(tConsumableCost[k], "-" + std::to_string(cost));
    }
    for (size_t k = 0; k < rows; ++k) {
        CharacterInfo* man = mans[k].get();
        if (!man) continue;
        const int before = lifetime[k] - workingExpGained[k];
        // Equal start and end values make the bar begin with no gain on it. The loop at the end
        // then moves only the second value.
        if (AARFunBar* bar = tFunBars[k].get()) bar->SetXpBar(before, before);
        // Tick, bar and block share this fraction so that they line up. At 0.5 the tick stands at
        // x = -204, the bar's x scale is 82.05 and the green block sits at x = -205.
        const float f = man->percentageTowardsNextLevel();
        const Vector3 tick(Lerp(-284, -124, f), 132, -61);
        Place(tTickMarks[k].get(), tick);
        Scale(tXpBars[k].get(), {Lerp(0.1f, 164, f), 16, 1});
        Place(tGreenBlocks[k].get(), {tick.x - 1, tick.y, -58});
        Scale(tGreenBlocks[k].get(), {0.1f, 16, 1});
        SetShown(tGreenBlocks[k].get(), false);
    }
    SetText(tXpGained, "");
    SetText(tSilvEarned, "");
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* star = tStars[size_t(i)].get();
        if (!star) continue;
        // With three stars received, the first three are white and the fourth grey. All four stay
        // hidden until the pop-in.
        star->color = i < eStarsRecieved ? engine::Color(1, 1, 1, 1) : engine::Color(0.45f, 0.45f, 0.45f, 1);
        SetShown(star->gameObject(), false);
    }
    // The resting scale is taken from the first star before any scaling starts, and it serves for
    // all of them.
    const Vector3 ogScale = tStars[0] ? tStars[0]->transform().localScale() : Vector3(1, 1, 1);
    const Vector3 hellaScale = ogScale * 3.f;
    waitingToPressMouse = true;

    // Stars.
    for (int i = 0; i < eStarsRecieved && i < 4; ++i) {
        // Stars are looked up again on each use, because one may be destroyed while the coroutine
        // is waiting.
        engine::Sprite* star = tStars[size_t(i)].get();
        SetShown(star ? star->gameObject() : nullptr, true);
        engine::AudioController::Play("Clang");
        float tim = 0;
        while (tim < 1) {
            // At 6.66 per second a star shrinks from triple to normal size in about 0.15 seconds.
            tim += mashedEsc ? 5555.f : engine::Time::deltaTime() * 6.66f;
            if ((star = tStars[size_t(i)].get()))
                star->transform().setLocalScale(
                    Vector3::Lerp(hellaScale, ogScale, std::clamp(tim, 0.f, 1.f)));
            if (waitingToPressMouse) co_await engine::NextFrame();
        }
        if (waitingToPressMouse && !mashedEsc) co_await engine::WaitForSeconds(0.4f);
    }
    waitingToPressMouse = false;
    // This brings up the grey stars too, which the pop-in loop passes over.
    for (const auto& s : tStars)
        if (engine::Sprite* star = s.get()) star->gameObject()->SetActive(true);

    // Experience, then silver.
    SetText(tXpGained, "+" + std::to_string(totalXpGained));
    SetText(tSilvEarned, "");
    SetShown(sXPIcon ? sXPIcon->gameObject() : nullptr, true);
    // The lambda is itself a coroutine and reaches `this` through its closure, so `count` must
    // outlive each call. Awaiting both calls here ensures that. A total of 3000 counts at 1000 per
    // second for about 3 seconds, and 10000 at 2500 per second for about 4.
    auto count = [this](engine::Ref<engine::Label>& label, int total, float escStep) -> engine::Coroutine {
        float f = 0;
        // A click can end the count part-way, so the caller writes the exact total afterwards.
        while (!engine::Input::GetMouseButtonDown(0)) {
            f += mashedEsc ? escStep : engine::Time::deltaTime() * (total > 5000 ? 2500.f : 1000.f);
            // The upper limit stops the last step from showing more than the total. Taking at
            // least 0 for it keeps the clamp's bounds in order when the total is negative.
            SetText(label, "+" + std::to_string(std::clamp(Mathf::RoundToInt(f), 0, std::max(total, 0))));
            if (f > total) break;
            co_await engine::NextFrame();
        }
    };
    co_await count(tXpGained, totalXpGained, 999999.f);
    engine::AudioController::Play("ChaChing");
    SetText(tXpGained, "+" + std::to_string(totalXpGained));
    if (!mashedEsc) co_await engine::WaitForSeconds(0.25f);
    SetShown(sSilverIcon ? sSilverIcon->gameObject() : nullptr, true);
    co_await count(tSilvEarned, eSilverGained, 66666.f);
    engine::AudioController::Play("ChaChing");
    if (!mashedEsc) co_await engine::WaitForSeconds(0.7f);
    SetText(tXpGained, "+" + std::to_string(totalXpGained));
    SetText(tSilvEarned, "+" + std::to_string(eSilverGained));
    // The star section cleared this flag. Setting it again makes the bars below yield once per
    // step, so that they visibly move.
    waitingToPressMouse = true;

    // Each soldier's bar.
    for (size_t i = 0; i < kSlots; ++i) {
        CharacterInfo* man = i < mans.size() ? mans[i].get() : nullptr;
        // An empty slot, a soldier without a gain and a dead soldier skip the bar, but their row
        // still brightens and takes its pause.
        if (man && workingExpGained[i] != 0 && !man->isDead) {
            const int T = lifetime[i];
            while (workingExpGained[i] > 0) {
                // The fade from 0.5 to 1 at 4 per second takes about an eighth of a second,
                // alongside the filling bar.
                SetAlpha(funAlphas[i],
                         Mathf::MoveTowards(AlphaOf(funAlphas[i]), 1,
                                            mashedEsc ? 6666.f : engine::Time::deltaTime() * 4));
                const int was = workingExpGained[i];
                int now = Mathf::RoundToInt(
                    Mathf::MoveTowards(float(was), 0, mashedEsc ? 7777.f : engine::Time::deltaTime() * 400));
                // On a very short frame the step can round away: 100 less 0.4 is 99.6, which
                // rounds back to 100. Forcing a step of one guarantees progress, so the loop ends.
                if (now == was) now = was - 1;
                workingExpGained[i] = now;
                AARFunBar* bar = tFunBars[i].get();
                // With a total of 1200, a gain of 300 and 100 still to count, the bar runs from
                // 900 to 1100. A true result is taken as one level passed.
                if (bar && bar->SetXpBar(T - eXpGained[i], T - workingExpGained[i])) {
                    ++man->funLevel;
                    SetText(tLevelUps[i], eLeveledUp[i] ? Upper("levelUp") : "");
                    if (engine::Label* l = tLevelUps[i].get()) l->transform().setLocalScale({8, 8, 8});
                    SetText(tClassAndLevels[i], ClassAndLevelText(*man, man->funLevel));
                    SetText(tCurrLevels[i], "LVL " + std::to_string(man->funLevel));
                    SetText(tNextLevels[i],
                            man->level == 30 ? "" : "LVL " + std::to_string(man->funLevel + 1));
                    // Skipping drops the sound, the shake and the pause, but the labels above and
                    // the events below are still handled. The pause outlasts the 0.3 second shake,
                    // so the next shake starts from the object's resting position.
                    if (!mashedEsc) {
                        engine::AudioController::Play("LevelUp");
                        if (engine::Object* s = shakey.get())
                            StartCoroutine(Shake(s, {0.06f, 0.06f, 0}, 0.3f));
                        co_await engine::WaitForSeconds(0.889f);
                    }
                    Hublane::Event("{hublane:event.levelup:soldier levels up}");
                    if (NewPerkLevel(int(i)))
                        Hublane::Event("{hublane:event.perkaquired:soldier acquires perk}");
                }
                // No frame is spent after the last point has been counted.
                if (workingExpGained[i] > 0 && waitingToPressMouse) co_await engine::NextFrame();
            }
        }
        // Sets full strength whether the fade was cut short or never ran.
        SetAlpha(funAlphas[i], 1);
        if (!mashedEsc) co_await engine::WaitForSeconds(0.35f);
    }
    animatingTeamReport = false;
    co_await engine::NextFrame();
}
