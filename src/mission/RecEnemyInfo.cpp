#include "mission/RecEnemyInfo.h"
