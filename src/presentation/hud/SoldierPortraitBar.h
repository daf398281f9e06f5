#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class GameManager;
class PlayerCharacter;

// The column of four soldier boxes of the tactical HUD: portrait, health bar, state caption and cross,
// the icon of the planned order, the defibrillator offer, the selection marker, the tutorial's flash and
// the bomb-defusal bars. Soldiers are addressed by their index in GameManager::playerCharacters.
//
// It lives on the HUD's object. build() makes its widgets under the HUD's UI root; each portrait is a
// button "SoldierMugButton,<i>" that sends its name as a "ButtonPressed" message to the dispatch object,
// whose handler calls portraitPressed() first.
class SoldierPortraitBar : public engine::Component {
public:
    static constexpr int kSoldiers = 4, kBombSlots = 3;
    static constexpr float healthTickLocalXMin = -21, healthTickLocalXMax = 42;
    static constexpr float bombTickLocalXMin = -10, bombTickLocalXMax = 93, bombHealthBarMaxXScale = 105;

    // Defibrillators left in this battle (the frame sets it when it starts from the inventory's
    // "conDefibrillator" count); the battle counts those used (GameManager::numDefibsUsed).
    int numDefibsAvailable = 0;
    bool showingDefib = false;
    // The quit popup asks the defibrillator question about guyReviving.
    bool choosingToDefib = false;
    engine::Ref<PlayerCharacter> guyReviving;
    // The question's texts, written by defibPopup for the frame's quit popup to show.
    std::string defibQuestionText, defibYesText, defibNoText;

    // The selection marker's row heights (rows 0 to 3 and 4 for the tutorial) and its current target. Row r
    // is the boxes' row r (y 250 - 176.6 r), so the marker stands beside the soldier it marks.
    std::array<float, 5> squadTabYs{250.f, 73.4f, -103.2f, -279.8f, -410.f};
    float targetSquadTabY = -410;

    // The widgets, made by build(), per soldier.
    struct Box {
        engine::Ref<engine::Object> box;             // "SoldierBox<i>"
        engine::Ref<engine::Sprite> portrait;        // "SoldierPortrait<i>"
        engine::Ref<engine::Sprite> flashy;          // the tutorial's flash overlay
        engine::Ref<engine::Sprite> assignmentIcon;  // "SoldierOrderIcon<i>"
        engine::Ref<engine::Object> healthTick, healthLine;
        engine::Ref<engine::Sprite> healthBar;
        engine::Ref<engine::Object> xOut;       // "SoldierXOut<i>"
        engine::Ref<engine::Object> defibIcon;  // "SoldierDefibIcon<i>"
        engine::Ref<engine::Label> xText;       // "SoldierXText<i>"
    };
    std::array<Box, kSoldiers> boxes;
    engine::Ref<engine::Object> squadTab;                // the selection marker, "SquadTab"
    engine::Ref<engine::Object> squadTabHolder;          // its holder, "SquadTabs": a door's panel hides it
    engine::Ref<engine::Object> funFinger;               // the tutorial's pointing hand
    engine::Ref<engine::Sprite> zedezuButtonBackground;  // the breach button's background (the frame's)
    struct BombSlot {
        engine::Ref<engine::Object> slot, tick;
        engine::Ref<engine::Sprite> bar;
        engine::Ref<engine::Label> defusedText;
    };
    engine::Ref<engine::Object> bombHealthStuff;
    std::array<BombSlot, kBombSlots> bombSlots;

    void build(engine::Object& uiParent, engine::Object& dispatchTarget);
    // Puts the column at the left edge of a canvas this wide (build does it for the root's canvas).
    void layout(float canvasWidth);
    engine::Ref<engine::Object> root;  // "SoldierPortraitBar"

    void loadSoldierPortraits();
    void repositionSoldierBoxes();
    // -1 hides the marker; 0 to 3 a soldier (his row follows the breach order); above 3 the row itself.
    void ToggleActiveSoldierMug(int activeIndex);
    void flashActiveSoldierMug();
    void UpdateSoldierHealthOverlays();
    void displaySoldierDown(int soldierIndex);
    void displaySoldierDbno(int soldierIndex);
    void displaySoldierPermaDead(int soldierIndex);
    void displaySoldierExtracted(int soldierIndex);
    void UpdateManBarTactics();
    void updateDefibIcons();
    void stopShowingDefibIcons();
    bool isDefibAvailable() const;
    void defibPopup(PlayerCharacter& pC);
    void defibGuy();
    // Revives a soldier at once while planning (`revive`: the defibrillator, the permadeath offer) and shows
    // what the revive changed: the health rings, the order icons, and a focused soldier whose stabilize the
    // revive ended back on the normal move in the order panel.
    void reviveGuy(const std::function<void()>& revive);
    // The "QuitNoButton" answer to the defibrillator question.
    void declineDefib();
    void hideAppropriateBombStuff();
    void UpdateBombHealthOverlays();

    // The defibrillator part of a portrait press: true when the press belongs to it (the soldier can be
    // revived; the question opens when planning with a defibrillator left), and the frame then does
    // nothing else with it.
    bool portraitPressed(int soldierIndex);

    // The health and progress colour of a fraction.
    static engine::Color bandColor(float fraction);
    // "[RRGGBB]", the labels' inline colour tag.
    static std::string colorTag(engine::Color c);
};
