#include "combat/equipment/EquipmentPiece.h"

void EquipmentPiece::ReadFields(EquipmentPiece& piece, const engine::FieldReader& fields) {
    fields.Read("equipmentId", piece.equipmentId);
    fields.Read("speedImpact", piece.speedImpact);
    fields.Read("goldPrice", piece.goldPrice);
    fields.Read("silverPrice", piece.silverPrice);
    fields.Read("isStock", piece.isStock);
    fields.Read("equipmentType", piece.equipmentType);
    fields.Read("consumableType", piece.consumableType);
    fields.Read("medpackStrength", piece.medpackStrength);
    fields.Read("renderCameraOffset", piece.renderCameraOffset);
    fields.Read("renderCameraRotation", piece.renderCameraRotation);
}
