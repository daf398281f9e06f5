// The skill-point screen (points onto the six ratings, applied on leaving it) and the perk screen.
#include <algorithm>

#include "campaign/AfterActionReport.h"
#include "campaign/MenuLinks.h"
#include "campaign/PCTooltipObject.h"
#include "combat/CharacterInfo.h"
#include "combat/TeamInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform_sdk/Hublane.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/VykExtensions.h"

using engine::Vector3;
using Spec = CharacterInfo::EnumeratedSpec;

namespace {

// t is clamped, so a fraction of 1.3 draws a full bar instead of one running past its frame. Bar
// lengths start at 0.1 rather than 0, so the scale does not collapse to nothing.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

// Expects finished text, so callers look up the string table first.
std::string Upper(const std::string& text) {
    return engine::Numbers::ToUpperInvariant(text);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->text = text;
}

// Accepts null, as does Scale, so references can be passed on with get() even when the scene
// leaves them unset.
void Place(engine::Object* o, Vector3 p) {
    if (o) o->transform().setLocalPosition(p);
}

void Scale(engine::Object* o, Vector3 s) {
    if (o) o->transform().setLocalScale(s);
}

// The class rating's row name key, English name and description.
struct SpecialText {
    // rowKey is looked up in the string table, while name and desc are used as they stand.
    const char* rowKey;
    const char* name;
    const char* desc;
};
SpecialText SpecialOf(Spec spec) {
    switch (spec) {
        case Spec::Zedezuer:
            return {"explosives", "Explosives", "Increases distance to throw grenades and radius of effect."};
        case Spec::DirectAction:
            return {"intimidation", "Intimidation",
                    "Increases the time for enemies to acquire this soldier."};
        case Spec::FireteamLeader:
            return {"leadership", "Leadership",
                    "Cohesive stat boost to teammates in proximity to this soldier."};
        case Spec::Intelligence:
            return {"intuition", "Intuition",
                    "Gives 360 degree view of enemies within limited radius of this soldier."};
        case Spec::Medic:
            return {"firstAid", "First Aid", "Improves effectiveness of medpacks used."};
        case Spec::WeaponsSergeant:
            return {"proficiencyShort", "Proficiency", "Improves damage of shots fired."};
    }
    // Reached for a class value outside the six cases: the row still gets a valid key, and the
    // tooltip texts are empty.
    return {"leadership", "", ""};
}

// One perk's sprite name and string key. The same key with "Desc" appended finds the description,
// so a new perk needs both strings.
struct Perk {
    const char* icon;
    const char* key;
};
// By class (in the order of EnumeratedSpec) and perk level 5, 10, 15, 25, 30.
constexpr Perk kPerks[6][5] = {
    // FireteamLeader
    {{"QV_Icons_moralBoost", "closeKnit"},
     {"UI_Icon_suppressingFire", "assistingFire"},
     {"QV_Icons_hold", "intimidation"},
     {"QV_Icons_drawFire", "drawFirePro"},
     {"QV_Icons_moralBoost", "moraleBoost"}},
    // WeaponsSergeant
    {{"UI_ICON_suppressingFire", "suppressingDamage"},
     {"UI_ICON_cover_full", "stronghold"},
     {"UI_ICON_suppressingFire", "suppressionExpert"},
     {"UI_ICON_cover_half", "coverBuster"},
     {"QV_Icons_surprise", "surprise"}},
    // Zedezuer
    {{"QV_Icons_grenade", "fragPro"},
     {"QV_Icons_flashbang", "flasher"},
     {"QV_Icons_hold", "hardShelled"},
     {"UI_ICON_cover_full", "coverPro"},
     {"QV_Icons_catch", "catch"}},
    // Medic
    {{"QV_Icons_large_med", "medpackPlus"},
     {"QV_Icons_sniper", "innocuous"},
     {"QV_Icons_moralBoost", "survivor"},
     {"QV_Icons_stabilize", "stabilizePro"},
     {"QV_Icons_regeneration", "regeneration"}},
    // DirectAction
    {{"UI_Icon_suppressingFire", "underPressure"},
     {"QV_Icons_arrowNext", "killstreak"},
     {"UI_ICON_marksman", "dodgeThis"},
     {"QV_Icon_firstShot", "loneGunman"},
     {"QV_Icon_firstShot", "firstShot"}},
    // Intelligence
    {{"UI_ICON_marksman", "lookout"},
     {"QV_Icons_moralBoost", "xpBoost"},
     {"UI_ICON_marksman", "peripheralVision"},
     {"QV_Icons_sniper", "sneaky"},
     {"QV_Icons_ghost", "ghost"}},
};

// Indexed directly by stat index in AddStat, so the order must stay that of RatingOf and
// statsAddition.
const char* const kStatTags[AfterActionReport::kStatCount] = {
    "{hublane:event.skillpointreaction:player distributes a skill point to reaction}",
    "{hublane:event.skillpointaccuracy:player distributes a skill point to accuracy}",
    "{hublane:event.skillpointspeed:player distributes a skill point to speed}",
    "{hublane:event.skillpointhealth:player distributes a skill point to health}",
    "{hublane:event.skillpointspecialization:player distributes a skill point to specialization}",
    "{hublane:event.skillpointevasion:player distributes a skill point to evasion}",
};

// The record's rating of a stat index of the report (0 reaction, 1 accuracy, 2 speed, 3 health,
// 4 special, anything else evasion).
CharacterInfo::Attribute& RatingOf(CharacterInfo& record, int statIndex) {
    // The result is a reference into the record: AddStat raises the rating through it, so
    // returning a copy would lose the points.
    switch (statIndex) {
        case 0:
            return record.reaction;
        case 1:
            return record.accuracy;
        case 2:
            return record.speed;
        case 3:
            return record.health;
        case 4:
            return record.special;
        default:
            return record.evasion;
    }
}

}  // namespace

