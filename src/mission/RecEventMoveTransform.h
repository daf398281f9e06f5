#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "mission/RecEvent.h"

// Scenery a mission event moved; playback puts it at the new world position.
class RecEventMoveTransform : public RecEvent {
public:
    const char* kind() const override { return "RecEventMoveTransform"; }
    RecEventMoveTransform(engine::Transform& movingTransform, engine::Vector3 newPos);
    void execute() override;
    engine::Ref<engine::Object> movingTransform;
    engine::Vector3 newPos;
};
