#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class EquipmentPiece;
class PCMarketplacePage;
class RurozSaveDataSquaddie;

// Copies of a soldier's saved gun, the body and each fitted part apart, each under its own anchor and in
// its saved colour (0: the piece's own). The loadout page's part buttons show them.
class PCCustomizeRenderCam : public engine::Component {
public:
    // Anchors and pieces in the order gun, grip, IR device, light, optics, suppressor, trigger.
    enum Piece { kGun = 0, kGrip, kIr, kLight, kOptics, kSuppressor, kTrigger, kPieces };
    static PCCustomizeRenderCam* instance();

    std::array<engine::Ref<engine::Object>, kPieces> parents;
    std::array<engine::Ref<EquipmentPiece>, kPieces> pieces;
    engine::Ref<RurozSaveDataSquaddie> squaddie;

    // Rebuilds the pieces for a soldier; with a page its part colour buttons follow the parts fitted.
    void LoadStuff(RurozSaveDataSquaddie* _squaddie, PCMarketplacePage* loadoutPage);
    void UpdateColors();

protected:
    void Awake() override;
    void OnDestroy() override;
};
