#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "planning/TutorialPathSettings.h"

class GameManager;

// The director of the training level: a camera lesson, then four guided turns in which each soldier in
// turn (3 down to 0) is given one prescribed move and the breach follows. Its presence is what makes a
// battle the tutorial. It shows the lesson's texts, tells the HUD what to flash and where to point, and
// gives the battle back its waiting state after each turn.
class TutorialManager : public engine::Component {
public:
    enum class TutorialState : int32_t {
        MovingCamera = 0,
        SelectingPortrait = 1,
        WaitingToDrawPath = 2,
        WaitingToZedezu = 3,
        InAction = 4
    };
    // What the HUD flashes while the breach is due.
    static constexpr int32_t breachButton = 5;

    // The director of the current level; none outside the tutorial.
    static engine::Ref<TutorialManager> i;

    // The ghost figure showing a wanted facing and the ring around a wanted cell; made by the director
    // when the level names none.
    engine::Ref<engine::Object> ghostRotation;
    engine::Ref<engine::Object> cellRadius;
    // The entry point the squad stacks at.
    int32_t insertionPoint = 0;
    TutorialState state = TutorialState::MovingCamera;
    int32_t tutorialTurn = 1;
    // The portrait to press next, 3 down to 0; breachButton once the breach is due.
    int32_t currentSoldierMan = 3;
    // The message box and the text it shows (the localised text of `shownKey`).
    engine::Ref<engine::Object> messageBox;
    std::string tutorialText;
    std::string shownKey;
    bool textShown = false;

    engine::Vector3 initCameraPos;
    float initZoom = 0;
    float initRotation = 0;
    bool movedCamera = false, zoomedCamera = false, rotatedCamera = false;
    float timeStartedStep = 0;
    bool firstTutorialStart = false;
    int32_t startFrame = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("insertionPoint", s.insertionPoint);
        visit("ghostRotation", s.ghostRotationName);
        visit("cellRadius", s.cellRadiusName);
        visit("messageBox", s.messageBoxName);
    }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialManager>(*this);
    }

    void SetText(const std::string& locString);
    void DisableText();
    // The tutorial tool has finished the prescribed move of the soldier being guided.
    void DoneChoosing();
    // After the playback of a turn that decided nothing: the battle's next guided turn begins.
    void NextTurn(GameManager& battle);
    // The camera lesson counts as learnt, as when the player has panned, turned and zoomed: the first
    // portrait flashes. For a player without a camera to move (the headless one).
    void EndCameraLesson();

    static std::string timeString(float secs);
    std::string timeTakenForThisStep() const;

    // The HUD's tutorial buttons. A press of the flashing portrait focuses that soldier and starts his
    // prescribed move; any other press is ignored (false). The breach counts only while it is due.
    bool TutorialPortraitPressed(GameManager& battle, int32_t index);
    bool BreachPressed(GameManager& battle);

    // The training level's script: the move prescribed to a soldier in a guided turn (none outside
    // turns 1 to 4), with the text shown on his portrait press; and the enemies' fixed moves of a turn.
    struct Goal {
        TutorialPathSettings settings;
        std::string text;
    };
    static std::optional<Goal> goalFor(int32_t turn, int32_t soldier);
    void moveScriptedEnemies(GameManager& battle) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::string ghostRotationName, cellRadiusName, messageBoxName;
    bool cameraRecorded_ = false;
    void cameraLesson();
    // The HUD flashes `currentSoldierMan` and points at it.
    void flashCurrent() const;
    void removeArrow() const;
};
