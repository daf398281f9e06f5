#include "presentation/figures/ArmSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

namespace {
constexpr float kEpsilon = 1e-5f;

// Any unit vector at right angles to `dir`, preferring one that points down (an arm hangs its elbow low).
Vector3 Perpendicular(Vector3 dir) {
    for (Vector3 guess : {Vector3::down(), Vector3::back(), Vector3::right()}) {
        Vector3 side = guess - dir * Vector3::Dot(guess, dir);
        if (side.magnitude() > 1e-3f) return side.normalized();
    }
    return Vector3::down();
}

// A rotation whose +z runs along `dir`, with an up that stays valid for vertical bones.
engine::Quaternion Along(Vector3 dir) {
    const Vector3 up =
        std::fabs(Vector3::Dot(dir, Vector3::up())) > 0.99f ? Vector3::forward() : Vector3::up();
    return engine::Quaternion::LookRotation(dir, up);
}
}  // namespace

ArmSolver::Pose ArmSolver::Solve(Vector3 shoulder, Vector3 target, float upperLength, float lowerLength,
                                 Vector3 pole) {
    upperLength = std::max(upperLength, kEpsilon);
    lowerLength = std::max(lowerLength, kEpsilon);
    Vector3 toTarget = target - shoulder;
    float distance = toTarget.magnitude();
    Vector3 dir;
    if (distance > kEpsilon) {
        dir = toTarget / distance;
    } else {
        const Vector3 toPole = pole - shoulder;
        dir = toPole.magnitude() > kEpsilon ? toPole.normalized() : Vector3::forward();
    }
    // The hand stays where the bones can put it: no nearer than the folded arm, no farther than the
    // straight one.
    const float reach =
        std::clamp(distance, std::fabs(upperLength - lowerLength) + kEpsilon, upperLength + lowerLength);
    // The elbow's place along the shoulder-hand line and its distance off it (law of cosines).
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    const float off = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    Vector3 bend = (pole - shoulder) - dir * Vector3::Dot(pole - shoulder, dir);
    bend = bend.magnitude() > kEpsilon ? bend.normalized() : Perpendicular(dir);
    return {shoulder + dir * along + bend * off, shoulder + dir * reach};
}

void ArmSolver::Tick() {
    engine::Object* figure = gameObject()->parent();
    if (!figure || !target || !shoulder || !upperArm || !forearm || !hand) return;
    engine::Transform& space = figure->transform();
    // Solved in the figure's space, where the bone lengths are measured.
    const Vector3 from = shoulder->transform().localPosition();
    const Vector3 to = space.InverseTransformPoint(target->transform().position());
    const Vector3 pole = elbowTarget ? elbowTarget->transform().localPosition() : from + Vector3::down();
    pose_ = Solve(from, to, upperLength, lowerLength, pole);
    upperArm->transform().setLocalPosition(from);
    upperArm->transform().setLocalRotation(Along((pose_.elbow - from).normalized()));
    forearm->transform().setLocalPosition(pose_.elbow);
    forearm->transform().setLocalRotation(Along((pose_.hand - pose_.elbow).normalized()));
    hand->transform().setLocalPosition(pose_.hand);
    hand->transform().setLocalRotation(forearm->transform().localRotation());
}
