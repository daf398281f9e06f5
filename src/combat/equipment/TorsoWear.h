#pragma once
#include "combat/equipment/Gear.h"

// A uniform.
class TorsoWear : public Gear {};
