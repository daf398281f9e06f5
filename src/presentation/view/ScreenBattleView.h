/*
 * Declares the on-screen implementation of BattleView, through which battle code asks for what the
 * player sees. Register has to run first, because the overrides are reached through the installed
 * base view. The bodies are split in two: emptyRing, setWhiteFlash, shakeCameraPivot and
 * spawnUavBlob are in ScreenBattleView_effects.cpp, the others in ScreenBattleView.cpp.
 */
#pragma once
#include "mission/BattleView.h"

// The battle shown on the screen: lands each call of the battle's view in the HUD (Hud_TacOverlay), the
// battle's cameras (GameCamera, ActionCamera), the door-entry cutscenes (ZedezuCutscene), the overlay
// markers and the figures. It holds no state of its own: it finds the scene's singletons on every call,
// so a query made before they exist gives the null view's answer.
class ScreenBattleView : public BattleView {
public:
    // Registers the presentation's component types and installs this view for the process's battles.
    static void Register();

    // Creates new HUD and figure objects on each call without looking for earlier ones, so call it
    // once for a scene.
    void BuildScene() override;
    void BuildBattle(GameManager& battle) override;
    void clearStaticVariables() override;

    bool isOptionsMenuUp() const override;
    bool isGenericPopupUp() const override;
    bool isQuitPopupUp() const override;
    DoorEntryManager* doorEntryManager() const override;
    // Pairs with the call below, which ignores a screen other than the one registered last.
    void registerDoorEntryManager(DoorEntryManager& screen) override;
    void unregisterDoorEntryManager(DoorEntryManager& screen) override;

    void setBattle(GameManager& battle) override;
    void showIndicator(const std::string& text) override;
    void hideIndicator() override;
    void setPreCalculatingShown(bool shown) override;
    void showReplayButton() override;
    void hideReplayButtons() override;
    // The seconds are passed on as a number, with no formatting here.
    void showTimeRemaining(float secs) override;
    void hideTimeRemaining() override;
    void setPostActionPopupShown(bool shown) override;
    bool postActionPopupShown() const override;
    void setUndoButtonShown(bool shown) override;
    bool undoButtonShown() const override;
    void setQuitButtonText(const std::string& text) override;
    void playButtonSound() override;
    void pressHudButton(const std::string& id) override;
    void slideInChoices() override;
    // Ends in the same HUD call as pressHudButton, with the index made part of the id.
    void pressPortrait(int32_t index) override;
    void makePopUp(const std::string& title, const std::string& text, const std::string& yesButtonId,
                   const std::string& noButtonId) override;

    void loadSoldierPortraits() override;
    void UpdateSoldierHealthOverlays() override;
    void UpdateManBarTactics() override;
    void repositionSoldierBoxes() override;
    void ToggleActiveSoldierMug(int index) override;
    void hideAppropriateBombStuff() override;
    void hideBombBars() override;
    void UpdateBombHealthOverlays() override;

    void setActiveSoldierMug(int index) override;
    void setFunFingerShown(bool shown) override;
    void setFlashingSoldierMug(int index) override;
    void showTutorialArrow(engine::Vector3 at) override;
    void removeTutorialArrow() override;
    // The point counts only for the Hover movement type.
    void moveTutorialArrow(int movementType, engine::Vector3 at) override;
    // The index is a position in the battle's playerCharacters; -1 clears the selection on every
    // ring.
    void markFocusedRing(int index) override;
    void emptyRing(Character& c) override;
    void setWhiteFlash(bool shown, float alpha, float brightness) override;
    void shakeCameraPivot(float seconds, engine::Vector3 amount) override;

    void centerOver(GridCell* cell) override;
    bool actionCamTweening() const override;
    void setOverheadLayerHidden(bool hidden) override;
    void backToTacticalCamera() override;
    void afterInstantReplay() override;
    void showExtractionEnding(bool on) override;
    void restartKillCamClock() override;
    void startEndMission() override;
    // May be null. slideCameraButton also uses it, to judge the screen's shape.
    engine::Camera* pointerCamera() const override;
    float cameraYaw() const override;
    bool cameraMoving() const override;
    bool cameraSwitchedOff() const override;
    // Claiming and allowing are separate flags, so setting one leaves the other as it was.
    void claimCameraMovement(bool claimed) override;
    bool cameraMovementClaimed() const override;
    void allowCameraMovement(bool allowed) override;
    void releaseCameraForAction() override;
    // Empty without a tactical camera; the heading is rounded to a thousandth of a degree.
    std::optional<CameraPose> tacticalCameraPose() const override;
    // A null place switches the door view off, whatever enable says.
    void toggleOutsideDoor(const CameraPlace* from, bool enable) override;
    void endDoorSelection() override;
    void showOverlayCamera(bool on) override;
    void showSquadTabs(bool shown) override;
    engine::Object* breachPortrait(int soldier) override;
    void slideCameraButton(bool up) override;

    bool startDoorEntry(GameManager& battle) override;
    void doorEntryEnded(GameManager& battle) override;

    void spawnPlanningIcons() override;
    void showPlanningMark(PlanningMark mark, std::optional<engine::Vector3> at, int index,
                          float size) override;
    void showWedgeOffers(const std::vector<engine::Vector3>& doors, int chosen) override;
    // This class keeps no pointer to the blob, so its removal rests with whoever receives it.
    engine::Object* spawnUavBlob(engine::Vector3 at, engine::Vector3 scale) override;
    // Null when no pin could be made, otherwise an inactive object.
    engine::Object* spawnBombPin(Bomb& bomb) override;
    void spawnFakeTracer(engine::Vector3 from, engine::Vector3 direction) override;
    void makeCellMarkers() override;
    int32_t setCellMarker(int32_t type, engine::Vector3 at) override;
    void hideCellMarker(int32_t index) override;
    void setNameMarkerShown(Character& c, bool shown) override;
    void showWedgeIcon(WorldDoor& door) override;
    // This call and the next both empty the door's handle, but only this one passes the icon to
    // OverlayManager::Release.
    void releaseWedgeIcon(WorldDoor& door) override;
    void deactivateWedgeIcon(WorldDoor& door) override;
    // The label becomes a child of the tick mark. Hand it to returnTimeLabel when done, which
    // detaches it first.
    engine::Component* spawnTimeLabel(engine::Object& tickMark, float number) override;
    void setTimeLabelActive(engine::Component& label, bool active) override;
    void returnTimeLabel(engine::Component& label) override;
    void followMesh(engine::Object& object, const GridMeshData& data, engine::Component& owner) override;
    void showMesh(engine::Object& object, const GridMeshData& data) override;
};
