#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "mission/RecEvent.h"

// A piece of scenery a mission event put out of the way; playback deactivates it.
class RecEventHideObject : public RecEvent {
public:
    explicit RecEventHideObject(engine::Object& objectToHide);
    engine::Ref<engine::Object> objectToHide;
};
