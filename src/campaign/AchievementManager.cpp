/*
 * Turns game events into achievement progress, patch unlocks and leaderboard scores. Most
 * operations update a counter or flag through ZiruvOrava, convert the count to a percentage with
 * Pct and hand it to reportAchievement, the one place here that calls GameService::ReportProgress.
 * Patches are granted beside that path, as a stored key or through HLHelper, so the duplicate
 * checks on reports do not affect them. The engine's SettingsStore holds the completion marks,
 * while curCheevosActive and curCheevos hold the ids completed since the list was last emptied.
 * getStars also starts the campaign scan in checkCompletedMissions, which awards whole-campaign
 * achievements and patches.
 */
#include "campaign/AchievementManager.h"

#include <algorithm>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/CharacterInfo.h"
#include "engine/core/ResetRegistry.h"
#include "engine/store/SettingsStore.h"
#include "mission/GameManager.h"
#include "planning/TutorialManager.h"
#include "platform_sdk/GameService.h"
#include "platform_sdk/HLHelper.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using Store = engine::SettingsStore;

namespace {

// n ÷ d as a percentage.
float Pct(int n, int d) {
    // Both operands become floats first, so 25 of 50 gives 50 rather than an integer division's 0.
    // The result is not capped: 75 of 50 gives 150. The divisor must not be zero; the callers here
    // pass fixed goals.
    return float(n) / float(d) * 100.f;
}

// A missing key counts as 0, so the first call stores and returns 1. The returned count already
// includes the current event, and callers compare it with their goals directly.
int Bump(const char* key, int by = 1) {
    const int count = ZiruvOrava::GetInt(key, 0) + by;
    ZiruvOrava::SetInt(key, count);
    return count;
}

void R(const std::string& id, float progress) {
    AchievementManager::reportAchievement(id, progress);
}

bool TutorialRuns() {
    return bool(TutorialManager::i);
}

// Each of the four squad flags is worth 25 percent, so three squads report 75 and the fourth
// completes the achievement. Only a stored value of exactly 1 counts.
void ReportCollection() {
    int made = 0;
    for (const char* key : {"Achievement_JTF2", "Achievement_SEALS", "Achievement_SF", "Achievement_Rangers"})
        made += ZiruvOrava::GetInt(key, 0) == 1 ? 1 : 0;
    R("collect", 25.f * made);
}

// The flag is stored before the count is taken, so the new squad is part of the report. Making the
// same squad again sets the same flag and adds nothing.
void MadeSquad(const char* key) {
    ZiruvOrava::SetInt(key, 1);
    ReportCollection();
}

// Registers a process-scope reset that restores the static members to their initial values. Stored
// counters and completion marks are not touched by it.
const engine::ResetRegistration kReset{"AchievementManager", engine::ResetScope::Process, [] {
                                           AchievementManager::curCheevosActive.fill("");
                                           AchievementManager::curCheevos = 0;
                                           AchievementManager::isAvailable = false;
                                       }};

}  // namespace

// --- The service ---

void AchievementManager::initialize() {
    curCheevosActive.fill("");
    isAvailable = GameService::IsAvailable();
    if (isAvailable) {
        GameService::Authenticate();
        isAvailable = false;
        GameService::ShowCompletionBanners(true);
        // This check sits inside the availability branch: a start without the service leaves
        // "UpdatedCheevos" unset, and the re-report waits for a start that has it.
        if (Store::GetInt("UpdatedCheevos", 0) != 1) updatedCheevos();
    }
    isAvailable = false;
}

void AchievementManager::updatedCheevos() {
    Store::SetInt("UpdatedCheevos", 1);
    for (const char* id : {"stars",
                           "starsmission",
                           "allstars",
                           "collect",
                           "aroundworld",
                           "areacleared",
                           "tactic",
                           "boom",
                           "travel",
                           "lock",
                           "three",
                           "four",
                           "five",
                           "six",
                           "thx",
                           "perfecto",
                           "nodamage",
                           "zedezu",
                           "madeit",
                           "rankup",
                           "intel",
                           "sarge",
                           "ftl",
                           "breacher",
                           "medic",
                           "directaction",
                           "explosions",
                           "stunning",
                           "kills1",
                           "kills2",
                           "kills3",
                           "kills4",
                           "kills5",
                           "kills6",
                           "missions1",
                           "missions2",
                           "missions3",
                           "zorp",
                           "boss",
                           "shotguns1",
                           "shotguns2",
                           "shotguns3",
                           "stars550",
                           "stars800",
                           "bombs1",
                           "bombs2",
                           "stars1400",
                           "stars1700",
                           "mediumTHComplete",
                           "mediumBDComplete",
                           "mediumEPComplete",
                           "unharmed15"})
        checkCheevo(id);
}

