#include "combat/equipment/EquipmentPiece.h"
