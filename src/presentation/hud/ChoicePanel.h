#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class OrderMenu;

// The sidebar of the planning screen that holds the order panel, and its animations: the panel slides in
// while a soldier's orders are chosen and away when a choice is made; each of its three rows (move, class
// order, item) unfolds its option buttons one after the other and folds them back in reverse order.
// Every tween runs on real time: planning holds the time scale near zero.
//
// Lives on the HUD's object beside OrderMenu. build() makes the panel's widgets under the HUD's UI root;
// each button sends its object name as a "ButtonPressed" message to the dispatch object.
class ChoicePanel : public engine::Component {
public:
    static constexpr float kShownX = 5, kAwayX = 500, kSidebarY = 9.39232f, kSidebarZ = -212;
    static constexpr float kRowStepTime = 0.1f, kItemStepTime = 0.05f, kPanelTime = 0.3f;

    bool moveOptionsOut = false, tacticOptionsOut = false, invOptionsOut = false;
    bool choicesSlidOut = false, slidingAllIn = false;

    // The widgets (object names in quotes). Each option button sits in a holder of its own, which the
    // animations move; the holders are named "<button>Holder".
    engine::Ref<engine::Object> sidebar;                                         // "ChoicesSidebar"
    engine::Ref<engine::Object> tacButton1, tacButton2, invButton1, invButton2;  // "ChoiceButtonTactic1" ..
    engine::Ref<engine::Object> moveButton1, moveButton2, moveButton3;  // "ChoiceButtonMove1" (hold) ..
    engine::Ref<engine::Object> choicesToggleButton;                    // "ChoicesToggleButton"
    engine::Ref<engine::Object> slideInButton;                          // "ChoicesSlideButton"
    engine::Ref<engine::Object> moveSlideOutButton, tacSlideOutButton, invSlideOutButton;  // the sliders
    engine::Ref<engine::Object> moveSlideOutTabs, tacSlideOutTabs, invSlideOutTabs;
    engine::Ref<engine::Object> sitRepButton;  // "ChoiceButtonSitRep"
    // The icons, labels, crosses and reasons that OrderMenu writes.
    engine::Ref<engine::Sprite> tactic1ButtonIcon, tactic2ButtonIcon, inv1ButtonIcon, inv2ButtonIcon;
    engine::Ref<engine::Sprite> moveSlideOutSprite, tacSlideOutSprite, invSlideOutSprite;
    engine::Ref<engine::Label> moveSliderText, tac1Text, tac2Text, tacSliderText, inv1Text, inv2Text,
        invSliderText, tacSliderNotAvailableText, tac1NotAvailableText;
    engine::Ref<engine::Object> tacSlideXOut, tacXOut1, tacXOut2, invSlideXOut, invXOut1, invXOut2;

    engine::Ref<OrderMenu> menu;

    void build(engine::Object& uiParent, engine::Object& dispatchTarget);
    // Puts the panel's anchor at the right edge of a canvas this wide (build does it for the root's canvas).
    void layout(float canvasWidth);
    engine::Ref<engine::Object> anchor;  // "ChoicePanelAnchor"

    // The panel into view (the battle focuses a soldier; the selected soldier's portrait is pressed).
    void slideOutChoices();
    void choicesOut();
    // Closes the panel, folding open rows first.
    void slideInChoices();
    void slideOutMoveOptions();
    void slideOutTacticOptions();
    void slideOutInvOptions();
    void moveOption1Out();
    void moveOption2Out();
    void moveOption3Out();
    void tacOption1Out();
    void tacOption2Out();
    void invOption1Out();
    void invOption2Out();
    void slideInMoveOptions();
    void slideInTacOptions();
    void slideInInvOptions();
    void moveOption3In();
    void moveOption2In();
    void moveOption1In();
    void tacOption2In();
    void tacOption1In();
    void invOption2In();
    void invOption1In();
    // Close a row at once (a press on another soldier's portrait).
    void quickHideMoveOptions();
    void quickHideTacOptions();
    void quickHideInvOptions();
    // Folds at once each row whose buttons show or whose flag is set (the portrait press's last step).
    void quickHideOpenRows();
    void toggleOut();
    // "ChoicesSlideButton": when the panel is in view, fold it; true when it did (the caller clicks).
    bool togglePressed();

    // The holder of an option button (its parent object).
    static engine::Object* holderOf(const engine::Ref<engine::Object>& button);
};
