// The end of a mission: results, stars, silver and experience, and what of them is stored.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "ai/EnemyCharacter.h"
#include "campaign/AchievementManager.h"
#include "campaign/AfterActionReport.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "combat/TeamInfo.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/LevelManager.h"
#include "platform_sdk/GameService.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"
#include "shell/SaveGame.h"
#include "shell/ZiruvOrava.h"

using engine::Log;
using engine::Mathf;

namespace {

// Built once, on the first call, and shared from then on. The keys must match the ids that gameWon
// pieces together from prefixes and suffixes, since raiseTag looks descriptions up by the full id.
const std::map<std::string, std::string>& tagDescriptions() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t{
            {"missionend", "any mission ends"},
            {"timelevel",
             "time taken stat at end of level, in X seconds - note this is NOT real time, but the in-game "
             "timer"},
            {"completesmission", "player completes any mission"},
            {"completesescape", "player completes an escape plan mission"},
            {"completesbomb", "player completes a bomb defusal mission"},
            {"completesterrorist", "player completes a terrorist hunt mission"},
            {"completesbonusafghanistan", "completes any of the bonus expansion missions for Afghanistan"},
            {"completesbonusturkey", "completes any of the bonus expansion missions for Turkey"},
            {"completessouthafricaescape", "completes any South African escape level"},
            {"completessouthafricabomb", "completes any South African bomb level"},
            {"completessouthafricaterrorist", "completes any South African terrorist level"},
            {"earnstar", "player earns any star"},
            {"earncoins", "parameter is amount of coins earned at end of level"},
            {"completemaparea", "player completes all missions in a city"},
            {"completesouthafrica", "completes all levels in South Africa (all expansions)"},
        };
        // Adds timeescape, timebomb and timeterrorist; the endings are the same three strings that
        // modeSuffix returns.
        for (const char* mode : {"escape", "bomb", "terrorist"})
            t[std::string("time") + mode] =
                std::string("time taken stat at end of ") + mode +
                " level, in X seconds - note this is NOT real time, but the in -game "
                "timer";
        const std::pair<const char*, const char*> bonusModes[] = {
            {"escape", "escape mission"}, {"bomb", "bomb mission"}, {"terrorist", "terrorist hunt mission"}};
        // Two places times three modes give six entries, such as completesbonusturkeybomb. gameWon
        // reaches them by appending the mode to the plain bonus id.
        for (const char* place : {"afghanistan", "turkey"})
            for (const auto& [mode, what] : bonusModes)
                t[std::string("completesbonus") + place + mode] =
                    std::string("completes the ") + what + " on the bonus expansion level for " +
                    (std::string(place) == "turkey" ? "Turkey" : "Afghanistan");
        for (const char* level : {"novice", "normal", "advanced", "elite", "insane"}) {
            // The article follows the sound of the level's name: "a novice mission" but "an elite
            // mission".
            const std::string article = std::string(level) == "advanced" || std::string(level) == "elite" ||
                                                std::string(level) == "insane"
                                            ? "an "
                                            : "a ";
            t[std::string("completes") + level] = "player completes " + article + level + " mission";
            t[std::string("time") + level] =
                std::string("time taken stat at end of ") + level +
                " level, in X seconds - note this is NOT real time, but the in-game "
                "timer";
        }
        const char* counts[] = {"one star", "two stars", "three stars", "four stars", "five stars"};
        const char* names[] = {"earnedonestar", "earnedtwostars", "earnedthreestars", "earnedfourstars",
                               "earnedfivestars"};
        // Both arrays are read with the same index, so their order has to stay in step: index 2
        // pairs earnedthreestars with "three stars".
        for (int i = 0; i < 5; ++i) t[names[i]] = std::string("player earns ") + counts[i] + " on a mission";
        for (const char* place :
             {"Afghanistan", "Turkey", "China", "Germany", "Mexico", "Russia", "Colombia"}) {
            std::string id = place;
            // "China" becomes the id completechina while the description keeps the capital. The
            // lambda takes unsigned char because std::tolower is undefined for negative char
            // values. South Africa has its own entry above, as its id drops the space that its
            // description keeps.
            std::transform(id.begin(), id.end(), id.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            t["complete" + id] = std::string("player completes all missions in ") + place;
        }
        return t;
    }();
    return table;
}

