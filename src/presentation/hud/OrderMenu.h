#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class ChoicePanel;
class SoldierPortraitBar;
class GameManager;
class PlayerCharacter;
class Tactic;

// What the choice panel shows for the soldier it serves and what its choice buttons do: the move row
// (normal, half speed, hold), the class-order row (the class order and the level-30 final order) and the
// item row (the two item slots). Each press starts the order's planning tool through the battle
// controller. The panel's widgets and slides are ChoicePanel's; this fills them.
//
// Lives on the HUD's object beside ChoicePanel.
class OrderMenu : public engine::Component {
public:
    enum class MoveType { move = 0, halfspeed = 1, hold = 2 };

    // The soldier (0 to 3) the panel serves.
    int currentMan = 0;
    bool choosingThrowAndGoGrenade = false, choosingStabilizeMedkit = false, choosingCatchGrenade = false;
    // Each soldier's choice in this planning phase: move; class order (0 the class order, 1 the final one,
    // -1 none usable, -2 cooling down). His item choice is the battle's (Character::itemChoice).
    std::array<MoveType, 4> soldierCurrMoves{};
    std::array<int, 4> soldierCurrTactic{};

    engine::Ref<ChoicePanel> panel;
    // The portrait bar, whose order icons follow every refill.
    engine::Ref<SoldierPortraitBar> portraitBar;
    // The frame's object, told "updateCommandPanelText" after an order button.
    engine::Ref<engine::Object> hudObject;

    // New choices for a new planning phase.
    void resetCurrChoices();
    // The battle is in ChoosingForTactic or FocusedOnSoldier.
    bool ableToSelectTactic() const;
    // Refills the panel for soldier activeIndex (the sliders work on currentMan).
    void ToggleActiveTacticVariation(int activeIndex);
    void HandleItemSelection();
    void updateMoveSlideIcon();
    void updateTacSlideIcon();
    void updateInvSlideIcon();
    // Writes a button's tooltip (line feeds in the body become spaces).
    void SetTooltipStuff(engine::Object& button, const std::string& headerText, const std::string& bodyText);
    // Ends a pending grenade or medkit pick: both class-order buttons white and usable again.
    void giveUpOnChoosingGrenade();

    // The choice ids: "ChoiceButtonMove1..3", "ChoiceButtonTactic1/2", "ChoiceButtonInv1/2" and the three
    // sliders "ChoiceButtonMoveSlider", "ChoiceButtonTacticSlider", "ChoiceButtonInvSlider". Plays the
    // click where the press acts. False for any other id.
    bool ButtonPressed(const std::string& id);

    // The tooltip texts last written on a button object (none: empty).
    struct Tooltip {
        std::string header, body;
    };
    Tooltip tooltipOf(const std::string& buttonName) const;

private:
    PlayerCharacter* soldier(int index) const;
    // Soldier `index`'s item choice (-1 without him).
    int itemChoiceOf(int index) const;
    void cancelOpenOrder();
    void closingSteps(int i);
    void closePanel();
    void pressMove(MoveType type, int i);
    void pressTactic1(int i);
    void pressTactic2(int i);
    void pressInv(int slot, int i);
    void startRegeneration();
    void refillClassOrders(PlayerCharacter& s);
    void refillItems(PlayerCharacter& s);
};
