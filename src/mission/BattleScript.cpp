/*
 * Plays a battle frame by frame from its orders or the training level's guided moves, or only
 * watches and reports it when the player plans. Update looks at the battle's state and acts when a
 * planning phase opens, the door panel waits or the battle is over. Two counters carry the work
 * between frames: turnsLaid_ rises when a turn is started and turnsReported_ when its line is
 * said, so a turn is reported once, at the next planning phase or at the battle's end. The kills
 * of a turn are measured against killedAtTurnStart_, which therefore may change only after the
 * previous turn has been reported.
 */
#include "mission/BattleScript.h"

#include <cstdio>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "ai/orders/Tactic.h"
#include "ai/orders/TutorialPath.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Player.h"
#include "engine/log/Log.h"
#include "grid/GridCell.h"
#include "mission/BattleScene.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/OrderLayer.h"
#include "mission/RecEvent.h"
#include "mission/RecTurn.h"
#include "mission/RecordingFingerprint.h"
#include "planning/ChooseTutorialPath.h"
#include "planning/TutorialManager.h"

namespace {

using State = GameManager::GameState;

// A null reference adds 0, as a soldier out of the game does.
int32_t SoldiersUp(const GameManager& battle) {
    int32_t up = 0;
    for (const engine::Ref<PlayerCharacter>& pc : battle.playerCharacters) up += pc && !pc->isOutOfTheGame();
    return up;
}

// Reserve enemies not yet released count as neither up nor down.
bool InBattle(const EnemyCharacter& e) {
    return !e.life.isPooled;
}
// Counts only enemies that also pass InBattle, so the "enemies up" figure of reportTurn, enemies
// minus killed, cannot fall below zero.
bool Killed(const EnemyCharacter& e) {
    return InBattle(e) && e.life.myCondition == Character::condition::dead;
}

int32_t CountEnemies(const GameManager& battle, bool (*which)(const EnemyCharacter&)) {
    int32_t n = 0;
    for (const engine::Ref<EnemyCharacter>& e : battle.enemyCharacters) n += e && which(*e);
    return n;
}

// "soldier 2 at 5,10" or "enemy 3 at 9,6": the character's list place and, from the turn's samples, the
// cell he stood on at the tick given (his present cell without one).
std::string Who(const GameManager& battle, const RecTurn& turn, Character* c, int32_t tick) {
    if (!c) return "nobody";
    // Stays "someone" for a character found in neither list.
    std::string name = "someone";
    for (size_t i = 0; i < battle.playerCharacters.size(); ++i)
        if (battle.playerCharacters[i].get() == c) name = "soldier " + std::to_string(i);
    for (size_t i = 0; i < battle.enemyCharacters.size(); ++i)
        if (battle.enemyCharacters[i].get() == c) name = "enemy " + std::to_string(i);
    GridCell* cell = c->MyGridCell();
    // The tick is the index into the waypoints, so it is tested against both ends before it is
    // used; a tick of -1 skips the lookup and keeps the present cell.
    if (const RecWaypointPath* path = turn.path(c->record.myAlignment, c->record.recordingId);
        path && tick >= 0 && size_t(tick) < path->waypoints.size() && path->waypoints[size_t(tick)].gridCell)
        cell = path->waypoints[size_t(tick)].gridCell;
    if (!cell) return name;
    return name + " at " + std::to_string(cell->xCoordinate) + "," + std::to_string(cell->zCoordinate);
}

// Extraction is tested first, so such a win gets its own wording whatever hasWon says; "ended" is
// left for a battle neither won nor lost.
std::string MissionOverLine(GameManager& battle) {
    return std::string("mission over: ") +
           (battle.wonByExtraction ? "won by extraction"
            : battle.hasWon()      ? "won"
            : battle.hasLost()     ? "lost"
                                   : "ended") +
           ", recording " + RecordingFingerprint::Hex(RecordingFingerprint::Of(battle.recording()));
}

}  // namespace

