#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "mission/DoorViewPoints.h"

namespace engine {
class Camera;
class Component;
class Object;
}  // namespace engine
class Bomb;
class Character;
class DoorEntryManager;
class GameManager;
class GridCell;
struct GridMeshData;
class WorldDoor;

// Everything the battle tells or asks what shows it: the HUD, the cameras, the cutscenes, the markers and
// the figures. The battle owns this interface and calls nothing of the presentation but through it; the
// front registers the implementation (`BattleView::Install`), and a battle with none installed plays the
// same: every command does nothing and every query gives the answer written beside it.
//
// A new call from the battle goes here as a virtual with its null answer in this class, and the
// presentation's implementation lands it in the operation it stands for.
class BattleView {
public:
    virtual ~BattleView() = default;

    // The view installed for the battles of this process, else the null one (never none).
    static BattleView& Get();
    // Installs the view the battle scenes build and talk to; none puts the null one back.
    static void Install(std::unique_ptr<BattleView> view);

    // --- Building the battle scene
    // After the level document: the HUD, the markers, the level's drawing and the figures.
    virtual void BuildScene() {}
    // After the battle controller: its cameras and door-entry cutscenes.
    virtual void BuildBattle(GameManager&) {}
    // The scene singletons of what shows go with the battle's (GameManager::clearStaticVariables).
    virtual void clearStaticVariables() {}

    // --- HUD: the popups and menus that stop the battle (none up without a HUD)
    virtual bool isOptionsMenuUp() const { return false; }
    virtual bool isGenericPopupUp() const { return false; }
    virtual bool isQuitPopupUp() const { return false; }
    // The door-selection screen the HUD's door buttons land in (the battle itself reads
    // DoorEntryManager::current); without a HUD that one.
    virtual DoorEntryManager* doorEntryManager() const;
    virtual void registerDoorEntryManager(DoorEntryManager&) {}
    virtual void unregisterDoorEntryManager(DoorEntryManager&) {}

    // --- HUD: what it shows
    virtual void setBattle(GameManager&) {}
    virtual void showIndicator(const std::string&) {}
    virtual void hideIndicator() {}
    // The pre-calculating indicator: shown while a turn is prepared, hidden once it has been simulated.
    virtual void setPreCalculatingShown(bool) {}
    virtual void showReplayButton() {}
    virtual void hideReplayButtons() {}
    virtual void showTimeRemaining(float) {}
    virtual void hideTimeRemaining() {}
    // The end's popup and text; shown: whether the popup is up (never without a HUD).
    virtual void setPostActionPopupShown(bool) {}
    virtual bool postActionPopupShown() const { return false; }
    virtual void setUndoButtonShown(bool) {}
    virtual bool undoButtonShown() const { return false; }
    virtual void setQuitButtonText(const std::string&) {}
    // The HUD's click, which ends every handled press of its buttons.
    virtual void playButtonSound() {}
    // A press of the HUD's button of that id, as its widget sends it.
    virtual void pressHudButton(const std::string&) {}
    // A tip popup; with button ids it asks yes or no.
    // Folds the order panel away (a planning tool lays its choice on the cells the panel may cover).
    virtual void slideInChoices() {}
    // A press on soldier `index`'s portrait (his index in the battle's squad), as the HUD's own.
    virtual void pressPortrait(int32_t /*index*/) {}
    virtual void makePopUp(const std::string&, const std::string&, const std::string& = {},
                           const std::string& = {}) {}

    // --- HUD: the soldier portrait bar (its faces, health bars, order icons, breach-order rows, bomb bars)
    virtual void loadSoldierPortraits() {}
    virtual void UpdateSoldierHealthOverlays() {}
    virtual void UpdateManBarTactics() {}
    virtual void repositionSoldierBoxes() {}
    // Marks soldier `index`'s portrait as the one being planned; -1 marks none.
    virtual void ToggleActiveSoldierMug(int) {}
    // Shows the bomb bars in a bomb mission only; the bars then follow UpdateBombHealthOverlays.
    virtual void hideAppropriateBombStuff() {}
    // A door's panel covers the bomb bars; hideAppropriateBombStuff brings them back.
    virtual void hideBombBars() {}
    virtual void UpdateBombHealthOverlays() {}

    // --- HUD: the tutorial's portraits, pointing hand and goal arrow
    virtual void setActiveSoldierMug(int) {}
    virtual void setFunFingerShown(bool) {}
    virtual void setFlashingSoldierMug(int) {}
    virtual void showTutorialArrow(engine::Vector3) {}
    virtual void removeTutorialArrow() {}
    // Moves the arrow as a tutorial goal asks (an OverlayElement movement), to `at` when it hovers.
    virtual void moveTutorialArrow(int, engine::Vector3) {}

    // --- Health rings: soldier `index`'s ring takes the focused look, every other loses it (-1: none).
    virtual void markFocusedRing(int) {}
    // The character's ring shows no health and no armour at once.
    virtual void emptyRing(Character&) {}

    // --- The bombs going off: the HUD's full-screen flash in colour (b, b, b) at `alpha`, or hidden (off);
    // and the tactical camera's pivot shaken by up to `amount` on its own axes for `seconds` of real time.
    virtual void setWhiteFlash(bool, float, float) {}
    virtual void shakeCameraPivot(float, engine::Vector3) {}