// An id is re-reported only if its "AUG_" mark is exactly 1. The report still goes through
// reportAchievement, so an id that already has its "AUG_X_" mark is not sent to the service again.
void AchievementManager::checkCheevo(const std::string& id) {
    if (Store::GetInt("AUG_" + id, 0) != 1) return;
    // These four ids are reported with a "g" appended, so "stars" goes out as "starsg", the id
    // completedAllFour reports. The mark itself is still read under the plain id.
    const bool gForm = id == "stars" || id == "allstars" || id == "nodamage" || id == "boss";
    // Any progress of 100 or more takes the completed path, and 101 does so.
    R(gForm ? id + "g" : id, 101);
}

// Empties only the in-memory list. Ids with a stored "AUG_X_" mark stay blocked in
// reportAchievement afterwards.
void AchievementManager::resetCurCheevos() {
    curCheevos = std::min(curCheevos, kActiveSlots);
    std::fill(curCheevosActive.begin(), curCheevosActive.begin() + curCheevos, "");
    curCheevos = 0;
}

// Answers whether a completion of this id is already on the list and, if not, records it as a side
// effect. Call it once per report: a second call with the same completed progress returns true.
bool AchievementManager::alreadyUnlocking(const std::string& id, float progress) {
    // curCheevos is a public member, so the search range is clamped to the array's bounds before
    // iterators are built from it.
    const int used = std::clamp(curCheevos, 0, kActiveSlots);
    const bool found = std::find(curCheevosActive.begin(), curCheevosActive.begin() + used, id) !=
                       curCheevosActive.begin() + used;
    // Partial progress is neither blocked nor recorded here, even for an id that is on the list.
    if (progress < 100) return false;
    if (found) return true;
    // When all 40 slots are taken the id is not recorded and the report goes ahead; the stored
    // mark in reportAchievement then has to stop repeats.
    if (curCheevos < kActiveSlots) curCheevosActive[size_t(curCheevos++)] = id;
    return false;
}

void AchievementManager::reportAchievement(const std::string& id, float progress) {
    // The tutorial test comes first so that a completion dropped during the tutorial does not
    // enter the list and block the real one later.
    if (TutorialRuns() || alreadyUnlocking(id, progress)) return;
    // The mark is read before the next step sets it; in the reverse order a completion would
    // suppress its own report. Once set, it also stops later partial progress for that id.
    if (Store::GetInt("AUG_X_" + id, 0) != 1) GameService::ReportProgress("grp." + id, progress);
    if (progress >= 100) Store::SetInt("AUG_X_" + id, 1);
}

// --- Battle ---

void AchievementManager::enemyKilled(int deathAction) {
    if (TutorialRuns()) return;
    // The total includes this kill, while the three weapon counters below are read before it is
    // added. Each case therefore adds 1 to its own counter, and the total is stored after the
    // switch.
    const int count = ZiruvOrava::GetInt("Achievement_EnemiesKilled", 0) + 1;
    const int f = ZiruvOrava::GetInt("Achievement_EnemiesKilledWithFrag", 0);
    const int s = ZiruvOrava::GetInt("Achievement_EnemiesKilledWithSniper", 0);
    const int g = ZiruvOrava::GetInt("Achievement_EnemiesKilledWithShotgun", 0);
    switch (deathAction) {
        case 0:  // bullet
            // Bullet kills have no counter of their own and are taken as the remainder: a total of
            // 600 with 40 grenade, 30 sniper and 30 shotgun kills leaves 500, which unlocks the
            // patch. Kills of the default case are part of this remainder too.
            if (count - f - s - g >= 500) HLHelper::SetExpansionPatchAvailable("SprayAndPrayPatch");
            break;
        case 1:  // grenade
            ZiruvOrava::SetInt("Achievement_EnemiesKilledWithFrag", f + 1);
            if (f + 1 >= 20) HLHelper::SetExpansionPatchAvailable("MasterExploderPatch");
            R("explosions", Pct(f + 1, 100));
            break;
        case 3:  // sniper
            ZiruvOrava::SetInt("Achievement_EnemiesKilledWithSniper", s + 1);
            break;
        case 5:  // shotgun
            ZiruvOrava::SetInt("Achievement_EnemiesKilledWithShotgun", g + 1);
            // The 200 test can sit inside the 100 test because any count reaching the higher goal
            // has passed the lower one.
            if (g + 1 >= 100) {
                ZiruvOrava::SetInt("DamagePatch", 1);
                if (g + 1 >= 200) HLHelper::SetExpansionPatchAvailable("UpClosePatch");
            }
            R("shotguns1", Pct(g + 1, 50));
            R("shotguns2", Pct(g + 1, 100));
            R("shotguns3", Pct(g + 1, 250));
            break;
        default:  // breach, defusal, slash: only the total
            break;
    }
    ZiruvOrava::SetInt("Achievement_EnemiesKilled", count);
    if (count >= 500) ZiruvOrava::SetInt("AccuracyPatch", 1);
    if (count >= 750) HLHelper::SetExpansionPatchAvailable("SharpshooterPatch");
    if (count >= 1000) HLHelper::SetExpansionPatchAvailable("ReaperPatch");
    // One total feeds all six goals: at 500 kills, "kills1" and "kills2" are complete, "kills3" is
    // at 50 percent and "kills4" at 10.
    R("kills6", Pct(count, 53594));
    R("kills5", Pct(count, 10000));
    R("kills4", Pct(count, 5000));
    R("kills3", Pct(count, 1000));
    R("kills2", Pct(count, 500));
    R("kills1", Pct(count, 100));
}