void BattleScript::Update() {
    GameManager* battle = GameManager::m.get();
    if (!battle || finished) return;
    if (!checked_) {
        checked_ = true;
        if (TutorialManager::i && !turns.empty())
            engine::Log::Warning("the training level plays its own guided moves; the orders are not used");
        // Checks the orders of all turns before the first is played: a bad order for turn 5 ends
        // the run here with exit code 2, not four turns later.
        for (const TurnOrders& turn : turns)
            for (const PlannedOrder& order : turn.orders) {
                std::string problem = OrderLayer::Check(order, *battle);
                if (problem.empty()) continue;
                error = problem;
                finish("orders: " + problem, 2);
                return;
            }
    }
    if (playerPlans) {
        playerFrame(*battle);
        return;
    }
    // The door panel's confirmation: the doors stay as the level sets them.
    if (battle->state == State::SelectingDoors) {
        battle->state = State::SelectingSoldier;
        battle->betweenTurnCountdown = 2;
        return;
    }
    // Comes before the planning and turn limit tests, so a battle that ends in its last allowed
    // turn gives its result and not "turns run out". No planning phase follows the final turn, so
    // its report is made up for here.
    if (battle->state == State::GameOver || battle->missionOver) {
        if (turnsReported_ < turnsLaid_) reportTurn(*battle);
        const std::string line = MissionOverLine(*battle);
        if (leaveWhenOver) {
            // This way out does not pass through finish, which would quit the program, so the flag
            // is set here; without it a further Update would say the line and leave the battle
            // again.
            finished = true;
            say(line);
            BattleScene::LeaveBattle();
            return;
        }
        finish(line, 0);
        return;
    }
    if (TutorialManager* director = TutorialManager::i.get()) {
        tutorialFrame(*battle, *director);
        return;
    }
    // Planning opens in ChoosingForTactic on the first turn (after its banner) and in SelectingSoldier later.
    const bool planning = battle->state == State::ChoosingForTactic ||
                          (battle->state == State::SelectingSoldier && !battle->isFirstTurn);
    if (!planning) return;
    // Must come before layTurn, which overwrites the kill count the report subtracts.
    if (turnsReported_ < turnsLaid_) reportTurn(*battle);
    // With maxTurns 3, turns are laid while turnsLaid_ is 0, 1 and 2; the next planning phase
    // finds 3 and ends the run with exit code 0.
    if (turnsLaid_ >= maxTurns) {
        finish("turns run out after " + std::to_string(turnsLaid_) + ", recording " +
                   RecordingFingerprint::Hex(RecordingFingerprint::Of(battle->recording())),
               0);
        return;
    }
    layTurn(*battle);
}

void BattleScript::playerFrame(GameManager& battle) {
    // A turn counts as played once the planning phase opens after it (its replay plays no new turn).
    const bool planning = battle.state == State::ChoosingForTactic ||
                          (battle.state == State::SelectingSoldier && !battle.isFirstTurn);
    // Nothing is laid by this class when the player plans, so the number of turns comes from the
    // recording. With 3 recorded and 2 reported, turn 3 is reported and later frames of the same
    // planning phase stay silent.
    const int32_t played = int32_t(battle.recording().turns.size());
    const bool over = battle.state == State::GameOver || battle.missionOver;
    if ((planning || over) && !battle.doingInstantReplay && turnsReported_ < played) {
        turnsLaid_ = played;
        reportTurn(battle);
        // The player starts the next turn outside this class, so the kill count it is measured
        // against is taken now.
        killedAtTurnStart_ = CountEnemies(battle, Killed);
    }
    if (!over) return;
    // Only stops this script, so that the line is said once; unlike finish it does not ask the
    // engine to quit.
    finished = true;
    say(MissionOverLine(battle));
}

