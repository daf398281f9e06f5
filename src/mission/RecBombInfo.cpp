#include "mission/RecBombInfo.h"