// Sends a tag at once, in the platform's event form.
void raiseTag(const std::string& name, std::optional<float> value = std::nullopt) {
    // An id without an entry is still sent, with an empty description. For missionend the finished
    // tag reads {hublane:event.missionend:any mission ends}.
    auto it = tagDescriptions().find(name);
    const std::string tag =
        "{hublane:event." + name + ":" + (it != tagDescriptions().end() ? it->second : "") + "}";
    // Tests whether a value was passed, not whether it is nonzero, so a time or silver amount of 0
    // still goes out as a parameter.
    if (value)
        Hublane::Event(tag, *value);
    else
        Hublane::Event(tag);
}

// Counts the set flags among the first upTo entries. A shorter vector is simply read to its end,
// and flags beyond upTo are ignored, so callers can pass the number of enemies as the limit.
int32_t countTrue(const std::vector<bool>& flags, size_t upTo) {
    int32_t n = 0;
    for (size_t i = 0; i < std::min(flags.size(), upTo); ++i) n += flags[i] ? 1 : 0;
    return n;
}

// Turns an equipped item into the plain name shown in the report: "conLockpick(Clone)" becomes
// "conLockpick". An item without a game object falls back to its equipment id, and an empty slot
// gives an empty string.
std::string consumableName(const engine::Ref<EquipmentPiece>& item) {
    if (!item) return "";
    std::string name = item->gameObject() ? item->gameObject()->name() : item->equipmentId;
    const std::string clone = "(Clone)";
    // Repeats until no marker is left, because a copy of a copy carries it more than once.
    for (size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
    if (name == "conGenericFragGrenadeQZ") name = "conGenericFragGrenade";
    return name;
}

// The stored record of squad slot i, when the selected squad has one.
CharacterInfo* teamMember(size_t i) {
    // The returned pointer owns nothing. The local shared_ptr ends with this call, so the record
    // has to be kept alive by the squad's other owners while the caller uses it. The slot itself
    // may also hold null, which callers check for.
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    if (!team || i >= team->teamMembers.size()) return nullptr;
    return team->teamMembers[i].get();
}

RurozData* campaign() {
    return RurozData::Instance();
}

// Removes one piece per step; a count of zero or less removes nothing. Saving is left to the
// caller, so several kinds of item can be taken before one Save.
void takeFromInventory(RurozSaveDataInventory& inventory, const std::string& item, int32_t count) {
    for (int32_t n = 0; n < count; ++n) inventory.Remove(item);
}

// Extraction is asked before bomb defusal, and whatever is neither counts as terrorist. The result
// becomes the end of tag ids, so changing a string here means changing the keys in tagDescriptions
// as well.
const char* modeSuffix() {
    if (GameManager::doingExtraction()) return "escape";
    if (GameManager::doingBombDefusal()) return "bomb";
    return "terrorist";
}

}  // namespace

