#pragma once
#include <string>

#include "campaign/RurozListDataItem.h"

class RurozSaveDataSquaddie;

// A squad the player can own (category "Squads", object name "Squad" + number). It is the template for
// recruiting that squad, shows the average ratings of its four soldiers once the squad exists, and
// selecting it makes the squad the active one, or starts recruiting it when it does not exist yet.
class RurozListDataSquad : public RurozListDataItem {
public:
    int32_t squadIndex = 0;
    std::string defaultGun;
    std::string defaultUniform;
    std::string defaultVest;
    std::string defaultHelmet;
    int32_t startingLevel = 1;
    int32_t defaultAccuracy = 50;
    int32_t defaultReaction = 50;
    int32_t defaultHealth = 50;
    int32_t defaultSpeed = 50;
    int32_t defaultEvasion = 50;
    int32_t defaultSpecial = 50;

    int GetStatCount() const override { return 5; }
    std::string GetStatName(int aIndex) const override;
    std::string GetAttribute(int aIndex) const override;
    std::string GetStatDesc(int aIndex) const override;
    float GetStatValue(int aIndex, bool rawValue) const override;
    using RurozListDataItem::OnPurchase;
    bool OnPurchase() { return OnPurchase(0, false); }
    // The base purchase, then the recruitment of this squad.
    bool OnPurchase(int aColor, bool fromLootDrop) override;
    void OnSelect() override;
    bool IsSelected() const override;

    float avgAccuracy() const;
    float avgReaction() const;
    float avgHealth() const;
    float avgSpeed() const;
    float avgEvasion() const;
    float avgSpecial() const;

    // Whether the squad's record exists and it has been recruited.
    bool SquadExists() const;
    void startSquadCreation();

    static void ReadFields(RurozListDataSquad& s, const engine::FieldReader& f);

private:
    // The average of one rating over the four soldiers, or the template's value while the squad does not
    // exist.
    float Average(int32_t defaultValue, int32_t RurozSaveDataSquaddie::*rating) const;
};
