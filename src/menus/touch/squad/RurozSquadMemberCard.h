#pragma once
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"

class RurozSaveDataSquaddie;

// One soldier's summary card on the roster: name (a line per word), class, level, portrait and progress to
// the next level. Shows slot `index` of the squad selected now. The portrait is the head his figure wears,
// drawn on child "Face" of "Profile".
class RurozSquadMemberCard : public engine::Component, public IRefreshable {
public:
    int index = 1;
    std::string name;
    std::string soldierClass;
    float experience = 0.f;
    int portraitIndex = 0;

    void Refresh() override;
    // Progress to the next level, 0..1; 0 at level 30 and above.
    static float ExperienceOf(const RurozSaveDataSquaddie& record);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetText(const std::string& child, const std::string& text) const;
    // Puts the head of `portraitIndex` on the profile, unless it shows that head already.
    void ShowPortrait();
    int watchedSquad_ = -1;
    int shownPortrait_ = -1;
    bool started_ = false;
};
