#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

// Tags a piece of scenery with what it is made of, so a bullet hitting it shows the matching impact.
class EnvironmentObject : public engine::Component {
public:
    enum class enviroType {
        wood = 0,
        metal,
        cement,
        plaster,
        glass,
        cloth,
        sand,
        dirt,
        blood,
        water,
        food,
        mud,
        paper,
        electronics,
        brick,
        zorp,
        nightvane
    };

    enviroType objectType = enviroType::wood;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("objectType", s.objectType,
              engine::EnumNames<enviroType, 17>{{"wood", "metal", "cement", "plaster", "glass", "cloth",
                                                 "sand", "dirt", "blood", "water", "food", "mud", "paper",
                                                 "electronics", "brick", "zorp", "nightvane"}});
    }

    // The particle effect to play where a bullet hits this object; a hit on the "zorp" prop also reports
    // its achievement.
    std::string myImpactEffect() const;
    // The same for whatever a bullet hit: "default" for scenery without a material tag.
    static std::string ImpactEffectOf(const engine::Object* hit);
};
