#pragma once

// The state of the squad recruitment. So far only which squad is being recruited; while one is, the
// player values answer that squad as the selected one.
class RurozSquadCreationData {
public:
    // Both defined beside their reset in the .cpp, so a binary that uses them links the reset too.
    // The squad being recruited; -1 when none.
    static int squadIndex;
    // The 0-based soldier slot of the recruitment's current step.
    static int currentMan;

    static void startCreation(int squad) {
        squadIndex = squad;
        currentMan = 0;
    }
};
