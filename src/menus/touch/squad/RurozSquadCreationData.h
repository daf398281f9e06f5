#pragma once
#include <string>

// The state of the squad recruitment: which squad is being recruited (while one is, the player values
// answer that squad as the selected one), the wizard's step, and the replacement of a soldier killed in
// action, which the menu root starts on.
class RurozSquadCreationData {
public:
    // All defined beside their reset in the .cpp, so a binary that uses them links the reset too.
    // The squad being recruited; -1 when none.
    static int squadIndex;
    // The 0-based soldier slot of the recruitment's current step.
    static int currentMan;
    // A killed soldier is being replaced, in the 0-based slot `replacementIndex` (-1 when none).
    static bool replacementMode;
    static int replacementIndex;
    // The killed soldier's names, and whether the killed-in-action notice is still to be shown.
    static std::string deadGuyFirstName;
    static std::string deadGuyLastName;
    static bool waitingToShowMessage;

    static void startCreation(int squad) {
        squadIndex = squad;
        currentMan = 0;
    }
};