void BattleScript::layTurn(GameManager& battle) {
    // turnsLaid_ is the index of the turn to lay. Past the end of the list planned is null and the
    // soldiers hold: with two planned turns and maxTurns 5, turns 3 to 5 are played holding.
    const TurnOrders* planned = size_t(turnsLaid_) < turns.size() ? &turns[size_t(turnsLaid_)] : nullptr;
    // The planning phase opened the focused soldier's order with its tool; the orders replace it, so it is
    // cancelled as the window's order buttons cancel it, handing back the markers it laid.
    if (Tactic* open = battle.currentTactic.get()) open->cancel();
    battle.currentTactic = nullptr;
    // A throw the tool would not offer from where the soldier now stands is a fault of the orders, as a
    // cell off the grid is: the run stops rather than play a throw through a wall.
    if (planned)
        for (const PlannedOrder& o : planned->orders)
            if (std::string problem = OrderLayer::CheckFromHere(o, battle); !problem.empty()) {
                // The whole turn is checked before its first order is laid, so a refused order
                // stops the run with none of them laid. The message counts turns from 1, hence the
                // + 1.
                error = "line " + std::to_string(o.line) + ": turn " + std::to_string(turnsLaid_ + 1) + ": " +
                        problem;
                finish("orders: " + error, 2);
                return;
            }
    // Orders name a soldier by his place in this list, so those out of the game are skipped
    // without renumbering the rest, and an order for one of them is not laid.
    for (size_t i = 0; i < battle.playerCharacters.size(); ++i) {
        PlayerCharacter* soldier = battle.playerCharacters[i].get();
        if (!soldier || soldier->isOutOfTheGame()) continue;
        // The search runs through to the end: if a turn holds two orders for one soldier, the
        // later one is used.
        const PlannedOrder* order = nullptr;
        if (planned)
            for (const PlannedOrder& o : planned->orders)
                if (o.soldier == int32_t(i)) order = &o;
        std::string why;
        // A refusal at this point does not stop the run, unlike the check above: it is logged and
        // the soldier holds.
        if (order && OrderLayer::Lay(*order, battle, why)) continue;
        if (order)
            engine::Log::Warning("orders line " + std::to_string(order->line) + ": " + why + "; soldier " +
                                 std::to_string(i) + " holds");
        OrderLayer::Hold(*soldier);
    }
    // Orders laid from a file pass no order menu, whose refill would show them: the bar is told here.
    BattleView::Get().UpdateManBarTactics();
    killedAtTurnStart_ = CountEnemies(battle, Killed);
    // Raised before the action phase starts, so whatever ends the battle from here on finds this
    // turn still to be reported.
    ++turnsLaid_;
    battle.startActionPhase();
}

void BattleScript::tutorialFrame(GameManager& battle, TutorialManager& director) {
    using Step = TutorialManager::TutorialState;
    // Nobody here moves a camera: the lesson about it is skipped.
    director.EndCameraLesson();
    // Both the battle and the director must be waiting for a portrait; in other frames the guided
    // turn is still under way.
    if (battle.state != State::WaitForTutAction || director.state != Step::SelectingPortrait) return;
    if (turnsReported_ < turnsLaid_) reportTurn(battle);
    const std::string recording =
        "recording " + RecordingFingerprint::Hex(RecordingFingerprint::Of(battle.recording()));
    if (turnsLaid_ >= maxTurns) {
        finish("turns run out after " + std::to_string(turnsLaid_) + ", " + recording, 0);
        return;
    }
    // Update has already handled a finished battle, so running out of goals here means the mission
    // is still open; exit code 1 keeps this apart from the 2 of a move that cannot be made.
    if (!TutorialManager::goalFor(director.tutorialTurn, director.currentSoldierMan)) {
        finish("the guided turns are over and the mission is not won, " + recording, 1);
        return;
    }
    // On false, layGuidedTurn has already said why and finished the run.
    if (!layGuidedTurn(battle, director)) return;
    killedAtTurnStart_ = CountEnemies(battle, Killed);
    ++turnsLaid_;
    director.BreachPressed(battle);
}

bool BattleScript::layGuidedTurn(GameManager& battle, TutorialManager& director) {
    const int32_t turn = director.tutorialTurn;
    // The loop changes neither the state nor the soldier itself: the portrait press and the
    // scripted move must bring the director on, and both are read afresh on each pass.
    while (director.state == TutorialManager::TutorialState::SelectingPortrait) {
        const int32_t soldier = director.currentSoldierMan;
        const std::string who = "turn " + std::to_string(turn) + ", soldier " + std::to_string(soldier);
        if (!director.TutorialPortraitPressed(battle, soldier)) {
            finish("tutorial: the portrait of " + who + " cannot be pressed", 2);
            return false;
        }
        // The press must have left a TutorialPath as the current tactic; the cast gives null for
        // no tactic or another kind, which ends the run like a move that cannot be laid.
        auto* order = dynamic_cast<TutorialPath*>(battle.currentTactic.get());
        if (!order || !order->ctp || !order->ctp->LayScriptedMove()) {
            finish("tutorial: the level does not allow the prescribed move of " + who, 2);
            return false;
        }
    }
    return true;
}