    // --- Cameras
    virtual void centerOver(GridCell*) {}
    // The kill camera's hold on the battle (never without one).
    virtual bool actionCamTweening() const { return false; }
    virtual void setOverheadLayerHidden(bool) {}
    // The tactical camera draws again (the next planning phase, the end of a replay).
    virtual void backToTacticalCamera() {}
    virtual void afterInstantReplay() {}
    virtual void showExtractionEnding(bool) {}
    virtual void restartKillCamClock() {}
    virtual void startEndMission() {}
    // The camera the pointer's rays go through (none: the pointer hits nothing).
    virtual engine::Camera* pointerCamera() const { return nullptr; }
    virtual float cameraYaw() const { return 0; }
    virtual bool cameraMoving() const { return false; }
    virtual bool cameraSwitchedOff() const { return false; }
    virtual void claimCameraMovement(bool) {}
    virtual bool cameraMovementClaimed() const { return false; }
    virtual void allowCameraMovement(bool) {}
    // The action phase is prepared: the tactical camera's movement claim goes and it may move again.
    virtual void releaseCameraForAction() {}
    // Where the tactical camera's pivot stands, its heading and its zoom (none without a camera).
    struct CameraPose {
        engine::Vector3 position;
        float heading = 0;
        float zoom = 0;
    };
    virtual std::optional<CameraPose> tacticalCameraPose() const { return std::nullopt; }
    // The door view: the camera looks at an entry door from the door's camera point and holds still (on),
    // or the tactical camera comes back (off, `from` none).
    virtual void toggleOutsideDoor(const CameraPlace* /*from*/, bool) {}
    // Door selection is over: the tactical camera moves and turns again, the overlay camera draws, the
    // squad's tabs show and the door buttons go.
    virtual void endDoorSelection() {}
    // The door view hides the markers' overlay and the view-switch button (off), and brings them back (on).
    virtual void showOverlayCamera(bool) {}
    // The HUD's selection tabs beside the portraits; a door's panel covers them.
    virtual void showSquadTabs(bool) {}
    // The widget of soldier `soldier`'s portrait in the breach order's row (none without a screen).
    virtual engine::Object* breachPortrait(int) { return nullptr; }
    // The information view opened (up) or closed: the camera button makes room on a narrow screen.
    virtual void slideCameraButton(bool) {}

    // --- Cutscenes: the first turn's door entry (false: none plays, the battle goes on)
    virtual bool startDoorEntry(GameManager&) { return false; }
    virtual void doorEntryEnded(GameManager&) {}

    // --- Planning marks: the icons and markers of the open planning tool, made hidden at set-up.
    enum class PlanningMark : int32_t {
        FullCover,  // the end cell's cover and mode icons
        HalfCover,
        Bomb,
        Extraction,
        Target,      // the target icon over an enemy (sniper shot, surprise)
        Health,      // the heal and revive icons over soldiers: four, by index
        Grenade,     // a grenade over its picked cell with its fuse label (`size` seconds): two, by index
        BlastRing,   // the blast ring over the picked cell, `size` across
        FootSquare,  // the foot marker over the focused soldier's cell
    };
    virtual void spawnPlanningIcons() {}
    // Shows the mark over `at`, or hides it (none).
    virtual void showPlanningMark(PlanningMark, std::optional<engine::Vector3>, int = 0, float = 0) {}

    // The wedge tool's icons over the doors it offers (none: all hidden), white over `chosen`'s.
    virtual void showWedgeOffers(const std::vector<engine::Vector3>&, int) {}

    // --- Markers and figures
    // The UAV sweep's marker at `at`, scaled by `scale` (none without a view); the sweep moves it and
    // destroys it at its end.
    virtual engine::Object* spawnUavBlob(engine::Vector3, engine::Vector3) { return nullptr; }
    // The bomb's numbered pin, made switched off (none without a view).
    virtual engine::Object* spawnBombPin(Bomb&) { return nullptr; }
    // A suppression preview's tracer from `from` toward `to`.
    virtual void spawnFakeTracer(engine::Vector3, engine::Vector3) {}
    // Makes the cells' marker set at set-up, so that it is ready when the first planning tool opens.
    virtual void makeCellMarkers() {}
    // A planning tool's cell marker of `type` (0 a cell a waypoint may take, 4 a cell a view preview sees)
    // at `at`: its index for hideCellMarker, -1 when none is drawn (always without a view).
    virtual int32_t setCellMarker(int32_t, engine::Vector3) { return -1; }
    virtual void hideCellMarker(int32_t) {}
    virtual void setNameMarkerShown(Character&, bool) {}
    // The wedged door's marker, once however often the state is shown again.
    virtual void showWedgeIcon(WorldDoor&) {}
    // The wedged door's marker back to its pool (the door shows open), or switched off (it opens).
    virtual void releaseWedgeIcon(WorldDoor&) {}
    virtual void deactivateWedgeIcon(WorldDoor&) {}
    // A time label of `number` seconds hung under a path's tick mark (none without a view).
    virtual engine::Component* spawnTimeLabel(engine::Object&, float) { return nullptr; }
    virtual void setTimeLabelActive(engine::Component&, bool) {}
    virtual void returnTimeLabel(engine::Component&) {}
    // Draws mesh data of the grid on `object`: followed while `owner` lives, or a copy as it stands.
    virtual void followMesh(engine::Object&, const GridMeshData&, engine::Component&) {}
    virtual void showMesh(engine::Object&, const GridMeshData&) {}
};
