#pragma once

// The desktop squad page. So far only the squad it shows, which the catalogue's equip operations use
// instead of the selected squad when asked to.
class PCSquadPage {
public:
    static inline int squadViewingIndex = 0;
};
