#include "mission/RecPcInfo.h"
