/*
 * Answers the stat rows of a squad entry and handles choosing or buying it. Ratings come from the
 * four saved soldiers once the squad is created and from the entry's own default values before
 * that. Selecting a created squad writes its number to the SelectedSquad record and to
 * PlayerValues, then refreshes the entries concerned. An uncreated squad goes to recruitment
 * instead, which is also the last step of a successful purchase.
 */
#include "campaign/RurozListDataSquad.h"

#include "campaign/MenuLinks.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "campaign/StatText.h"
#include "engine/log/Log.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

namespace {

// Used both as attribute keys and as string table keys. The order must match cases 0 to 4 of
// GetStatValue, or a label would stand beside another rating's value.
const char* const kRatings[] = {"accuracy", "reaction", "health", "speed", "evasion"};

}  // namespace

bool RurozListDataSquad::SquadExists() const {
    // The cast gives null both for a missing record and for one of another type, so either counts
    // as a squad that does not exist.
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(
        RurozData::Instance()->GetSave("Squad" + std::to_string(squadIndex)));
    return squad && squad->isCreated;
}

float RurozListDataSquad::Average(int32_t defaultValue, int32_t RurozSaveDataSquaddie::*rating) const {
    if (!SquadExists()) return float(defaultValue);
    int32_t sum = 0;
    for (int k = 1; k <= 4; ++k) {
        RurozSaveDataSquaddie* soldier = RurozData::Instance()->GetSquaddie(squadIndex, k);
        if (!soldier) {
            engine::Log::Warning("squad " + std::to_string(squadIndex) + " has no soldier record " +
                                 std::to_string(k) + "; its rating counts as 0");
            continue;
        }
        sum += soldier->*rating;
    }
    // The divisor stays four even when a record is missing: three soldiers at 60 and one missing
    // give 180 * 0.25 = 45.
    return float(sum) * 0.25f;
}

float RurozListDataSquad::avgAccuracy() const {
    return Average(defaultAccuracy, &RurozSaveDataSquaddie::accuracy);
}
float RurozListDataSquad::avgReaction() const {
    return Average(defaultReaction, &RurozSaveDataSquaddie::reaction);
}
float RurozListDataSquad::avgHealth() const {
    return Average(defaultHealth, &RurozSaveDataSquaddie::health);
}
float RurozListDataSquad::avgSpeed() const {
    return Average(defaultSpeed, &RurozSaveDataSquaddie::speed);
}
float RurozListDataSquad::avgEvasion() const {
    return Average(defaultEvasion, &RurozSaveDataSquaddie::evasion);
}
float RurozListDataSquad::avgSpecial() const {
    return Average(defaultSpecial, &RurozSaveDataSquaddie::special);
}

std::string RurozListDataSquad::GetStatName(int aIndex) const {
    return aIndex >= 0 && aIndex < 5 ? LocStrings::strings[kRatings[aIndex]] : "Error";
}

std::string RurozListDataSquad::GetAttribute(int aIndex) const {
    return aIndex >= 0 && aIndex < 5 ? kRatings[aIndex] : "Error";
}

std::string RurozListDataSquad::GetStatDesc(int aIndex) const {
    // Undoes the division by 100 in GetStatValue, so the text shows rating points while the bar
    // gets a fraction. A row out of range gives the number 0.
    return StatText::Number(GetStatValue(aIndex, false) * 100.f);
}

// The fraction is not clamped: a rating of 50 gives 0.5, and one above 100 would give more than 1.
// Row 5 answers the special rating although GetStatCount stops at five rows and the label methods
// have no name for it.
float RurozListDataSquad::GetStatValue(int aIndex, bool) const {
    switch (aIndex) {
        case 0:
            return avgAccuracy() / 100.f;
        case 1:
            return avgReaction() / 100.f;
        case 2:
            return avgHealth() / 100.f;
        case 3:
            return avgSpeed() / 100.f;
        case 4:
            return avgEvasion() / 100.f;
        case 5:
            return avgSpecial() / 100.f;
        default:
            return 0.f;
    }
}

bool RurozListDataSquad::IsSelected() const {
    return SquadExists() && PlayerValues::CurrentlySelectedSquadIndex() == squadIndex;
}

void RurozListDataSquad::OnSelect() {
    RurozData* hub = RurozData::Instance();
    auto* selected = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("SelectedSquad"));
    if (SquadExists() && selected) {
        // Must be looked up before SquadIndex is overwritten on the next line, otherwise it would
        // find the newly selected entry and the old one would not be refreshed.
        RurozListDataItem* previous =
            hub->Get("Squads", "Squad" + std::to_string(selected->SquadIndex), false);
        selected->SquadIndex = squadIndex;
        PlayerValues::CurrentlySelectedSquadIndex(squadIndex);
        selected->RefreshLinks();
        // IsSelected reads PlayerValues, so the old entry is refreshed after the new number is set
        // there.
        if (previous) previous->RefreshLinks();
        MenuLinks::SlideTo("SquadPanel");
    } else {
        if (!selected)
            engine::Log::Warning("no record SelectedSquad; squad " + std::to_string(squadIndex) +
                                 " recruited instead");
        startSquadCreation();
    }
    RefreshLinks();
}

bool RurozListDataSquad::OnPurchase(int aColor, bool) {
    // A refused purchase returns here, before recruitment can start.
    if (!RurozListDataItem::OnPurchase(aColor, false)) return false;
    startSquadCreation();
    return true;
}

void RurozListDataSquad::startSquadCreation() {
    MenuLinks::StartSquadCreation(squadIndex);
}

void RurozListDataSquad::ReadFields(RurozListDataSquad& s, const engine::FieldReader& f) {
    RurozListDataItem::ReadFields(s, f);
    f.Read("squadIndex", s.squadIndex);
    f.Read("defaultGun", s.defaultGun);
    f.Read("defaultUniform", s.defaultUniform);
    f.Read("defaultVest", s.defaultVest);
    f.Read("defaultHelmet", s.defaultHelmet);
    f.Read("startingLevel", s.startingLevel);
    f.Read("defaultAccuracy", s.defaultAccuracy);
    f.Read("defaultReaction", s.defaultReaction);
    f.Read("defaultHealth", s.defaultHealth);
    f.Read("defaultSpeed", s.defaultSpeed);
    f.Read("defaultEvasion", s.defaultEvasion);
    f.Read("defaultSpecial", s.defaultSpecial);
}
