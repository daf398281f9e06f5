#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "mission/RecEvent.h"

// The first turn's breach charge going off at the entry door.
class RecEventZedezuChargeEffect : public RecEvent {
public:
    const char* kind() const override { return "RecEventZedezuChargeEffect"; }
    explicit RecEventZedezuChargeEffect(engine::Transform& zedezuChargePoint);
    void execute() override;
    engine::Ref<engine::Object> zedezuChargePoint;
};
