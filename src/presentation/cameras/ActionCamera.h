#pragma once
#include <array>
#include <string>

#include "combat/DeathAction.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Bomb;
class Character;
class GameCamera;
class GridCell;
namespace engine {
class Camera;
}

// The kill camera, on the action camera's object: when playback reaches the death that decided the mission
// it frames it close up in one of four shots, counts five seconds of real time and then hands back to the
// tactical camera and plays the end of the mission (the stars, the popup and the replay buttons).
class ActionCamera : public engine::Component {
public:
    enum class ActionCamMode { Idle = 0, Gunshot = 1, Grenade = 2, Sniper = 3, Defusal = 4 };

    engine::Ref<GameCamera> gameCamera;
    engine::Ref<Character> shooter, victim;
    engine::Ref<Bomb> bomb;
    GridCell* bombCell = nullptr;
    engine::Vector3 grenadePosition{0, 0, 0};
    ActionCamMode actionCamMode = ActionCamMode::Idle;
    // Holds the battle: set while a shot's intro runs and again once the kill camera has finished.
    bool tweening = false;
    engine::Vector3 startPos{0, 0, 0}, endPos{0, 0, 0};
    engine::Quaternion startRot = engine::Quaternion::identity(), endRot = engine::Quaternion::identity();
    float startFov = 60, endFov = 60;
    float funCamStartTime = 0;
    engine::Vector3 linecastOrigin{0, 0, 0};
    float tickingTime = 0;
    // The end-of-mission sequence ran to its end (the replay buttons are up).
    bool endSequenceDone = false;
    // The HUD's star widgets and the burst widgets that each star's landing sends "Init", found by these
    // object names under the HUD; the sequence's own record of them works without the widgets.
    static constexpr int kStarCount = 4;
    static std::string StarName(int i) { return "EndStar" + std::to_string(i); }
    static std::string BurstName(int i) { return "EndBurst" + std::to_string(i); }
    std::array<bool, kStarCount> starShown{};
    int starsPopped = 0;

    // The recorded kill-camera event's show: the over-shoulder objects, the action camera on, the shot, and
    // the tactical camera gliding over the cell meanwhile.
    void PlayKillcam(const DeathAction& death, GridCell* centreCell);
    void Init(const DeathAction& deathAction);
    void GunshotDeathCam(Character* shooter, Character& victim);
    void GrenadeDeathCam(Character& victim, engine::Vector3 grenadePosition);
    void SniperDeathCam(Character& victim);
    void BombDefusalDeathCam(Character* defuser, Bomb& b);
    void TweeningTime(float val);
    void TweeningDone();
    void Tick();
    void CheckForCollisions();
    // The end of the mission; the battle controller starts it too (bomb failure, won extraction).
    engine::Coroutine endMissionCoroutine();
    void endMissionStuff();
    // Starts the end-of-mission sequence on this component.
    void StartEndMission();

    engine::Camera* camera() const;

protected:
    void LateUpdate() override;

private:
    void setTweening(bool on);
    void startIntro();
    void takeStartFromGameCamera();
};