void AchievementManager::nightvaneEnemyKilled() {
    const int count = Bump("Achievement_NightvaneEnemiesKilled");
    R("qzenemy1", Pct(count, 50));
    R("qzenemy2", Pct(count, 100));
    R("qzenemy3", Pct(count, 150));
}

void AchievementManager::assisted() {
    R("thx", 100);
}

// A larger turn also satisfies the smaller goals: four kills give about 67 percent of "six", 80 of
// "five", 100 of "four" and 133 of "three".
void AchievementManager::enemiesKilledInTurn(int num) {
    R("six", Pct(num, 6));
    R("five", Pct(num, 5));
    R("four", Pct(num, 4));
    R("three", Pct(num, 3));
}

// Adds a whole batch at once, so one call can pass the goal of 100 without landing on it: 98 plus
// 5 reports 103.
void AchievementManager::enemiesStunned(int num) {
    const int total = ZiruvOrava::GetInt("Achievement_EnemiesStunned", 0) + num;
    R("stun", Pct(total, 100));
    R("stunning", Pct(total, 100));
    ZiruvOrava::SetInt("Achievement_EnemiesStunned", total);
}

void AchievementManager::bombDefused() {
    const int count = ZiruvOrava::GetInt("Achievement_BombsDefused", 0) + 1;
    R("bombs1", Pct(count, 100));
    R("bombs2", Pct(count, 250));
    R("bombs3", Pct(count, 250));
    ZiruvOrava::SetInt("Achievement_BombsDefused", count);
}

void AchievementManager::zedezuCharge(int kills) {
    if (kills > 1) R("zedezu", 100);
}

// Remembers which of four entry methods have ever been used and completes "lock" when all have
// been.
void AchievementManager::entryChosen(int method) {
    struct Entry {
        const char* tag;
        const char* key;
    };
    // The row's position is the method number, so reordering the rows would credit the wrong
    // method.
    static const Entry kEntries[] = {
        {"{hublane:event.breachesexplosive:player breaches with explosive}", "Achievement_ZedezuZedezu"},
        {"{hublane:event.breacheslockpick:player breaches with lockpick}", "Achievement_LockpickZedezu"},
        {"{hublane:event.breachesnormal:player breaches with normal door kick}", "Achievement_RegularZedezu"},
        {"{hublane:event.breachesshotgun:player breaches with shotgun}", "Achievement_ShotgunZedezu"},
    };
    // Other method numbers record nothing, yet the check of the four flags below still runs.
    if (method >= 0 && method < 4) {
        Hublane::Event(kEntries[method].tag);
        ZiruvOrava::SetInt(kEntries[method].key, 1);
    }
    // The first unused method ends the function, so no partial progress is reported for "lock".
    for (const Entry& e : kEntries)
        if (ZiruvOrava::GetInt(e.key, 0) != 1) return;
    R("lock", 100);
}

void AchievementManager::useTactic() {
    R("tactic", 100);
}

void AchievementManager::grenade() {
    R("boom", 100);
}

void AchievementManager::hitZorp() {
    R("zorp", 100);
}

