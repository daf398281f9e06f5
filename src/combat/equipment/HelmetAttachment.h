#pragma once
#include "combat/equipment/Helmet.h"

// A part fitted to a helmet.
class HelmetAttachment : public Gear {
public:
    engine::Ref<Helmet> helmetParent;
};