// Reads the stored rating without the pending points, which callers add themselves. A missing
// soldier counts as 0.
int AfterActionReport::GetRatingByStatIndex(int statIndex, int soldierId) const {
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    if (!team || soldierId < 0 || soldierId >= int(team->teamMembers.size()) ||
        !team->teamMembers[size_t(soldierId)])
        return 0;
    return RatingOf(*team->teamMembers[size_t(soldierId)], statIndex).rating;
}

std::string AfterActionReport::getSpecialName() const {
    CharacterInfo* man = OpenSoldier();
    return man ? SpecialOf(man->myOverridenClass()).name : "";
}

std::string AfterActionReport::getSpecialDesc() const {
    CharacterInfo* man = OpenSoldier();
    return man ? SpecialOf(man->myOverridenClass()).desc : "";
}

void AfterActionReport::SetBarOfOpenSoldier(float tickMaxX, engine::Object* tick, engine::Object* line,
                                            engine::Object* bar, engine::Object* green, float greenZ) {
    CharacterInfo* man = OpenSoldier();
    if (!man) return;
    const float f = man->percentageTowardsNextLevel();
    // The gain is capped at the progress within the present level, so after a level-up the green
    // part is never longer than the bar. The clamp needs f to be at least 0.
    const float g = std::clamp(man->percentageGainedFromExp(eXpGained[size_t(currentSoldierId)]), 0.f, f);
    const Vector3 tickAt(Lerp(-40, tickMaxX, f), 0.32f, -7.91f);
    Place(tick, tickAt);
    Scale(line, {2, Lerp(0.1f, 164, f), 1});
    Scale(bar, {Lerp(0.1f, 164, f), 16, 1});
    Place(green, {tickAt.x - 1, tickAt.y, greenZ});
    Scale(green, {Lerp(0.1f, 164, g), 16, 1});
    // A gain of a tenth of a level or less shows no green part.
    if (green) green->SetActive(g > 0.1f);
}

