#pragma once
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class PCTooltipObject;
class RurozSaveDataSquaddie;

// The six ratings a skill point buys.
enum class AttributeEnum { reactionTime = 0, accuracy = 1, speed = 2, health = 3, special = 4, evasion = 5 };

// The page on which a soldier of the viewed squad spends his skill points (kept pending until applied,
// then saved and flushed), with his lifetime record and the perks and special moves his class and level
// have unlocked.
class PCSoldierStatsPage : public PCMenu {
public:
    static constexpr int kRatings = 6;
    static constexpr int kPerkLevels[4] = {5, 10, 15, 25};

    int currentSoldier = -1;
    engine::Ref<engine::Object> theManZone;
    engine::Ref<engine::Label> manLabel, manLabel2, skillPointsRemaining;
    engine::Ref<engine::Label> lifetimeKills, lifetimeAssists, lifetimeDmgTaken, lifetimeSpecialActions;
    // Indexed by AttributeEnum.
    std::array<engine::Ref<engine::Label>, kRatings> ratingTexts;
    std::array<engine::Ref<engine::Sprite>, kRatings> storedBars, pendingBars;
    std::array<int, kRatings> pending{};
    engine::Ref<PCTooltipObject> specTooltipObj;
    int skillPointsVal = 0;
    engine::Ref<RurozSaveDataSquaddie> squaddie;
    std::array<engine::Ref<engine::Sprite>, 4> perkIcons;
    std::array<engine::Ref<PCTooltipObject>, 4> perkTooltips;
    std::array<engine::Ref<engine::Label>, 4> perkLvls;
    std::array<engine::Ref<engine::Sprite>, 2> tacticIcons;
    std::array<engine::Ref<PCTooltipObject>, 2> tacticTooltips;
    std::array<engine::Ref<engine::Label>, 2> tacticLvls;
    engine::Ref<engine::Sprite> applyButtonBackground;

    void activateMenu(int num) override;
    void initializeStats();
    void ReloadMan();
    void plusMinusButtons(AttributeEnum attribute, bool isPlus, bool dummy);
    void applyButton();
    // Whether points are pending: the spare points differ from the record's.
    bool applyButtonMatters() const;
    void cycleSquadMembers(bool forward);
    void backButton();
    std::string getSpecialName();
    std::string getSpecialDesc();
    void setPerkAndTacticInfo();

    // The stored rating of a record.
    static int Stored(const RurozSaveDataSquaddie& soldier, AttributeEnum attribute);
    static void Register();

protected:
    void Update() override;

private:
    RurozSaveDataSquaddie* FetchSoldier();
    void WriteCaptions();
};