// Rates the mission from 1 to 4 stars: a base from the time taken, minus a penalty for wounds and
// losses, plus up to 0.6 for an unharmed squad. Bomb defusal and extraction skip the time test and
// start from the top base of 4.2.
int32_t GameManager::starsReceived() const {
    const float T = gameRecording ? gameRecording->VirtualPlaybackTime() : 0.0f;
    float base = 4.2f;
    if (!doingBombDefusal() && !doingExtraction()) {
        std::optional<float> optimal = levelManager ? levelManager->optimalTimeFor(difficulty) : std::nullopt;
        // Without an optimal time the limit becomes 10000, so nearly any duration earns the top
        // base. With an optimal time of 100, the limits below are 100, 181 (200 - 21 + 2) and
        // about 244.3 (250 - 11.655 + 6).
        const float t = optimal.value_or(10000.0f);
        if (T < t)
            base = 4.2f;
        else if (T < 2 * t - 0.0021f * t * t + 2)
            base = 3.2f;
        else if (T < 2.5f * t - 0.0011655f * t * t + 6)
            base = 2.2f;
        else
            base = 1.0f;
    }
    float penalty = 0;
    bool everyoneAlive = true;
    for (const engine::Ref<PlayerCharacter>& ref : playerCharacters) {
        const PlayerCharacter* pc = ref.get();
        if (!pc) continue;
        if (pc->isAlive()) {
            // A soldier without maximum health has no wound to measure.
            float p = pc->life.maxHealth > 0
                          ? float(pc->life.maxHealth - pc->life.health) / float(pc->life.maxHealth)
                          : 0.0f;
            // Wounds weigh a little less once the slow time has already lowered the base. At base
            // 3.2, a soldier with half his health adds 0.5 * 0.9 = 0.45 to the penalty.
            if (base <= 2.5f)
                p *= 0.8f;
            else if (base <= 3.5f)
                p *= 0.9f;
            penalty += p;
        } else {
            everyoneAlive = false;
            // A fallen soldier costs more the better the base. At 4.2 one loss gives 0.45 * 2.25 =
            // 1.0125, so with the others unhurt the rating is 3.1875 and rounds to 3 stars.
            penalty += base > 3.5f ? 2.25f : base > 2.5f ? 1.9f : 1.5f;
        }
    }
    const float loss = 0.45f * penalty;
    float rating = base - loss;
    // The two bonuses add up: 0.3 when nobody fell, and 0.3 more when nobody is wounded either.
    // The exact comparison with zero works because unhurt soldiers each add exactly 0 to the
    // penalty.
    if (everyoneAlive) rating += 0.3f;
    if (everyoneAlive && loss == 0.0f) rating += 0.3f;
    // The best case, 4.2 + 0.6 = 4.8, would round to 5 and is held at 4 here; the lower bound
    // keeps a disastrous win at one star.
    if (rating > 4) return 4;
    if (rating < 1) return 1;
    return Mathf::RoundToInt(rating);
}

// The part shared by victory and defeat. It fills the after-action report that gameWon and
// gameLost read afterwards, so both call it before working out rewards. It adds to lifetime totals
// and uses up inventory, so a second call for the same mission would count everything twice.
void GameManager::gameOverGeneral() {
    using AAR = AfterActionReport;
    raiseTag("missionend");
    // Taken before gameWon stores a new rating, so the report keeps the total from before this
    // mission.
    AAR::eStarsBefore = PlayerValues::totalStars;
    // instantReplayDone checks this flag and leaves early, so a replay watched after the end
    // doesn't drop back into planning.
    missionOver = true;
    state = GameState::GameOver;
    // The end's popup (with its replay) and text come up.
    BattleView::Get().setPostActionPopupShown(true);
    engine::AudioController::StopMusic(1.0f);
    AAR::eTimeTaken = gameRecording ? gameRecording->VirtualPlaybackTime() : 0.0f;
    // The report's fields are static and outlive a mission. Clearing them keeps slots without a
    // soldier from showing the previous mission's numbers.
    AAR::eEnemiesKilled = AAR::eEnemiesAssisted = AAR::eDamageTaken = AAR::eSpecialActions = {};
    AAR::eSoldiersWounded = AAR::eSoldiersCritical = AAR::eSoldiersDead = 0;
    AAR::eConsumablesUsedSlot1 = AAR::eConsumablesUsedSlot2 = {};

    for (size_t i = 0; i < AAR::kSlots && i < playerCharacters.size(); ++i) {
        const PlayerCharacter* pc = playerCharacters[i].get();
        if (!pc) continue;
        const int32_t kills = countTrue(pc->enemyKills, enemyCharacters.size());
        const int32_t assists = countTrue(pc->enemyAssists, enemyCharacters.size());
        AAR::eEnemiesKilled[i] = kills;
        AAR::eEnemiesAssisted[i] = assists;
        AAR::eDamageTaken[i] = pc->life.totalDamageTaken;
        AAR::eSpecialActions[i] = pc->specialActionsPerformed;
        // A slot without a stored record still appears in the report; just its lifetime totals
        // have nowhere to go.
        if (CharacterInfo* member = teamMember(i)) {
            member->lifetimeAssists += assists;
            member->lifetimeKills += kills;
            member->lifetimeSpecialActions += pc->specialActionsPerformed;
            member->lifetimeDamageTaken += pc->life.totalDamageTaken;
        }
        // The order of the tests puts a soldier into at most one group: permadead first, then down
        // but not permadead, then alive and injured. gameWon relies on this when it adds the three
        // counts up.
        if (pc->isPermadead())
            ++AAR::eSoldiersDead;
        else if (!pc->isAlive())
            ++AAR::eSoldiersCritical;
        else if (pc->isInjured())
            ++AAR::eSoldiersWounded;
        AAR::eConsumablesUsedSlot1[i] = consumableName(pc->gear.backupOne);
        AAR::eConsumablesUsedSlot2[i] = consumableName(pc->gear.backupTwo);
    }

    if (RurozSaveDataInventory* inventory = campaign()->CreateInventoryObject()) {
        takeFromInventory(*inventory, "conLockpick", numLockpicksUsed);
        takeFromInventory(*inventory, "conZedezuCharge", numZedezuingChargesUsed);
        takeFromInventory(*inventory, "conDefibrillator", BattleView::Get().numDefibsUsed());
        // One save after all three kinds of item have been taken. The UAV is not among them;
        // takeUav removes it later with a save of its own.
        inventory->Save();
    }
    ZiruvOrava::SaveToDisk();
}

