/*
 * Holds the scene references and the state of the demo menu. The references are handles that the
 * code tests before use, while the flags record which screen is up, which briefing side shows and
 * which unit is chosen. Buttons reach the menu through ButtonPressed, and Update carries out the
 * work that waits for the next frame.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

// The demo menu with a location map: a tap screen, a map of two locations and a briefing popup with a
// two-sided text and a faction choice; "StartMission" hands the chosen level to the loading scene through
// the scene's state machine. Map buttons are named "LvlButton," + level id + "," + level name.
class DuvMenu : public engine::Component {
public:
    // Seconds after the level load before a tap on the opening screen counts.
    static constexpr float kTapDelay = 1.5f;
    // The closing comma belongs to the prefix, so the level id begins right after it.
    static constexpr const char* kLevelButtonPrefix = "LvlButton,";

    engine::Ref<engine::Object> nylon, nylonRetina;
    // The four maps are hidden and shown together. The popup's parent is taken as the layer
    // holding them, so moving the popup in the hierarchy changes what gets switched.
    engine::Ref<engine::Object> turkeyMap, kabulMap, turkeyMap2, kabulMap2, mainPopup;
    engine::Ref<engine::Label> location, selectedUnit;
    engine::Ref<engine::Sprite> navySealsBG, jtf2BG;
    engine::Ref<engine::Label> operationText, operationTime, operationFlavor;
    engine::Ref<engine::Sprite> singleArrow, kabulArt, turkeyArt, flagUS, flagCanada, flagTurkey,
        flagAfghanistan;
    engine::Ref<engine::Object> flickerMe;
    float lastFlickerTime = 0;
    // Raised by a valid location button and cleared by the next Update; button presses are ignored
    // in between.
    bool transitioning = false;
    float transitionStartTime = 0;
    bool missionOne = false;
    // False stands for the Canadian unit. It starts false, but opening a briefing sets it to true.
    bool selectedUS = false;
    // Worked out from the level id: one that starts with "Turkey" gets the Turkish briefing, and
    // every other id the Kabul one.
    bool selectedLocationTurkey = false;
    bool flavorTextFront = true;
    // The line breaks and the split words are placed by hand, so a changed wording needs its lines
    // broken anew. The colour tags are part of the text.
    std::string flavKabulFront =
        "A highly organized insurgent force punched through multiple\nstreet checkpoints in Kabul, then "
        "assaulted "
        "and occupied the\nAfghan Economic Cooperation Committee's newly built offic-\nes. It is believed "
        "that 20 "
        "insurgents are barricaded inside, how-\never local CIA intel shows a lot of foot traffic in and "
        "out,\nso "
        "those numbers could be incorrect.";
    std::string flavKabulBack =
        "<color=#f26f21>Objective:</color> Eliminate all enemy threats within target "
        "building.\n\n<color=#f26f21>"
        "Terrain/Building:</color> Target is a modern building in the economic\ndistrict, downtown Kabul.\n\n"
        "<color=#f26f21>Hostiles:</color> Moderately trained and armed with an assortment of\nAKs, PKMs, and "
        "other "
        "Eastern Bloc equipment.";
    std::string flavTurkeyFront =
        "An orbital drone picked up the heat signatures of several armed\nmen entering the central building "
        "of the "
        "Sultan Bazaar in Sivas,\nTurkey, two hours ago. It is our understanding that the "
        "hostiles\nbarricaded "
        "themselves inside and are armed with AKs. Don't\nexpect much of a fight. Intelligence gathered from "
        "the "
        "area\ntells us these guys are sloppy and not well trained.";
    std::string flavTurkeyBack =
        "<color=#f26f21>Objective:</color> Eliminate all enemy threats within target "
        "building.\n\n<color=#f26f21>"
        "Terrain/Building:</color> Target is a marketplace/bazaar in a densely\npopulated shopping district, "
        "outskirts Sivas.\n\n<color=#f26f21>Hostiles:</color> Low Skill armed with an assortment of AKs, "
        "PKMs,\nand "
        "other Eastern Bloc equipment.";
    bool waitingForTapToStart = true;
    engine::Ref<engine::Object> tapToStartGroup;
    // Both are empty until a location is chosen. The id goes to the loading scene as the level;
    // the name is only displayed, in the popup and in the caption.
    std::string lvlName, lvlId;

    // Takes the id of the pressed button; an id it does not recognise does nothing.
    void ButtonPressed(const std::string& buttonId);
    void SelectUnit();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowBriefingSide();
    // The layer that holds the maps and the popup.
    engine::Object* popupLayer() const;
};
