#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Label;
class Object;
class Panel;
class Sprite;
class Widget;
}  // namespace engine
class AARFunBar;
class PCTooltipObject;
class CharacterInfo;
class RurozListDataMission;

// The after-action report. Its static fields are the results of the mission just ended: filled once by
// the battle controller's mission end, kept process-wide until the next mission ends. As a component it
// is the report scene's controller: the animated team report, one skill-point screen per soldier with
// points to spend, the perk screen after a level-up to a perk level, and the way out (the next mission of
// the group, the menu, or a replay of the level).
class AfterActionReport : public engine::Component {
public:
    static constexpr size_t kSlots = 4;

    // --- The results (process-wide) ---
    static bool cameFromMission;
    static int32_t consecutiveWins;
    static bool eMissionSuccess;
    static int32_t eStarsBefore;
    static int32_t eStarsRecieved;
    static std::array<int32_t, kSlots> eXpGained;
    static std::array<int32_t, kSlots> workingExpGained;
    static std::array<bool, kSlots> eLeveledUp;
    // The award shown (a tester's bonus is not included).
    static int32_t eSilverGained;
    static std::array<int32_t, kSlots> eEnemiesKilled;
    static std::array<int32_t, kSlots> eEnemiesAssisted;
    static std::array<int32_t, kSlots> eDamageTaken;
    static float eTotalDamageTaken;
    static std::array<int32_t, kSlots> eSpecialActions;
    // Playing time of the mission in seconds of simulated time.
    static float eTimeTaken;
    static int32_t eSoldiersWounded;
    static int32_t eSoldiersCritical;
    static int32_t eSoldiersDead;
    static std::array<std::string, kSlots> eConsumablesUsedSlot1;
    static std::array<std::string, kSlots> eConsumablesUsedSlot2;

    // The catalogue price of the consumables the soldiers spent from their item slots this mission (the
    // names above); a name the catalogue lacks costs nothing.
    static int32_t silverExpenses();
    // The silver price of one "Consumables" entry; 0 for an empty or unknown name.
    static int32_t consumablePrice(const std::string& name);

    // Everything back to "no mission ended yet".
    static void Reset();

    // --- The scene's controller ---
    enum class AarState { ViewingTeamReport = 0, ViewingStatUpgrades = 1, ViewingPerks = 2 };
    static constexpr int kStatCount = 6;  // reaction, accuracy, speed, health, special, evasion

    AarState state = AarState::ViewingTeamReport;
    int currentSoldierId = -1;
    engine::Ref<RurozListDataMission> thisMission;
    int currDifficulty = 0;  // 0..4
    int totalStars = 0;
    std::vector<std::shared_ptr<CharacterInfo>> mans;
    int skillPointsLocal = 0;
    std::array<int, kStatCount> statsAddition{};
    bool waitingToPressMouse = true;
    bool mashedEsc = false;
    bool animatingTeamReport = false;
    bool posted = false, successfullyPosted = false, posting = false, eventFailed = false;

    // Screens, popups and captions.
    engine::Ref<engine::Object> teamReportScreen, statUpgradeScreen, perksViewScreen, funPopup;
    engine::Ref<engine::Object> messageBox;
    engine::Ref<engine::Label> facebookMessage;
    std::vector<engine::Ref<engine::Object>> fbButtons;        // element 0 is the OK button
    std::vector<engine::Ref<engine::Widget>> buttonColliders;  // the report's own buttons
    engine::Ref<engine::Label> tContinueText, topLeftText, gameModeText, factionText;
    engine::Ref<engine::Sprite> usaFlag;
    engine::Ref<engine::Object> shakey;

