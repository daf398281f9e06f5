#pragma once

#include "engine/core/Component.h"

// The stand-in of the recruitment wizard until the squad screens come: the panel the recruitment starts
// on offers to enlist the squad being recruited (or the first squad) as it stands in the catalogue, so
// that a new player reaches the missions. It marks the squad created and selected, saves, turns the
// header's navigation on and goes home to the main panel, with an empty back stack.
class RurozFirstRecruitment : public engine::Component {
public:
    // The squad a press enlists.
    static int SquadToRecruit();
    void Recruit();

protected:
    void Awake() override;
};
