#pragma once
#include "combat/equipment/Gear.h"

// A vest; its armour is the Gear's.
class Vest : public Gear {};
