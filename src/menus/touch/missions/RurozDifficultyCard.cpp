/*
 * Fills one difficulty card from a mission: it compares the player's total stars with the
 * mission's requirement, shows either the card or its lock, and colours the stars by the saved
 * rating. RurozMissionPanel::SetData calls SetData for each card it finds.
 */
#include "menus/touch/missions/RurozDifficultyCard.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/missions/RurozSelectToggle.h"
#include "shell/PlayerValues.h"

void RurozDifficultyCard::Register() {
    engine::ComponentRegistry::Register<RurozDifficultyCard>("RurozDifficultyCard");
}

bool RurozDifficultyCard::IsSelected() const {
    auto* toggle = gameObject()->GetComponent<RurozSelectToggle>();
    return toggle && toggle->selected;
}

// A null item fails the cast as well, so it is logged and clears data like an item of another
// type.
void RurozDifficultyCard::SetData(RurozListDataItem* aData) {
    auto* mission = dynamic_cast<RurozListDataMission*>(aData);
    data = mission;
    if (!mission) {
        engine::Log::Warning("difficulty card " + gameObject()->name() + ": the item is not a mission");
        return;
    }
    if (difficulty < 1 || difficulty > 5) {
        engine::Log::Warning("difficulty card " + gameObject()->name() + ": difficulty " +
                             std::to_string(difficulty) + " is not 1 to 5; very easy is shown");
        difficulty = 1;
    }
    // The range check above keeps this index within 0 to 4.
    const int need = mission->difficultyUnlocks[size_t(difficulty - 1)];
    engine::Object* lock = RurozHelper::GetChild(gameObject(), "DiffLock");
    // Having exactly the needed number of stars unlocks the card.
    locked_ = PlayerValues::totalStars < need;
    if (locked_) {
        // Everything is hidden first and the lock shown afterwards, because the lock is itself one
        // of these children.
        for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->SetActive(false);
        if (lock) lock->SetActive(true);
        if (auto* count = RurozHelper::GetComponent<engine::Label>(gameObject(), "NumStarsText"))
            count->text = std::to_string(need);
    } else if (lock) {
        lock->SetActive(false);
    }
    engine::Object* group = mission->gameObject()->parent();
    RurozSaveDataMissions* record = RurozData::Instance()->CreateMissionObject();
    // Ratings are stored by group name, mission name and a difficulty counted from 0. Without a
    // record or a parent group the rating is 0.
    rating =
        record && group ? record->GetRating(group->name(), mission->gameObject()->name(), difficulty - 1) : 0;
    // A rating of 2 turns the first two stars white and the rest grey.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            stars[i]->color =
                int(i) < rating ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
}
