#include "shell/components/MatchPosition.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

void MatchPosition::OnCloned(const engine::CloneMap& map) {
    map.Remap(transformToMatch);
}

void MatchPosition::Awake() {
    originalLocalPosition = transform().localPosition();
}

void MatchPosition::Update() {
    // Restoring first makes the unmatched axes relative to the parent, not to last frame's result.
    transform().setLocalPosition(originalLocalPosition);
    engine::Object* other = transformToMatch.get();
    if (!other) return;
    engine::Vector3 own = transform().position();
    engine::Vector3 target = other->transform().position();
    transform().setPosition(
        {matchX ? target.x : own.x, matchY ? target.y : own.y, matchZ ? target.z : own.z});
}