void BattleScript::reportTurn(GameManager& battle) {
    int32_t shots = 0;
    // Without a recorded turn the line is still said, with 0 shots and no detail in the log.
    if (RecTurn* turn = battle.recording().CurrentTurn()) {
        for (const auto& event : turn->events)
            shots += dynamic_cast<const RecEventGunshot*>(event.get()) != nullptr;
        logTurn(battle, *turn);
    }
    // Both counts cover the battle so far. With 8 enemies in battle, 5 dead now and 3 dead at the
    // turn's start, the line reads enemies up 3/8, kills 2.
    const int32_t killed = CountEnemies(battle, Killed);
    const int32_t enemies = CountEnemies(battle, InBattle);
    ++turnsReported_;
    say("turn " + std::to_string(turnsReported_) + ": soldiers up " + std::to_string(SoldiersUp(battle)) +
        "/" + std::to_string(battle.playerCharacters.size()) + ", enemies up " +
        std::to_string(enemies - killed) + "/" + std::to_string(enemies) + ", shots " +
        std::to_string(shots) + ", kills " + std::to_string(killed - killedAtTurnStart_));
}

void BattleScript::logTurn(GameManager& battle, const RecTurn& turn) const {
    // Called before reportTurn raises the counter, so the first turn finds 0 and is logged as turn
    // 1.
    const std::string number = std::to_string(turnsReported_ + 1);
    for (const auto& event : turn.events) {
        const auto* shot = dynamic_cast<const RecEventGunshot*>(event.get());
        if (!shot) continue;
        // Shooter and target are both placed at the tick the shot began, not where they stand when
        // the turn is logged.
        engine::Log::Info("turn " + number + " tick " + std::to_string(shot->startFrame) + ": " +
                          Who(battle, turn, shot->shooter.get(), shot->startFrame) + " shoots " +
                          Who(battle, turn, shot->target.get(), shot->startFrame) + ", damage " +
                          std::to_string(shot->damage) + (shot->tag.empty() ? "" : " " + shot->tag));
    }
    std::string standing = "turn " + number + " ends:";
    auto add = [&](Character* c) {
        if (!c || c->isDead() || !c->isAlive()) return;
        // The tick of -1 makes Who give the present cell, which is where the character stands as
        // the turn ends.
        standing += " " + Who(battle, turn, c, -1) + " (health " + std::to_string(c->life.health);
        for (const engine::Ref<EquipmentPiece>& item : {c->gear.itemOne, c->gear.itemTwo})
            if (item) standing += ", " + item->equipmentId;
        standing += ")";
    };
    for (const engine::Ref<PlayerCharacter>& pc : battle.playerCharacters) add(pc.get());
    // The lambda drops null and dead characters but knows nothing of the reserve, so pooled
    // enemies are kept out here.
    for (const engine::Ref<EnemyCharacter>& e : battle.enemyCharacters)
        if (e && InBattle(*e)) add(e.get());
    engine::Log::Info(standing);
}

// Callers return straight after this, so nothing more is played in the frame; the flag makes later
// Updates return at once.
void BattleScript::finish(const std::string& line, int exitCode) {
    finished = true;
    say(line, exitCode != 0);
    if (exitCode != 0)
        engine::Player::QuitWithError(exitCode);
    else
        engine::Player::Quit();
}

void BattleScript::say(const std::string& line, bool isError) {
    // Keeps error lines as well, though those go to the log and not to the standard output.
    lines.push_back(line);
    if (isError) {
        engine::Log::Error(line);
        return;
    }
    std::printf("%s\n", line.c_str());
    // Standard output is usually buffered when it is piped; the flush lets a reading program see
    // each line as it is said.
    std::fflush(stdout);
}
