#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Label;
class Object;
class Sprite;
}  // namespace engine
class EnemyCharacter;
class GameManager;

// The enemy information bar of the planning screen's information view: it slides in from the right and
// describes one visible enemy at a time (class, gun, health and armour ticks, sight and cover against the
// focused soldier, two state words), with a detail panel that shows a close-up of the enemy.
//
// It lives on the HUD's object. build() makes its widgets under the HUD's UI root; its buttons
// ("InfoRightButton", "InfoLeftButton", "InfoDetailButton", "InfoDetailXButton", "InfoXButton") send their
// object names as "ButtonPressed" messages to the dispatch object, whose handler calls back here.
class CharacterInfoBar : public engine::Component {
public:
    static constexpr int kTicks = 8;
    // Render layers: enemies are drawn on kEnemyLayer, the close-up camera draws kCloseUpLayer; a tap is
    // tested against kTapMask (floor and enemies).
    static constexpr int kEnemyLayer = 11, kCloseUpLayer = 14;
    static constexpr uint32_t kTapMask = (1u << 8) | (1u << 11);

    // Index into GameManager::enemyCharacters of the described enemy; -1 none.
    int selectedEnemyIndex = -1;
    bool setFirstDesc = false, setSecondDesc = false, detailsUp = false;
    // The bar is in view (from turnOnInfoMode to turnOffInfoMode).
    bool isInfoBarOut = false;

    // The widgets, made by build(); the names are the widgets' object names.
    engine::Ref<engine::Object> sitRepInfoBar;  // "SitRepInfoBar", the bar's root
    engine::Ref<engine::Label> characterNameText, characterGunText, characterStateText, characterStateText2,
        armorNoneText, detailClassName, detailDesc;
    engine::Ref<engine::Object> healthGroup, armorGroup, stateGroup, infoButton, detailsStuff;
    engine::Ref<engine::Sprite> coverIcon, visibleIcon, enemyFace;
    std::vector<engine::Ref<engine::Sprite>> healthTicks, armorTicks;
    engine::Ref<engine::Object> sitRepLeftButton, sitRepRightButton, sitRepXButton, sitRepInfoButton,
        sitRepDetailXButton;
    // The ring under the described enemy.
    engine::Ref<engine::Object> selectedEnemyCircle;
    // The close-up camera and the corners of its picture in the detail panel.
    engine::Ref<engine::Camera> enemyCamera;
    engine::Ref<engine::Object> camBottomLeft, camUpperRight;
    // The HUD's view-switch button and its press area (the frame's widgets), moved and hidden by the slides
    // and the details; none leaves them alone.
    engine::Ref<engine::Object> cameraButton, cameraToggleCollider;

    // Builds the widget tree under `uiParent`; the buttons message `dispatchTarget`.
    void build(engine::Object& uiParent, engine::Object& dispatchTarget);
    // Puts the bar's anchor at the right edge of a canvas this wide (build does it for the root's canvas).
    void layout(float canvasWidth);
    engine::Ref<engine::Object> anchor;  // "InfoBarAnchor"

    // Starts from no selection and selects the first visible enemy; called when the bar slides in.
    void initialize();
    // Step to the next / previous visible enemy; false (nothing changes) when there is none.
    bool setNextEnemy();
    bool setPrevEnemy();
    // Describes that enemy (a tap in the level); the one described before leaves the close-up layer.
    void selectEnemy(EnemyCharacter& enemy);
    // Refreshes the bar for selectedEnemyIndex.
    void setInfo();
    // The searches; -1 for none. The selected enemy is never the answer.
    int getNextEnemyIndex() const;
    int getPrevEnemyIndex() const;
    void removeEnemyFromCamera();
    void showDetailsStuff();
    void hideDetailsStuff();
    void toggleDetails();
    // Gives the bar's buttons their icons and caption.
    void dressInfoButtons();
    // Writes the next free state line (two at most; a third word is dropped).
    void setStateText(const std::string& text);

    // The slides of the bar and of the view-switch button (0.3 s, real time).
    void slideOutInfoBar();
    void infoBarOut();
    void slideInInfoBar();
    void slideCameraButtonUp();
    void slideCameraButtonDown();
    void cameraButtonDoneMoving();
    // The enemy camera draws into the detail panel's picture: its screen rectangle runs from the screen
    // point of camBottomLeft to that of camUpperRight.
    void fitEnemyCamera();

    // The bar's button ids: handles "InfoRightButton", "InfoLeftButton", "InfoDetailButton" and
    // "InfoDetailXButton" (the click is the caller's); false for any other id. "InfoXButton" and
    // "ChoiceButtonSitRep" change the battle's state and stay with the frame.
    bool ButtonPressed(const std::string& id);

    // The text of a detail description for an enemy class; empty for an unknown class.
    static std::string classDescription(const std::string& enemyClass);

protected:
    void Update() override;  // the tap selection, in the information view only
};
