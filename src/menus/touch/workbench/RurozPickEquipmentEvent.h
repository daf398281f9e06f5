/*
 * Pairs a piece kind with the picker that is told of a click; with no picker linked, a click does
 * nothing.
 */
#pragma once
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozEquipmentpicker;

// One piece button of the recolour piece picker.
class RurozPickEquipmentEvent : public engine::Component {
public:
    EquipmentPiece::EquipmentType aType = EquipmentPiece::EquipmentType::Gun;
    engine::Ref<RurozEquipmentpicker> picker;

    void OnClick();

protected:
    void Awake() override;
};
