#include "mission/RecCharInfo.h"