    // The team report, per soldier slot.
    std::array<engine::Ref<engine::Sprite>, kSlots> tMugFlats;
    std::array<engine::Ref<AARFunBar>, kSlots> tFunBars;
    std::array<engine::Ref<engine::Label>, kSlots> tManNames, tClassAndLevels, tCurrLevels, tNextLevels,
        tLevelUps, tDeadTexts, tConsumableCost;
    std::array<engine::Ref<engine::Sprite>, kSlots> tConsumableUsed1, tConsumableUsed2, tConsumableCostIcon;
    std::array<engine::Ref<engine::Object>, kSlots> tXpBars, tTickMarks, tGreenBlocks;
    std::array<engine::Ref<engine::Panel>, kSlots> funAlphas;  // each row's transparency
    // The team report, for the squad.
    std::array<engine::Ref<engine::Sprite>, 4> tStars;
    engine::Ref<engine::Label> tSuccessFail, tXpGained, tSilvEarned, tEnemiesKilled, tTimeTaken,
        tSoldiersWounded, tSoldiersCritical, tSoldiersDead, tSoldiersDeadLabel, tNoGunsUnlocked;
    engine::Ref<engine::Sprite> sXPIcon, sSilverIcon;

    // The skill-point screen.
    engine::Ref<engine::Sprite> sMugFlat;
    engine::Ref<engine::Label> sManName, sClassAndLevel, sCurrLevel, sNextLevel, sLevelUp,
        sSkillPointsRemaining, sKills, sAssists, sDamageTaken, sSpecialActions;
    engine::Ref<engine::Object> sXpBar, sManTickMark, sManSexyLine, sManGreenBlock;
    std::array<engine::Ref<engine::Label>, kStatCount> sSkillNames, sSkillAmounts;
    std::array<engine::Ref<engine::Object>, kStatCount> sSkillBars, sSexyLines, sTickMarks, sGreenBlocks;
    // The hover tooltip of each row's name; only the class rating's row is given a text.
    std::array<engine::Ref<PCTooltipObject>, kStatCount> sTooltips;

    // The perk screen.
    engine::Ref<engine::Sprite> pMugFlat, perkIcon;
    engine::Ref<engine::Label> pManName, pClassAndLevel, pCurrLevel, pNextLevel, pLevelUp, perkName, perkDesc,
        perkLevel;
    engine::Ref<engine::Object> pXpBar, pManTickMark, pManSexyLine, pManGreenBlock, pSexyLine;
    std::array<engine::Ref<engine::Object>, 5> pSexyDots;

    // The one entry of the report's buttons: each sends its object name.
    void ButtonPressed(const std::string& buttonId);
    // Whether leaving now starts the next mission of the group (the continue caption says so).
    bool ableToStartNextMission() const;
    bool NextSoldierUpgrade();
    bool LastSoldierUpgrade();
    bool NewPerkLevel(int slot) const;
    // The end of a share post: an error text, or empty for success (then the share reward is given).
    void messageDone(const std::string& error, const std::string& result = "");

    // The skill-point and perk screens, for currentSoldierId.
    void InitializeSkillPointScreen();
    void InitializePerkViewScreen();
    void plusStat(int index);
    void minusStat(int index);
    void UpdateStatBars();
    void SaveUpgradedStats();
    std::string getSpecialName() const;
    std::string getSpecialDesc() const;
    void SetPerkIcon(int level, const CharacterInfo& record);
    void ResizePerkIcon();
    int GetRatingByStatIndex(int statIndex, int soldierId) const;

    // The animated team report; the report starts it once on creation.
    engine::Coroutine InitTeamReportCo();

    // "<CLASS> <orange>/</color> LVL n": the class-and-level text of every screen.
    static std::string ClassAndLevelText(const CharacterInfo& record, int level);

protected:
    void Start() override;
    void Update() override;

private:
    CharacterInfo* OpenSoldier() const;
    void Continue();
    void LeaveReport();
    void GoToMenu();
    void SaveAndStore();
    void SetContinueCaption(const std::string& key);
    void SetFaction();
    void ShowScreen(AarState screen);
    void SetBarOfOpenSoldier(float tickMaxX, engine::Object* tick, engine::Object* line, engine::Object* bar,
                             engine::Object* green, float greenZ);
    bool AddStat(int statIndex, int value);
    void ShareButton(const std::string& id);
    void SetColliders(bool enabled);

    engine::Coroutine Shake(engine::Object* target, engine::Vector3 amount, float seconds);

    bool screenFilled_ = false;  // a skill-point screen has been filled and not yet applied
    std::array<engine::Vector3, 4> starScale_{};
};