void AchievementManager::soldierHealed() {
    if (Bump("Achievement_MedpackUsed") >= 30) HLHelper::SetExpansionPatchAvailable("CaregiverPatch");
}

// The class achievement needs level 30 and "rankup" level 15, so a level 15 medic reports 50
// percent for "medic" and 100 for "rankup".
void AchievementManager::levelUp(const CharacterInfo& dude) {
    struct ClassAward {
        bool (CharacterInfo::*test)() const;
        const char* patch;
        const char* id;
    };
    static const ClassAward kAwards[] = {
        {&CharacterInfo::isMedic, "MedicPatch", "medic"},
        {&CharacterInfo::isFireteamLeader, "FTLPatch", "ftl"},
        {&CharacterInfo::isDirectAction, "DirectActionPatch", "directaction"},
        {&CharacterInfo::isZedezuer, "ZedezuerPatch", "breacher"},
        {&CharacterInfo::isWeaponsSergeant, "WeaponsSergeantPatch", "sarge"},
        {&CharacterInfo::isIntelligence, "IntelligencePatch", "intel"},
    };
    // Table order decides when more than one test holds, because the loop stops at the first
    // match. A soldier matching no class still reaches the "rankup" report.
    for (const ClassAward& a : kAwards) {
        if (!(dude.*a.test)()) continue;
        if (dude.level >= 30) ZiruvOrava::SetInt(a.patch, 1);
        R(a.id, Pct(dude.level, 30));
        break;
    }
    R("rankup", Pct(dude.level, 15));
}

void AchievementManager::loadedNewLevel() {
    RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
    // Without a mission record or an active category this is an empty string, which matches no
    // place; the visits already stored are still counted and reported.
    const std::string c = missions ? missions->activeMissionCategory.value_or("") : "";
    int visited = 0;
    // Each place owns three categories, so "ZMissionsTurkeyBomb" marks Turkey as visited. The flag
    // is set before it is counted, so the current visit is included: two places report about 67
    // percent.
    for (const std::string place : {"China", "Kabul", "Turkey"}) {
        const std::string group = "ZMissions" + place;
        if (c == group || c == group + "Bomb" || c == group + "Extraction")
            ZiruvOrava::SetInt("Achievement_Visited" + place, 1);
        visited += ZiruvOrava::GetInt("Achievement_Visited" + place, 0) == 1 ? 1 : 0;
    }
    R("travel", Pct(visited, 3));
}

void AchievementManager::madeJTF2() {
    MadeSquad("Achievement_JTF2");
}
void AchievementManager::madeSEALS() {
    MadeSquad("Achievement_SEALS");
}
void AchievementManager::madeSF() {
    MadeSquad("Achievement_SF");
}
void AchievementManager::madeRangers() {
    MadeSquad("Achievement_Rangers");
}
void AchievementManager::madeQuennicksShard() {
    ZiruvOrava::SetInt("Achievement_QuennicksShard", 1);
    R("quennick", 100);
}
void AchievementManager::squadMade(int squad) {
    switch (squad) {
        case 1:
            madeSEALS();
            break;
        case 2:
            madeSF();
            break;
        case 3:
            madeRangers();
            break;
        case 4:
            madeJTF2();
            break;
        case 8:
            madeQuennicksShard();
            break;
        default:
            break;
    }
}

void AchievementManager::barelyMadeIt() {
    R("madeit", 100);
}

// The limit is inclusive: a time of exactly 5 still earns the achievement.
void AchievementManager::boss(float time) {
    if (time <= 5) R("bossg", 100);
}

void AchievementManager::perfectMission(int enemies) {
    R("nodamageg", 100);
    if (enemies > 9) R("perfecto", 100);
}

void AchievementManager::missionCompleted() {
    // The stored total is read and raised by one here, but written back only in the last step, so
    // the reports and the score use the same new count.
    const int count = PlayerValues::totalCompletedMissions() + 1;
    R("missions3", Pct(count, 1000));
    R("missions2", Pct(count, 500));
    R("missions1", Pct(count, 100));
    R("areacleared", 100);
    GameService::ReportScore("grp.vyklocations", count);
    PlayerValues::totalCompletedMissions(count);
}

// --- The mission results record ---

void AchievementManager::completedMissionOnNormalNoDamage() {
    // Progress and patch share the goal of 15: the third such mission reports 20 percent, and the
    // fifteenth completes the achievement and sets the patch key.
    const int count = Bump("MissionsCompletedNoDamage");
    R("unharmed15", Pct(count, 15));
    if (count >= 15) ZiruvOrava::SetInt("EvasionPatch", 1);
}

