#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// A gun part: four modifiers the gun sums into its statistics, and the points where it puts the muzzle
// flash and the left hand. Its equipment type picks the gun's slot for it.
class GunAttachment : public EquipmentPiece {
public:
    // Local position under the gun's mount point.
    engine::Vector3 localOffset{0.f, 0.f, 0.f};
    // Where the left hand holds a gun with this grip, and where the flash sits with this muzzle device;
    // points of the part's own model.
    engine::Ref<engine::Object> leftHandGrip;
    engine::Ref<engine::Object> muzzleFlashPos;
    // Overwritten whenever the part is fitted by id: with the catalogue's values, or 0 for a bare part.
    int32_t accuracyModifier = 1;
    float noiseModifier = 1.f;
    float powerModifier = 1.f;
    float timeBetweenShotsModifier = 1.f;
    // The shot sound of a gun whose fitted muzzle device this is; empty for the gun's own.
    std::string fireSoundOverride;
    engine::Color defaultColor = engine::Color::white();
    std::string defaultSwatchIcon;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<GunAttachment>(*this);
    }

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        EquipmentPiece::VisitFields(s, visit);
        visit("localOffset", s.localOffset);
        visit("accuracyModifier", s.accuracyModifier);
        visit("noiseModifier", s.noiseModifier);
        visit("powerModifier", s.powerModifier);
        visit("timeBetweenShotsModifier", s.timeBetweenShotsModifier);
        visit("fireSoundOverride", s.fireSoundOverride);
        visit("defaultColor", s.defaultColor);
        visit("defaultSwatchIcon", s.defaultSwatchIcon);
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
