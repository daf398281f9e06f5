#include "mission/RecDoorInfo.h"
