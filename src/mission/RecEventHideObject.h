#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "mission/RecEvent.h"

// A piece of scenery a mission event put out of the way; playback deactivates it.
class RecEventHideObject : public RecEvent {
public:
    const char* kind() const override { return "RecEventHideObject"; }
    explicit RecEventHideObject(engine::Object& objectToHide);
    void execute() override;
    engine::Ref<engine::Object> objectToHide;
};
