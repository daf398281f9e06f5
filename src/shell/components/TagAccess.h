#pragma once
#include "shell/components/NfpRecords.h"

namespace NFP {

// Figure-tag access of a console edition. Nothing detects tags here: every operation succeeds and
// does nothing.
class TagAccess {
public:
    TagInfo tagInfo;
    bool tagExist = false;

    bool StartDetection() { return true; }
    bool StopDetection() { return true; }
    bool Mount() { return true; }
    bool UnMount() { return true; }
};

}  // namespace NFP