// Opens a working copy: points are moved between skillPointsLocal and statsAddition, and the
// record stays unchanged until SaveUpgradedStats. Without an open soldier nothing is touched.
void AfterActionReport::InitializeSkillPointScreen() {
    CharacterInfo* man = OpenSoldier();
    if (!man) return;
    // Clears the pending points before UpdateStatBars reads them, so none carry over from the
    // soldier shown before.
    statsAddition = {};
    // Row 4 is the class rating, whose meaning depends on the soldier's class, so its tooltip is
    // refilled for each soldier.
    if (PCTooltipObject* tooltip = sTooltips[4].get()) {
        tooltip->headerText = Upper(getSpecialName());
        tooltip->bodyText = getSpecialDesc();
    }
    MenuLinks::ShowPortrait(sMugFlat.get(), man->portrait);
    SetText(topLeftText, Upper(LocStrings::strings["upgradeSkillPoints"]));
    SetText(sManName, Upper(man->FullName()));
    SetText(sLevelUp, "");
    SetText(sClassAndLevel, ClassAndLevelText(*man, man->level));
    SetText(sCurrLevel, "LVL " + std::to_string(man->level));
    // Level 30 is treated as the last, so no next level is shown.
    SetText(sNextLevel, man->level >= 30 ? "" : "LVL " + std::to_string(man->level + 1));
    skillPointsLocal = man->skillPoints;
    SetBarOfOpenSoldier(120, sManTickMark.get(), sManSexyLine.get(), sXpBar.get(), sManGreenBlock.get(),
                        -4.4f);
    // From here on there is something to apply, and SaveUpgradedStats will act.
    screenFilled_ = true;
    UpdateStatBars();
    // Row order follows the stat indices; only the fifth key varies with the class.
    const char* rowKeys[kStatCount] = {
        "reaction", "accuracy", "speed", "health", SpecialOf(man->myOverridenClass()).rowKey, "evasion"};
    for (int s = 0; s < kStatCount; ++s)
        SetText(sSkillNames[size_t(s)], Upper(LocStrings::strings[rowKeys[s]]));
    if (cameFromMission) {
        const size_t slot = size_t(currentSoldierId);
        SetText(sKills, std::to_string(eEnemiesKilled[slot]));
        SetText(sAssists, std::to_string(eEnemiesAssisted[slot]));
        SetText(sDamageTaken, std::to_string(eDamageTaken[slot]));
        SetText(sSpecialActions, std::to_string(eSpecialActions[slot]));
    }
}

// Redraws every row from the stored rating plus pending points. For a rating of 60 with 5 pending,
// the row reads 65/100, the tick stands at x 80.25, the bar is 122.235 long and the green part,
// which covers the pending points alone, is 9.495 long.
void AfterActionReport::UpdateStatBars() {
    for (int s = 0; s < kStatCount; ++s) {
        const size_t i = size_t(s);
        const int pending = statsAddition[i];
        const int v = GetRatingByStatIndex(s, currentSoldierId) + pending;
        SetText(sSkillAmounts[i],
                std::string(VykExtensions::colLime) + std::to_string(v) + "/</color><color=gray>100</color>");
        const float c = v / 100.f;
        const Vector3 tick(Lerp(-40, 145, c), 0.32f, -7.91f);
        Place(sTickMarks[i].get(), tick);
        Scale(sSexyLines[i].get(), {2, Lerp(0.1f, 188, c), 1});
        Scale(sSkillBars[i].get(), {Lerp(0.1f, 188, c), 16, 1});
        Place(sGreenBlocks[i].get(), {tick.x - 1, tick.y, -4.6f});
        Scale(sGreenBlocks[i].get(), {Lerp(0.1f, 188, pending / 100.f), 16, 1});
        if (engine::Object* g = sGreenBlocks[i].get()) g->SetActive(pending > 0);
    }
    SetText(sSkillPointsRemaining, "+" + std::to_string(skillPointsLocal));
}

// Moves one point from the pool to the row, keeping their sum constant. The index comes from a
// button name, hence the range check.
void AfterActionReport::plusStat(int index) {
    if (index < 0 || index >= kStatCount) return;
    int& pending = statsAddition[size_t(index)];
    // The test is made before adding, so the total stops at 100: with a rating of 98, the first
    // two presses are taken and the third is refused.
    if (skillPointsLocal < 1 || pending > 99 || GetRatingByStatIndex(index, currentSoldierId) + pending > 99)
        return;
    --skillPointsLocal;
    ++pending;
    UpdateStatBars();
}

void AfterActionReport::minusStat(int index) {
    if (index < 0 || index >= kStatCount) return;
    int& pending = statsAddition[size_t(index)];
    // Only points placed on this visit can be taken back, so a rating never drops below its stored
    // value.
    if (pending == 0) return;
    ++skillPointsLocal;
    --pending;
    UpdateStatBars();
}

// Called once per rating with all its points together, so five points on one rating send its event
// once, not five times. statIndex must be 0 to 5, because the tag table is read without a check.
bool AfterActionReport::AddStat(int statIndex, int value) {
    CharacterInfo* man = OpenSoldier();
    if (!man) return false;
    Hublane::Event("{hublane:event.skillpointdistributed:player distributes a skill point anywhere}");
    CharacterInfo::Attribute& attribute = RatingOf(*man, statIndex);
    attribute.rating += value;
    if (attribute.rating == CharacterInfo::Attribute::maxRating)
        Hublane::Event(
            "{hublane:event.maxstat:player maxes out any stat category (reaction, health, speed) etc}");
    Hublane::Event(kStatTags[statIndex]);
    return true;
}

