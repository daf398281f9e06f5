#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "mission/OrdersFile.h"

class GameManager;
class RecTurn;
class TutorialManager;

// Plays a battle from an orders file, as the headless player and the battle tests do: it ends the door
// selection as the door panel would, lays each turn's orders when the planning phase opens (a soldier
// without one holds), starts the action phase, and reports one line per turn played and one for the
// mission's end. It stops the run when the mission is over or the turns to play have run out.
// In the training level (a level with a tutorial director) it plays the guided turns instead: each soldier's
// prescribed move as the tutorial's path tool accepts it, then the breach; an orders file is not used there.
class BattleScript : public engine::Component {
public:
    std::vector<TurnOrders> turns;
    // Turns to play; the run stops at the planning phase after the last.
    int32_t maxTurns = 100;
    // At the mission's end the script goes on to the report as the continue button would, instead of
    // ending the run (a battle launched from the menus).
    bool leaveWhenOver = false;
    // The player chooses the doors and plans every turn (the taps of a replayed input script): the script
    // only reports each turn played and the mission's end, and leaves the run going to show that end.
    bool playerPlans = false;
    std::vector<std::string> lines;
    bool finished = false;
    // The orders could not be carried out in this battle (a bad cell or soldier): the first problem.
    std::string error;

protected:
    void Update() override;

private:
    void layTurn(GameManager& battle);
    // One frame of a battle the player plans: the reports only.
    void playerFrame(GameManager& battle);
    // One frame of the training level; the director decides what is due.
    void tutorialFrame(GameManager& battle, TutorialManager& director);
    // Presses each flashing portrait, lays that soldier's prescribed move, then presses the breach. False,
    // with the run finished, when a move cannot be laid.
    bool layGuidedTurn(GameManager& battle, TutorialManager& director);
    void reportTurn(GameManager& battle);
    // Into the log: the turn's shots (who fired at whom from which cells, and what each did) and where
    // everybody still up stands at its end, for whoever writes or checks an orders file.
    void logTurn(GameManager& battle, const RecTurn& turn) const;
    void finish(const std::string& line, int exitCode);
    // Into `lines` and onto the standard output; an error goes to the log instead.
    void say(const std::string& line, bool isError = false);

    bool checked_ = false;
    int32_t turnsLaid_ = 0;
    int32_t turnsReported_ = 0;
    // Enemies killed before the turn began (reserve enemies join later, so counts are taken per turn).
    int32_t killedAtTurnStart_ = 0;
};
