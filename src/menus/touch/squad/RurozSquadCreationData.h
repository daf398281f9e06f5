#pragma once

// The state of the squad recruitment. So far only which squad is being recruited; while one is, the
// player values answer that squad as the selected one.
class RurozSquadCreationData {
public:
    // The squad being recruited; -1 when none.
    static inline int squadIndex = -1;
    // The 0-based soldier slot of the recruitment's current step.
    static inline int currentMan = 0;

    static void startCreation(int squad) {
        squadIndex = squad;
        currentMan = 0;
    }
};