void AfterActionReport::SaveUpgradedStats() {
    CharacterInfo* man = OpenSoldier();
    // The flag protects the soldier's points. Start may leave currentSoldierId on a soldier with 3
    // points while skillPointsLocal is still 0; quitting from the team report would then write 0
    // over the 3.
    if (!man || !screenFilled_) return;
    for (int s = 0; s < kStatCount; ++s)
        if (statsAddition[size_t(s)] > 0) AddStat(s, statsAddition[size_t(s)]);
    // Writes what is left after spending, so unspent points stay with the soldier for a later
    // report.
    man->skillPoints = skillPointsLocal;
    statsAddition = {};
    // Makes a second call harmless, such as quitting from the perk screen after Continue has
    // already applied the points.
    screenFilled_ = false;
}

void AfterActionReport::InitializePerkViewScreen() {
    // Set before the soldier test, so Continue takes the perk branch even when no soldier is open.
    state = AarState::ViewingPerks;
    CharacterInfo* man = OpenSoldier();
    if (!man) return;
    MenuLinks::ShowPortrait(pMugFlat.get(), man->portrait);
    SetText(pManName, Upper(man->FullName()));
    SetText(pLevelUp, "");
    SetText(pClassAndLevel, ClassAndLevelText(*man, man->level));
    SetText(pCurrLevel, "LVL " + std::to_string(man->level));
    SetText(pNextLevel, man->level >= 30 ? "" : "LVL " + std::to_string(man->level + 1));
    SetText(topLeftText, Upper(LocStrings::strings["perks"]));
    SetBarOfOpenSoldier(122, pManTickMark.get(), pManSexyLine.get(), pXpBar.get(), pManGreenBlock.get(),
                        -4.4f);
    SetPerkIcon(man->level, *man);
    // Each value is one below a perk level, so a dot lights on reaching that level: a soldier at
    // level 15 shows three of the five.
    const int thresholds[5] = {4, 9, 14, 24, 29};
    for (size_t d = 0; d < pSexyDots.size(); ++d)
        if (engine::Object* dot = pSexyDots[d].get()) dot->SetActive(man->level > thresholds[d]);
}

// The line grows with level out of 30; level 15 gives a length of 455.55. A level without a perk
// updates the number and the line but leaves the icon, name and description as they were.
void AfterActionReport::SetPerkIcon(int level, const CharacterInfo& record) {
    SetText(perkLevel, std::to_string(level));
    Scale(pSexyLine.get(), {4, Lerp(0.1f, 911, level / 30.f), 1});
    const int levels[5] = {5, 10, 15, 25, 30};
    // The class value picks the table row, so the order of kPerks must follow the enumeration; the
    // clamp keeps the index inside the six rows.
    const int cls = std::clamp(int(record.myOverridenClass()), 0, 5);
    for (int p = 0; p < 5; ++p) {
        if (levels[p] != level) continue;
        const Perk& perk = kPerks[cls][p];
        if (engine::Sprite* icon = perkIcon.get()) icon->spriteName = perk.icon;
        SetText(perkName, Upper(LocStrings::strings[perk.key]));
        SetText(perkDesc, LocStrings::strings[std::string(perk.key) + "Desc"]);
    }
    // Comes after the sprite name is set, since the size is read from the sprite now shown.
    ResizePerkIcon();
}

// Fits the icon into 90 by 90 with its proportions kept, and never enlarges it. 180 by 120 becomes
// 90 by 60, 60 by 120 becomes 45 by 90, and 64 by 64 stays as it is.
void AfterActionReport::ResizePerkIcon() {
    engine::Sprite* icon = perkIcon.get();
    if (!icon) return;
    const engine::Vector2 size = icon->spritePixelSize();
    const float w = size.x, h = size.y;
    // Without a usable pixel size the old scale stays, which also keeps zero out of the divisions
    // below.
    if (w <= 0 || h <= 0) return;
    Vector3 scale(w, h, 1);
    if (w > 90 || h > 90) scale = w > h ? Vector3(90, 90 / (w / h), 1) : Vector3(90 / (h / w), 90, 1);
    icon->transform().setLocalScale(scale);
}