void AchievementManager::completedMissionOnAdvancedNoDamage() {
    if (Bump("MissionsCompletedNoDamageAdvanced") >= 15)
        HLHelper::SetExpansionPatchAvailable("SmoothOperatorPatch");
}

void AchievementManager::clearNightvaneLevel(int squadIndex) {
    const int count = Bump("Achievement_QZ_Cleared");
    R("qzlocation1", Pct(count, 5));
    R("qzlocation2", Pct(count, 20));
    R("qzlocation3", Pct(count, 40));
    R(squadIndex == 8 ? "p_clear" : "n_clear", 100);
    // Every mode other than 1 and 2 reports the "th" achievement.
    switch (GameManager::currGameMode) {
        case 1:
            R("bd_qz_clear", 100);
            break;
        case 2:
            R("ep_qz_clear", 100);
            break;
        default:
            R("th_qz_clear", 100);
            break;
    }
}

void AchievementManager::getStars(int totalStars) {
    R("stars550", Pct(totalStars, 550));
    R("stars800", Pct(totalStars, 800));
    R("stars1400", Pct(totalStars, 1400));
    R("stars1700", Pct(totalStars, 1700));
    GameService::ReportScore("grp.vykstars", totalStars);
    checkCompletedMissions();
}

void AchievementManager::completedAllFour() {
    R("starsg", 100);
}

void AchievementManager::completedAll() {
    R("aroundworld", 100);
}

// Scans the whole campaign on each call and awards whatever currently holds. Repeated calls set
// the same keys again, and reportAchievement filters out completions already marked.
void AchievementManager::checkCompletedMissions() {
    const GameProgress p = getGameProgress();
    if (p.Any4StarsAnyDifficulty()) completedAllFour();
    // One complete mission group in each of the three places is enough, and the groups may be of
    // different kinds.
    if (p.China.anyComplete() && p.Turkey.anyComplete() && p.Kabul.anyComplete()) {
        if (!ZiruvOrava::HasKey("CompletedAllMissions")) ZiruvOrava::SetInt("CompletedAllMissions", 1);
        completedAll();
    }
    // The whole-campaign patches look at these six locations. Mexico is not in the list, although
    // Any4StarsAnyDifficulty above does include it.
    const LocationProgress* main[] = {&p.Kabul, &p.Turkey, &p.China, &p.Germany, &p.Mansion, &p.Russia};
    using Group = MissionProgress LocationProgress::*;
    using Level = bool MissionProgress::*;
    // Takes a group and a difficulty flag as member pointers and asks whether that flag is set at
    // all six locations, so one location short is enough to refuse the award.
    auto all = [&main](Group group, Level level) {
        return std::all_of(std::begin(main), std::end(main),
                           [&](const LocationProgress* l) { return (l->*group).*level; });
    };
    // This order must match the three patch columns and the medium id list below, because they
    // share the index g.
    const Group groups[3] = {&LocationProgress::TerroristHunt, &LocationProgress::Bomb,
                             &LocationProgress::Extraction};
    const struct {
        Level level;
        const char* patches[3];
    } expansion[] = {
        {&MissionProgress::completeInsane, {"MuricaPatch", "RunAndGunPatch", "OverkillPatch"}},
        {&MissionProgress::completeElite, {"TankPatch", "SpeedsterPatch", "NinjaPatch"}},
        {&MissionProgress::completeAdvanced, {"SpecialistPatch", "MarksmanPatch", "DiehardPatch"}},
    };
    // Each level is tested by itself: a group complete at the elite index does not imply the
    // advanced one, as each flag comes from its own rating index.
    for (const auto& e : expansion)
        for (int g = 0; g < 3; ++g)
            if (all(groups[g], e.level)) HLHelper::SetExpansionPatchAvailable(e.patches[g]);
    const char* basePatches[3] = {"CriticalPatch", "SpeedPatch", "HealthPatch"};
    const char* mediumIds[3] = {"mediumTHComplete", "mediumBDComplete", "mediumEPComplete"};
    // The normal level sets base patch keys: with g at 1, Bomb complete everywhere sets
    // "SpeedPatch" and reports "mediumBDComplete".
    for (int g = 0; g < 3; ++g) {
        if (!all(groups[g], &MissionProgress::completeNormal)) continue;
        ZiruvOrava::SetInt(basePatches[g], 1);
        R(mediumIds[g], 100);
    }
}
