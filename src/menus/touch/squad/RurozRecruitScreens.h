#pragma once
#include "engine/math/Color.h"

struct RurozMenuLayout;
namespace engine {
class Object;
}

// The recruitment wizard's pages: the tabs "SquadCreationTab1" to "SquadCreationTab4" with the soldier
// panels "PortraitPanel1" to "PortraitPanel4", and "SquadConfirmationTab" with "ConfirmationPanel".
// Every widget name ends in the panel's recruit number (1..4), so a test or a script finds it by name.
class RurozRecruitScreens {
public:
    static void Build(RurozMenuLayout& layout);
    // The squad selection screen on its panel: figures "SquadSelectGuy1".., the buttons
    // "RecruitSquadButton", "BuySquadButton", "ActivateSquadButton" and the info labels.
    static void BuildSquadSelect(engine::Object* panel);
    // The light plate behind the names and class a recruit is given (their texts are tagged black).
    static const engine::Color kNamePlate;
};
