#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "mission/RecEvent.h"

// The first turn's breach charge going off at the entry door.
class RecEventZedezuChargeEffect : public RecEvent {
public:
    explicit RecEventZedezuChargeEffect(engine::Transform& zedezuChargePoint);
    engine::Ref<engine::Object> zedezuChargePoint;
};