namespace {

// The experience of soldier `pc` before the mode factor: base, kills and assists (on a loss only of the
// dead), the difficulty's bonus (0 on a loss), special actions and extraction; then the Intelligence
// soldiers' bonus.
int32_t experienceOf(const GameManager& gm, const PlayerCharacter& pc, bool won, int32_t difficultyXp) {
    int32_t x = GameManager::xpGain;
    const size_t enemies = gm.enemyCharacters.size();
    for (size_t k = 0; k < enemies; ++k) {
        // On a victory each flagged enemy counts, even one whose character is gone. On a defeat
        // the enemy must still be present and dead.
        const bool counts = won || (gm.enemyCharacters[k] && gm.enemyCharacters[k]->isDead());
        if (!counts) continue;
        if (k < pc.enemyKills.size() && pc.enemyKills[k]) x += GameManager::xpPerKill;
        if (k < pc.enemyAssists.size() && pc.enemyAssists[k]) x += GameManager::xpPerAssist;
    }
    x += difficultyXp + GameManager::xpPerSpecial * pc.specialActionsPerformed;
    // Added before the Intelligence bonus, so these 50 points are multiplied as well.
    if (pc.isExtracted) x += 50;
    for (const engine::Ref<PlayerCharacter>& ref : gm.playerCharacters) {
        const PlayerCharacter* other = ref.get();
        // The bonus needs a living Intelligence soldier of level 10 or more with a stored record.
        // The soldier being rewarded is not left out, so he can raise his own experience.
        if (!other || !other->isIntelligence() || !other->record.myInfo || other->record.myInfo->level <= 9 ||
            !other->isAlive())
            continue;
        // A rating of 50 multiplies by 1.25 and a rating of 20 by 1.1. Several such soldiers
        // compound, with rounding after each: 400 points and two ratings of 50 give 500, then 625.
        x = Mathf::RoundToInt(float(x) *
                              (1.0f + float(other->record.myInfo->special.rating) * 0.25f / 50.0f));
    }
    return x;
}

// Gives every slot its experience (`award` turns the soldier's sum into what he gets) and marks the
// permadead dead in their records.
template <class Award>
void giveExperience(const GameManager& gm, bool won, int32_t difficultyXp, Award award) {
    using AAR = AfterActionReport;
    AAR::eXpGained = {};
    AAR::eLeveledUp = {};
    for (size_t i = 0; i < AAR::kSlots && i < gm.playerCharacters.size(); ++i) {
        const PlayerCharacter* pc = gm.playerCharacters[i].get();
        if (!pc) continue;
        CharacterInfo* member = teamMember(i);
        // A permadead soldier gets no experience, and his slot keeps the cleared value from above.
        // The award function is therefore never called for him.
        if (pc->isPermadead()) {
            Log::Info((pc->gameObject() ? pc->gameObject()->name() : std::string("soldier")) +
                      " became permadead");
            if (member) member->becomeDead();
            continue;
        }
        const int32_t amount = award(*pc, experienceOf(gm, *pc, won, difficultyXp));
        AAR::eXpGained[i] = amount;
        // The amount is reported even for a slot without a record, but only a stored record can
        // gain it and level up.
        if (member) AAR::eLeveledUp[i] = member->gainExperience(amount);
    }
}

// Mission expenses come off the reward but can't push it below zero: 100 silver with 130 of
// expenses pays 0, not -30.
int32_t clampedSilver(int32_t silver) {
    return std::max(0, silver - AfterActionReport::silverExpenses());
}

void takeUav(bool usedUav) {
    if (!usedUav) return;
    if (RurozSaveDataInventory* inventory = campaign()->CreateInventoryObject()) {
        inventory->Remove("conUAV");
        inventory->Save();
    }
}

}  // namespace

