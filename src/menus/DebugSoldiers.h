#pragma once
#include <cstdint>

// The two process-wide choices of the debug soldiers that the legacy menu's buttons and the touch menus'
// squad screens set: the campaign reads them through MenuLinks, the records through RecordLinks (both
// installed by MenuLinksInstall). Defined beside their reset in the .cpp, so a binary that uses them links
// the reset too.
struct DebugSoldiers {
    // The faction: true for the SEALs, false for the JTF2.
    static bool currDebugMans;
    // The stat level: 50, 75 or 100.
    static int32_t currDebugStats;
};
