#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EnemyCharacter;
namespace engine {
class Material;
}

// What the player sees of an enemy besides his moves and shots: the animation state each frame (alert
// stance, gun up, crouch and lean modes, the flashed layer, shooting and the shotgun's pump), his idle
// animation until he is alerted, and the cold breath. It reads only the shown state (the character's
// presentation flags and what playback has shown) and runs on the frame clock; the simulation never
// reads it. The model's animation controller takes its parameters from here.
class EnemyLook : public engine::Component {
public:
    engine::Ref<EnemyCharacter> enemy;

    // The animation controller's parameters.
    bool isAlerted = false;
    bool gunUp = false;
    bool isShooting = false;
    bool shootShotgun = false;
    bool shootShotgunPump = false;
    bool flashed = false;
    int32_t crouchMode = 0;
    int32_t overrideMode = 0;
    int32_t terrIdle = 0;
    float crouching = 0;
    float crouchingVelocity = 0;
    // Layer weights: 1 the walking upper body, 3 the flashed look.
    float layer1Weight = 0;
    float layer3Weight = 0;
    // The body's facing while a patrol walks it (degrees), else none is forced.
    bool bodyFacesMove = false;
    float bodyFacing = 0;

    // The frame's animation state; the per-frame pass runs it while the enemy is shown, the game is not
    // held still by planning and he is alive, and once whenever the battle asks for his stance at once.
    void inGameAnimStuff(float dt);
    void HandleShootingAnimation();
    // The gun arm's elbow moves toward the pose of the animation state, then the arm solver runs.
    void AimArm();
    // Ends the idle animation (playback of the alert).
    void becomeAlertedVisual();
    // The breath of cold levels: a puff every 5 to 7 s (the first 5 to 10 s after set-up).
    void Breathe(float gameTime);
    // The view from the drone: the enemy's renderers (but those that follow another object) take the
    // bright drone material and he gets his reveal marker; switched off, both go back as they were.
    void toggleUAVMode(bool enable);
    // The drone's look, shared by every enemy.
    static std::shared_ptr<engine::Material> UavMaterial();

protected:
    void LateUpdate() override;

private:
    bool idleTaken = false;
    // The stance requests (PlaybackShow::showPose) already taken.
    int32_t posesTaken = 0;
};
