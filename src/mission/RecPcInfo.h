#pragma once
#include "mission/RecCharInfo.h"

// A soldier at the start of a recorded turn.
struct RecPcInfo : RecCharInfo {
    RecPcInfo(int32_t health, bool isExtracted, bool isDbno)
        : RecCharInfo(health), isExtracted(isExtracted), isDbno(isDbno) {}
    bool isExtracted = false;
    // Down but not out.
    bool isDbno = false;
};
