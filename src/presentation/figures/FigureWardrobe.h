#pragma once
#include <string>

#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

// What a figure wears, on the character's object. The pieces here are looks only: the character's own
// equipment fields, which decide armour and ratings, belong to the battle's set-up and stay untouched.
class FigureWardrobe : public engine::Component {
public:
    engine::Ref<TorsoWear> uniform, vest;
    engine::Ref<Helmet> helmet, facegear;
    // Face gear without a helmet component, hung at the head as it is.
    engine::Ref<engine::Object> facegearModel;
};
