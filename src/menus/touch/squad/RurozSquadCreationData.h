#pragma once
#include <array>
#include <string>

#include "campaign/Recruit.h"

class RurozSaveDataSquaddie;

// The state of the squad recruitment: which squad is being recruited (while one is, the player values
// answer that squad as the selected one), the four recruits, the team name, the wizard's step, and the
// replacement of a soldier killed in action, which the menu root starts on. Every draw comes from the
// game stream, so a seeded run recruits the same squad.
class RurozSquadCreationData {
public:
    using soldierInfo = Recruit;

    static constexpr int kPortraitCount = 16;
    static constexpr int kClassCount = 6;

    // All defined beside their reset in the .cpp, so a binary that uses them links the reset too.
    // The squad being recruited (or, while replacing, the selected squad); -1 when none.
    static int squadIndex;
    // The 0-based recruit being edited.
    static int currentMan;
    // Set once the wizard went past the fourth recruit; the next advance then returns to the confirmation.
    static bool reachedConfirmation;
    static std::array<soldierInfo, 4> soldiers;
    static std::string squadName;
    static std::array<int, 4> defaultMugs;
    // A killed soldier is being replaced, in the 0-based slot `replacementIndex` (-1 when none).
    static bool replacementMode;
    static int replacementIndex;
    // The killed soldier's names, and whether the killed-in-action notice is still to be shown.
    static std::string deadGuyFirstName;
    static std::string deadGuyLastName;
    static bool waitingToShowMessage;

    // Draws four recruits for squad 1..8 and its default team name.
    static void startCreation(int squad);
    // Puts the first soldier panel on the recruit being edited (after a start or a restart).
    static void ShowFirstPanel();
    // The same squad again from the first soldier panel.
    static void startOver();
    // Creates the squad and goes to the squad panel.
    static void completeCreation();
    // Writes the four soldier records, a custom gun each, the team name and the selection, and saves.
    static void createSquad();
    // The default team name of squad 1..8; empty for any other number.
    static std::string DefaultTeamName(int squad);

    // The current recruit's names and portrait; while replacing, the stored soldier's.
    static std::string getCurrentFirstName();
    static std::string getCurrentLastName();
    static void setCurrentFirstName(const std::string& name);
    static void setCurrentLastName(const std::string& name);
    static int getCurrentPortrait();
    static void setCurrentPortrait(int portrait);
    // The current recruit's class; while replacing, the stored soldier's `specID`, so the class shown is
    // the class saved.
    static int getCurrentSpecialization();
    static void setCurrentSpecialization(int spec);
    static void toNextSpecialization();
    static void toPrevSpecialization();

    // On to the next recruit with a fresh portrait; false when the confirmation is due.
    static bool toNextMan();

    // Finds the next dead soldier of the selected squad after `replacementIndex` and rewrites him in
    // memory as a fresh recruit; false when none is left.
    static bool checkForNeededReplacement();
    // Stores the replacement prepared by checkForNeededReplacement.
    static void saveReplacement();
    // The stored soldier being replaced, or null outside replacement.
    static RurozSaveDataSquaddie* ReplacedSoldier();
};
