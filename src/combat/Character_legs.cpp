// The leg animation: which way the legs walk against where the character looks, and the visible body
// turned toward that. Runs every shown frame from the figures' animation; it writes only looks (the
// visible body's rotation, the body animator's values, the enemies' upper-body layer switch).
#include <cmath>

#include "combat/Character.h"
#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "mission/GameManager.h"

namespace {
float Wrap360(float degrees) {
    if (degrees < 0) degrees += 360;
    if (degrees >= 360) degrees -= 360;
    return degrees;
}
}  // namespace

float Character::FindBestMoveAngle(float angle, float frameStep) {
    float a = std::fabs(angle);
    float s = body.strafeAngle;
    float best = a >= s + 270 || a <= s + 45 ? 0.0f : a <= s + 90 ? 90.0f : a <= s + 225 ? 180.0f : -90.0f;
    if (body.targetAngle != 666) best = engine::Mathf::LerpAngle(body.targetAngle, best, frameStep * 4);
    best = Wrap360(best);
    body.targetAngle = best;
    return best;
}

void Character::handleLegAnimation(float frameStep) {
    engine::Object* figure = gameObject();
    if (!figure) return;
    engine::Transform& t = figure->transform();
    const engine::Vector3 p1 = t.position();
    const float movedX = p1.x - body.lastPosition.x;
    const float movedZ = p1.z - body.lastPosition.z;
    body.lastPosition = p1;

    const float m = Wrap360(sight.directionOfMove);
    const float v = Wrap360(sight.directionOfView);
    float a = v - m;
    if (a < 0) a += 360;
    const float best = FindBestMoveAngle(a, frameStep);
    auto* animator = dynamic_cast<engine::Animator*>(look.bodyAnimator.get());

    if (body.isMoving) {
        if (animator) animator->SetFloat("moveDir", best > 270 ? 360 - best : best, 0.1f, frameStep);
        t.setRotation(engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::Euler(0, m + best, 0),
                                                frameStep * 20));
        float r = best - a;
        if (std::fabs(r) > 90) r = 360 - best - a;
        body.prevRelativeAngle = engine::Mathf::Lerp(body.prevRelativeAngle, r, frameStep * 8);
        if (animator) animator->SetFloat("direction", body.prevRelativeAngle, 0.0005f, frameStep);
    } else {
        // The breach cutscene places and turns the bodies itself.
        GameManager* battle = battleOnGrid();
        if (battle && battle->state != GameManager::GameState::ZedezuingCutscene)
            t.setRotation(
                engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::Euler(0, v, 0), frameStep * 20));
        if (animator) animator->SetFloat("direction", 0, 0.5f, frameStep);
    }

    if (animator) {
        if (isPlayer()) animator->SetBool("isSprinting", body.isSprinting);
        animator->SetBool("isMoving", body.isMoving);
    }
    if (isEnemy()) body.layer3On = movedX * movedX + movedZ * movedZ > 0 ? false : !body.isLeaning;
}