// Rewards a victory in a fixed order: the shared report first, then silver, stars and experience,
// then the stored rating and the achievements that depend on it. The mission object may be null,
// so each use of it is guarded.
void GameManager::gameWon() {
    using AAR = AfterActionReport;
    RurozSaveDataMissions* missions = campaign()->CreateMissionObject();
    const PlayerValues::LocationId location = PlayerValues::currLocationId();
    missionCompleteText = "MISSION COMPLETE";
    ++AAR::consecutiveWins;
    const PlayerCharacter* first = playerCharacters.empty() ? nullptr : playerCharacters.front().get();
    const std::string successLine = (first ? first->look.voiceType : std::string()) + "MissionSuccess";
    // A tutorial ends here with just its sound and music: no report, rewards or stored result. The
    // win streak above has already been raised.
    if (TutorialRunning()) {
        engine::AudioController::Play(successLine, 1.0f, 0.7f);
        engine::AudioController::PlayMusic("AfterActionReport");
        return;
    }

    gameOverGeneral();
    if (!doingExtraction()) engine::AudioController::Play(successLine, 1.0f, 0.7f);
    engine::AudioController::PlayMusic("AfterActionReport");
    AAR::eMissionSuccess = true;

    raiseTag("timelevel", AAR::eTimeTaken);
    raiseTag("completesmission");
    const std::string mode = modeSuffix();
    raiseTag("completes" + mode, std::nullopt);
    raiseTag("time" + mode, AAR::eTimeTaken);
    const std::string missionName =
        missions && missions->activeMissionName ? *missions->activeMissionName : "";
    // A 6 anywhere in the mission's name marks it as a bonus mission; this matters only for Kabul
    // and Turkey below.
    const bool bonusMission = missionName.find('6') != std::string::npos;
    if (location == PlayerValues::LocationId::Kabul && bonusMission) {
        raiseTag("completesbonusafghanistan");
        raiseTag("completesbonusafghanistan" + mode);
    } else if (location == PlayerValues::LocationId::Turkey && bonusMission) {
        raiseTag("completesbonusturkey");
        raiseTag("completesbonusturkey" + mode);
    } else if (location == PlayerValues::LocationId::SouthAfrica) {
        raiseTag("completessouthafrica" + mode);
    }

    int32_t difficultyXp = 0;
    // Outside 1 to 5 the silver keeps its earlier value and the difficulty adds no experience. The
    // check also protects the index into levelNames.
    if (difficulty >= 1 && difficulty <= 5) {
        if (levelManager) {
            silverGain = levelManager->silverFor(difficulty).value_or(silverGain);
            difficultyXp = levelManager->xpFor(difficulty).value_or(0);
        }
        static const char* const levelNames[] = {"novice", "normal", "advanced", "elite", "insane"};
        raiseTag(std::string("completes") + levelNames[difficulty - 1]);
        raiseTag(std::string("time") + levelNames[difficulty - 1], AAR::eTimeTaken);
    }
    // The factors apply one after another, and expenses come off last, unscaled. A bomb mission
    // worth 1000 gives 1200, three stars make it 1320, and expenses of 200 leave 1120.
    if (doingBombDefusal() || doingExtraction()) silverGain = Mathf::RoundToInt(float(silverGain) * 1.2f);

    AAR::eStarsRecieved = starsReceived();
    // One tag for each star, so three stars send it three times; the matching tag from starTags is
    // sent once.
    for (int32_t s = 0; s < AAR::eStarsRecieved; ++s) raiseTag("earnstar");
    float damage = 0;
    for (int32_t d : AAR::eDamageTaken) damage += float(d);
    static const float starFactor[] = {1.0f, 1.0f, 1.0f, 1.1f, 1.2f, 1.2f};
    static const char* const starTags[] = {
        "", "earnedonestar", "earnedtwostars", "earnedthreestars", "earnedfourstars", "earnedfivestars"};
    // Keeps the index inside both tables; entry 0 only pads them so that the star count can serve
    // as the index.
    const int32_t stars = std::clamp(AAR::eStarsRecieved, 1, 5);
    silverGain = Mathf::RoundToInt(float(silverGain) * starFactor[stars]);
    raiseTag(starTags[stars]);
    silverGain = clampedSilver(silverGain);
    raiseTag("earncoins", float(silverGain));

    // dbnoMode doubles the sum, and a soldier who is down gets half of the result: 300 becomes
    // 600, then 300. The permadead never get this far, so the half share goes to those who are
    // down but not lost.
    giveExperience(*this, true, difficultyXp, [](const PlayerCharacter& pc, int32_t x) {
        const int32_t a = dbnoMode ? Mathf::RoundToInt(float(x) * 2.0f) : x;
        return pc.isAlive() ? a : Mathf::RoundToInt(float(a) * 0.5f);
    });

    // Recorded before the cheat bonus is added, so the report shows what the mission itself
    // earned.
    AAR::eSilverGained = silverGain;
    if (Hublane::CheatMode()) silverGain += 90000;
    PlayerValues::addSilver(silverGain);

    // Must be taken before SetRating stores this result, or the comparison further down could not
    // tell that this mission completed the area.
    const AchievementManager::GameProgress before = AchievementManager::getGameProgress();
    // A battle that is no catalogue mission (a custom level) has no active mission and stores no result.
    if (missions && !missionName.empty()) {
        missions->SetRating(missions->activeMissionCategory.value_or(""), missionName,
                            missions->activeMissionDifficulty, AAR::eStarsRecieved, AAR::eTimeTaken, damage);
        missions->Save();
    }
    AAR::eTotalDamageTaken = damage;
    AchievementManager::boss(AAR::eTimeTaken);
    int32_t kills = 0;
    for (int32_t k : AAR::eEnemiesKilled) kills += k;
    // A soldier lost for good spoils a perfect mission too.
    if (AAR::eSoldiersWounded + AAR::eSoldiersCritical + AAR::eSoldiersDead == 0)
        AchievementManager::perfectMission(kills);
    // Calls the achievement once for each living soldier at a quarter of his health or less, when
    // exactly three others are down. With a maximum of 100, a health of 25 still qualifies.
    if (AAR::eSoldiersCritical == 3)
        for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
            if (pc && pc->isAlive() && float(pc->life.health) <= 0.25f * float(pc->life.maxHealth))
                AchievementManager::barelyMadeIt();
    auto whole = [](int32_t n) { return std::to_string(n); };
    Hublane::SendTypedEvent(
        {"Mission Complete",
         {{"Mission", (missions ? missions->activeMissionCategory.value_or("") : "") + missionName},
          {"Difficulty", whole(missions ? missions->activeMissionDifficulty : difficulty)},
          {"Time Taken", engine::Numbers::Format(AAR::eTimeTaken)},
          {"Success", "Win"},
          {"Soldiers Killed", whole(AAR::eSoldiersCritical)},
          {"Soldiers Wounded", whole(AAR::eSoldiersWounded)},
          {"Defibrillators Used", whole(BattleView::Get().numDefibsUsed())},
          {"Zedezu Charges Used", whole(numZedezuingChargesUsed)},
          {"Used UAV?", usedUAV ? "Yes" : "No"},
          {"Enemies Killed", whole(kills)}}});
    const AchievementManager::GameProgress after = AchievementManager::getGameProgress();
    // Fires only on the change from incomplete to complete, so winning again in a finished area
    // raises no tag.
    if (!before.GetLocationProgress(PlayerValues::currentMissionLocation).allComplete() &&
        after.GetLocationProgress(PlayerValues::currentMissionLocation).allComplete()) {
        raiseTag("completemaparea", float(int32_t(location)));
        // The location's number is the index, so the order here is tied to the values of
        // LocationId; entry 0 is a filler that the range check below skips.
        static const char* const locationTags[] = {"",
                                                   "completeafghanistan",
                                                   "completeturkey",
                                                   "completechina",
                                                   "completegermany",
                                                   "completemexico",
                                                   "completerussia",
                                                   "completecolombia",
                                                   "completesouthafrica"};
        const int32_t id = int32_t(location);
        if (id >= 1 && id <= 8) raiseTag(locationTags[id]);
    }
    takeUav(usedUAV);
    GameService::ReportScore("grp.vykkills", ZiruvOrava::GetInt("Achievement_EnemiesKilled", 0));
    AchievementManager::missionCompleted();
    // Comes last, after silver, experience, rating and achievements have been updated.
    SaveGame::SaveToSettingsStore();
}

