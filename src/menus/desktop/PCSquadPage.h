#pragma once

// The desktop squad page. So far only the squad it shows, which the catalogue's equip operations use
// instead of the selected squad when asked to.
class PCSquadPage {
public:
    // Defined beside its reset in the .cpp, so a binary that uses it links the reset too.
    static int squadViewingIndex;
};