// A defeat pays for what was achieved: silver by the share of enemies killed, and a fifth of the
// usual experience. No stars are rated and no mission result is stored.
void GameManager::gameLost() {
    using AAR = AfterActionReport;
    missionCompleteText = "MISSION FAILURE";
    AAR::consecutiveWins = 0;
    // Has to run before the kills are summed below, because it clears and refills eEnemiesKilled.
    gameOverGeneral();
    engine::AudioController::PlayMusic("GameOver");
    AAR::eMissionSuccess = false;
    AAR::eSilverGained = 0;
    AAR::eStarsRecieved = 0;
    takeUav(usedUAV);

    int32_t kills = 0;
    for (int32_t k : AAR::eEnemiesKilled) kills += k;
    const size_t enemies = enemyCharacters.size();
    if (difficulty >= 1 && difficulty <= 5 && levelManager)
        silverGain = levelManager->silverFor(difficulty).value_or(silverGain);
    // Half the difficulty's silver, scaled by the share of enemies killed: 3 of 6 with 1000 silver
    // gives 0.5 * 1000 * 0.5 = 250 before expenses. A mission without enemies pays nothing, which
    // also avoids dividing by zero.
    const float share = enemies == 0 ? 0.0f : float(kills) / float(enemies);
    silverGain = enemies == 0 ? 0 : Mathf::RoundToInt(share * float(silverGain) * 0.5f);
    silverGain = clampedSilver(silverGain);
    AAR::eSilverGained = silverGain;
    if (silverGain > 0) raiseTag("earncoins", float(silverGain));
    PlayerValues::addSilver(silverGain);

    // Everyone but the permadead gets the same fifth, standing or down: 200 points become 40, or
    // 80 in dbnoMode. The 0 passed before it leaves out the difficulty bonus.
    giveExperience(*this, false, 0, [](const PlayerCharacter&, int32_t x) {
        return Mathf::RoundToInt((dbnoMode ? 2.0f : 1.0f) * (float(x) * 0.2f));
    });
    SaveGame::SaveToSettingsStore();
}
