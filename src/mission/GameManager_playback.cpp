/*
 * Shows a recorded turn frame by frame and then leads the battle into its next phase. A playback
 * time of -1 first puts the visible battle back to the turn's start; later calls place the bodies,
 * run the recorded events and slow time near the end. The last frame settles the final picture and
 * hands over to the next turn, a return to planning or the end of the mission. Two detours
 * interrupt this through the state: the entry cutscene before the first turn, and the bomb failure
 * fade, which resumes the hand-over when it is done.
 */
#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "campaign/AchievementManager.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/audio/AudioCategory.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Easing.h"
#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/LevelManager.h"
#include "mission/MissionEvent.h"
#include "mission/PlaybackShow.h"
#include "mission/Room.h"
#include "mission/ShownPoints.h"
#include "planning/TutorialManager.h"
#include "planning/WorldDoor.h"
#include "platform_sdk/Hublane.h"
#include "shell/VykTimer.h"

namespace {

// Puts the visible body where the sample says, facing and animating as recorded.
void applySample(Character& c, const RecWaypoint& s) {
    // The sample gives only x and z; the height is fixed.
    c.gameObject()->transform().setPosition({s.locX, -0.5f, s.locZ});
    c.sight.directionOfMove = s.directionOfMove;
    c.sight.directionOfView = s.directionOfView;
    c.setMyAnimState(s.myAnimState);
}

}  // namespace

void GameManager::turnPlayback() {
    GameRecording& rec = recording();
    RecTurn* turn = rec.CurrentTurn();
    if (!turn) return;
    // -1 asks for a fresh start. This call only restores the picture and sets the time to 0, so
    // the movement begins with the next call.
    if (rec.currentPlaybackTime == -1) {
        restoreTurnStart(*turn);
        return;
    }
    if (doingBombDefusal()) {
        // The shown timer runs down smoothly but never below the real one, which already holds the
        // result of the turn. Shown 10 against real 8, it counts down and then waits at 8.
        visualTimeForBombsToGoOff =
            std::max(visualTimeForBombsToGoOff - engine::Time::deltaTime(), timeForBombsToGoOff);
        BattleView::Get().UpdateBombHealthOverlays();
    }
    // Without a sample for this time the character stays where he was last placed.
    auto place = [&](Character& c, int32_t i) {
        if (std::optional<RecWaypoint> s =
                turn->TweenWaypoint(c.record.myAlignment, i, rec.currentPlaybackTime))
            applySample(c, *s);
    };
    for (size_t i = 0; i < playerCharacters.size(); ++i)
        if (PlayerCharacter* pc = playerCharacters[i].get()) place(*pc, int32_t(i));
    for (size_t i = 0; i < enemyCharacters.size(); ++i)
        if (EnemyCharacter* e = enemyCharacters[i].get()) place(*e, int32_t(i));
    // The clock is handed over before the events run, so that cues added by them belong to this
    // frame's time.
    PlaybackShow::playbackSeconds = rec.currentPlaybackTime * GameRecording::recordingDeltaTime;
    PlaybackShow::instantReplay = doingInstantReplay;
    rec.ProcessEvents();
    rec.ProcessTimerEvents();
    // Playback time is counted in recorded frames, 30 to the second: a step of 0.02 s advances it
    // by 0.6. The step is scaled time, so the slowdown below also slows the recording.
    rec.currentPlaybackTime += engine::Time::deltaTime() * 30;

    const float endSeconds = float(turn->totalFramesRecorded) * GameRecording::recordingDeltaTime;
    // The slowdown starts once, with less than 0.3 s left: for a turn of 10 s, just after 9.7 s.
    if (!turnSlowdownStarted && rec.currentPlaybackTime / 30 > endSeconds - 0.3f) {
        if (wonByExtraction) {
            hideHealthBlocks();
            showExtractionEnding(true);
        }
        turnSlowdownStarted = true;
        // Ends the ramp a little before the recording does: starting at 9.72 s of 10 s gives 0.23
        // s. A long frame that lands at 9.97 s gives a negative length, which is treated further
        // down as a finished ramp.
        slowdownDuration = endSeconds - rec.currentPlaybackTime / 30 - 0.05f;
        slowdownElapsed = 0;
        slowingDown = true;
    } else if (slowingDown) {
        // Measured in unscaled time because the ramp itself lowers the time scale; scaled time
        // would make it stretch itself out.
        slowdownElapsed += engine::Time::unscaledDeltaTime();
    }
    if (slowingDown) {
        const float t = slowdownDuration > 0 ? std::min(slowdownElapsed / slowdownDuration, 1.0f) : 1.0f;
        DampenTime(engine::Easing::Evaluate(engine::Ease::EaseOutQuint, t));
        if (t >= 1) DampingDone();
    }

    if (rec.currentPlaybackTime >= float(turn->totalFramesRecorded)) {
        // Cleared so that the next playback can start its own slowdown.
        turnSlowdownStarted = false;
        playbackFinalFrame();
        isFirstTurn = false;
        if (doingInstantReplay) instantReplayDone();
        // A won extraction has no kill camera: its end plays at once, back on the tactical camera.
        if (wonByExtraction) {
            showExtractionEnding(false);
            BattleView::Get().startEndMission();
        }
        // Comes last, after the final frame has possibly set BombFailure, which this call must see
        // in order to hold back.
        actionsDoneStartPlanning();
    }
}

// The characters and bombs already hold the results of the turn, so only what is shown is set back
// here, from the records taken at its start. Entries beyond the shorter of list and record are
// left alone.
void GameManager::restoreTurnStart(const RecTurn& turn) {
    GameRecording& rec = recording();
    rec.currentPlaybackTime = 0;
    showHealthBlocks();
    for (const engine::Ref<MissionEvent>& event : missionEvents)
        if (event) event->restoreTurnStartState();
    hideExtractionCellVisuals();
    if (doingBombDefusal()) {
        BattleView::Get().setWhiteFlash(false, 0, 1);
        hideBombCellVisuals();
        visualTimeForBombsToGoOff = turn.startingTimeLeftForBombsToGoOff;
        for (size_t i = 0; i < bombs.size(); ++i) {
            Bomb* bomb = bombs[i].get();
            if (!bomb || !turn.bombsStartState || i >= turn.bombsStartState->size()) continue;
            const RecBombInfo& r = (*turn.bombsStartState)[i];
            bomb->visualTimeLeftToDefuse = r.timeLeftToDefuse;
            // A bomb revealed during the turn hides until its reveal plays; the others only lose their pin.
            if (!bomb->isHidden && r.isHidden)
                bomb->hideMe();
            else
                bomb->hideMyPin();
        }
    }
    for (size_t i = 0; i < playerCharacters.size() && i < turn.playerCharactersStartState.size(); ++i) {
        PlayerCharacter* pc = playerCharacters[i].get();
        if (!pc) continue;
        const RecPcInfo& r = turn.playerCharactersStartState[i];
        pc->life.visualHealth = r.health;
        // Killed or downed during the turn: he is shown as he began it until the recording says otherwise.
        if ((pc->isDead() || pc->isDbno() || pc->isPermadead()) && r.health >= 1)
            PlaybackShow::showStanding(*pc);
        else if (pc->isPermadead() && r.isDbno)
            PlaybackShow::showDown(*pc);
        // Extracted during this turn, so he has to be visible again until the recording takes him
        // out.
        if (pc->isExtracted && !r.isExtracted) pc->showMe();
        // The bombs going off took the names away; a replay of the turn shows them again.
        if (doingBombDefusal() && pc->life.visualHealth > 0) BattleView::Get().setNameMarkerShown(*pc, true);
    }
    BattleView::Get().UpdateSoldierHealthOverlays();
    for (size_t i = 0; i < enemyCharacters.size() && i < turn.enemyCharactersStartState.size(); ++i) {
        EnemyCharacter* e = enemyCharacters[i].get();
        if (!e) continue;
        const RecEnemyInfo& r = turn.enemyCharactersStartState[i];
        e->life.visualHealth = r.health;
        // In turn 0 enemies are treated as standing whatever health was recorded. Pooled ones are
        // not stood up.
        if (r.health > 0 || turn.whichTurn == 0) {
            if (e->isDead() && !e->life.isPooled) PlaybackShow::showStanding(*e);
            PlaybackShow::lookOf(*e).confused = r.isFlashed;
            e->body.isFlashed = r.isFlashed;
        }
        // Hides an enemy who was revealed in the course of the turn, so that the reveal can play
        // again.
        if (!e->look.isHidden && r.isHidden) e->hideMe();
    }
    if (WorldDoor::worldDoors) {
        // The records hold the doors that existed when the turn began, in list order.
        size_t k = 0;
        for (const engine::Ref<WorldDoor>& door : *WorldDoor::worldDoors) {
            if (!door) continue;
            if (k >= turn.doorsStartState.size()) break;
            door->SetStateVisual(turn.doorsStartState[k].myDoorState, turn.doorsStartState[k].secondary);
            // Counts only the doors that still exist, so a null entry in the list does not shift
            // the records of those after it.
            ++k;
        }
    }
    // The entry is shown once, before the first playback. The time is left at 0, not -1, so that
    // playback goes on afterwards without restoring the start and launching the cutscene again.
    if (isFirstTurn && !doingExtraction()) {
        playZedezuingCutscene();
        rec.currentPlaybackTime = 0;
    }
}

// Once the game is over, extracted soldiers get their ring back emptied. Hidden enemies are
// skipped, since a ring would give away their position.
void GameManager::showHealthBlocks() {
    BattleView& view = BattleView::Get();
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters) {
        engine::Component* ring = pc ? pc->look.myHealthBlocks.get() : nullptr;
        if (!ring) continue;
        if (pc->isExtracted && state == GameState::GameOver) view.emptyRing(*pc);
        ring->gameObject()->SetActive(true);
    }
    for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
        if (engine::Component* ring = e && !e->look.isHidden ? e->look.myHealthBlocks.get() : nullptr)
            ring->gameObject()->SetActive(true);
}

void GameManager::hideHealthBlocks() {
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
        if (engine::Component* ring = pc ? pc->look.myHealthBlocks.get() : nullptr)
            ring->gameObject()->SetActive(false);
    for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
        if (engine::Component* ring = e && !e->look.isHidden ? e->look.myHealthBlocks.get() : nullptr)
            ring->gameObject()->SetActive(false);
}

// Switches the ending view, its cameras and the over-shoulder objects together, so a call with
// true needs a later one with false. Either camera may be absent.
void GameManager::showExtractionEnding(bool on) {
    BattleView::Get().showExtractionEnding(on);
    if (engine::Camera* close = extractionCam.get()) close->setEnabled(on);
    if (engine::Camera* back = levelManager ? levelManager->extractionBackgroundCam.get() : nullptr)
        back->setEnabled(on);
    if (on)
        showOverShoulderObjects();
    else
        hideOverShoulderObjects();
}

// Settles the picture on the results of the turn, because the playback time seldom lands exactly
// on the last recorded frame.
void GameManager::playbackFinalFrame() {
    GameRecording& rec = recording();
    RecTurn* turn = rec.CurrentTurn();
    if (doingBombDefusal()) {
        engine::AudioController::Stop("bomb_alarm_first");
        engine::AudioController::Stop("bomb_alarm_second");
        visualTimeForBombsToGoOff = timeForBombsToGoOff;
        BattleView::Get().UpdateBombHealthOverlays();
        // Pins come back only while the battle goes on. If it is over because the time ran out,
        // the explosion starts here and sets the state that actionsDoneStartPlanning checks.
        if (!allActionOver) {
            for (const engine::Ref<Bomb>& b : bombs)
                if (b && !b->isHidden) b->showMyPin();
        } else if (timeForBombsToGoOff <= 0.005f) {
            showBombsGoingOff();
        }
    }
    auto placeLast = [&](Character& c, bool inTheFight) {
        const RecWaypointPath* path = turn ? turn->path(c.record.myAlignment, c.record.recordingId) : nullptr;
        // Places the body on the last recorded waypoint; with no path or an empty one it stays
        // where it is.
        if (path && !path->waypoints.empty()) applySample(c, path->waypoints.back());
        c.body.isFiddling = false;
        // A soldier's throw pose ends with the turn.
        if (const PlaybackShow::Look* look = PlaybackShow::findLook(c);
            c.isPlayer() && look && (look->overrideMode == 5 || look->overrideMode == 6))
            PlaybackShow::lookOf(c).overrideMode = 0;
        // Two times in three a gun still firing at the last tick shows its flash once more.
        if (inTheFight && c.body.isShooting && engine::Random::Cosmetic().Range(0, 3) != 0) {
            if (Gun* gun = c.gear.myGun.get()) gun->fakeMuzzleFlash();
            PlaybackShow::add(PlaybackShow::Cue::MuzzleFlash, "", ShownPoints::muzzlePoint(c)).on =
                engine::Ref<Character>(&c);
        }
    };
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
        if (pc) placeLast(*pc, !pc->isOutOfTheGame());
    for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
        if (e) placeLast(*e, e->isAlive());
    // Events of the last tick that a long frame skipped still run.
    PlaybackShow::playbackSeconds = rec.currentPlaybackTime * GameRecording::recordingDeltaTime;
    PlaybackShow::instantReplay = doingInstantReplay;
    rec.ProcessEvents();
    rec.ProcessTimerEvents();
}

void GameManager::DampenTime(float val) {
    const float v = std::clamp(val, 0.0f, 1.0f);
    // Maps 0 to normal speed and 1 to a tenth of it; 0.5 gives 0.55. The pitch of the effects gets
    // the same factor, so sound slows with the picture.
    const float scale = 1 + (0.1f - 1) * v;
    if (engine::AudioCategory* sfx = engine::AudioController::GetCategory("SFX")) sfx->setPitch(scale);
    engine::Time::setTimeScale(scale);
}

void GameManager::DampingDone() {
    slowingDown = false;
    // Only a won extraction returns to normal speed here. In other cases the scale stays at the
    // 0.1 the ramp ended on.
    if (wonByExtraction) engine::Time::setTimeScale(1);
}

void GameManager::actionsDoneStartPlanning() {
    DispatchEvents();
    // The bomb failure fade is still to be shown. handleBombFailure calls this method again once
    // it has finished and the state is GameOver.
    if (state == GameState::BombFailure) return;
    if (missionOver)
        state = GameState::GameOver;
    else if (!doingInstantReplay)
        state = GameState::WaitingToEvaluate;
    if (hasWon() || hasLost()) {
        betweenTurnCountdown = 0;
    } else if (playedFirstReplay) {
        // evaluateWinLose has already dealt with a playback, so this one is a repeat: planning
        // resumes and currentTurn is not raised again.
        showExtractionCellVisuals();
        showBombCellVisuals();
        state = GameState::ChoosingForTactic;
    } else {
        // Raised before the event and the announcement, so both carry the number of the turn about
        // to be planned.
        ++currentTurn;
        Hublane::Event(
            "{hublane:event.phasestart:phase starts, parameter is the number of the current phase}",
            float(currentTurn));
        enemiesKilledInTurn = 0;
        betweenTurnCountdown = 3;
        announcePlanningPhase();
        WorldDoor::ToggleHighlighters(true);
    }
}

void GameManager::evaluateWinLose() {
    // The result is given out once; later calls do nothing.
    if (evaluated) return;
    playedFirstReplay = true;
    turnSlowdownStarted = false;
    if (hasWon() || hasLost()) {
        evaluated = true;
        // The win is asked first, so a battle that meets both conditions, such as the last enemy
        // falling together with the last soldier, counts as won.
        if (hasWon())
            gameWon();
        else
            gameLost();
        // A won tutorial skips the common end; the battle is over all the same.
        missionOver = true;
        state = GameState::GameOver;
        return;
    }
    // Clears the kinds before the planning phase opens, so that focusing a soldier does not bring
    // back last turn's tool.
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
        if (pc) pc->orders.tacticVariation = Character::TacticVariation::Unassigned;
    openPlanningPhase();
    if (!TutorialRunning()) BattleView::Get().UpdateManBarTactics();
    // In the tutorial the director opens the next guided turn instead of a free planning phase.
    if (TutorialManager* director = TutorialManager::i.get()) director->NextTurn(*this);
}

void GameManager::openPlanningPhase() {
    AchievementManager::resetCurCheevos();
    // Last turn's orders and controllers go now that nothing of that turn runs any more.
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
        if (pc) pc->dropOrdersAndControllers();
    for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
        if (e) e->dropOrdersAndControllers();
    // The open order may be among those just dropped, so the reference goes with them before a new
    // round of choices starts.
    currentTactic.reset();
    state = GameState::SelectingSoldier;
    if (!TutorialRunning()) startMakingChoicesForRound();
}

void GameManager::showBombsGoingOff() {
    BattleView& view = BattleView::Get();
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters) {
        if (!pc) continue;
        view.setNameMarkerShown(*pc, false);
        if (engine::Component* ring = pc->look.myHealthBlocks.get()) ring->gameObject()->SetActive(false);
    }
    // This state makes actionsDoneStartPlanning return early, so the end of the mission waits for
    // the fade run by handleBombFailure.
    state = GameState::BombFailure;
    view.setWhiteFlash(true, 0, 1);
    timeToFadeWhite = 1;
    timeToFadeBlack = 1;
    view.shakeCameraPivot(1, {1, 1, 1});
    engine::AudioController::Play("Bomb_Defusal_FX");
    for (const engine::Ref<Bomb>& b : bombs)
        if (b) b->hideMyPin();
}

// Advances the fade by one step per call, using the two timers that showBombsGoingOff set to 1.
// After 0.25 s the white is at 0.75, after 1.5 s it is full, after about 2.5 s it is half way to
// black. Only the first timer runs below zero, and its stretch down to -1 is the hold.
void GameManager::handleBombFailure() {
    BattleView& view = BattleView::Get();
    const float step = VykTimer::deltaTime();
    timeToFadeWhite -= step;
    // White within a second, held a second, then faded to black in one more.
    if (timeToFadeWhite > 0) {
        view.setWhiteFlash(true, 1 - timeToFadeWhite, 1);
        return;
    }
    if (timeToFadeWhite >= -1) {
        view.setWhiteFlash(true, 1, 1);
        return;
    }
    if (timeToFadeBlack > 0) {
        timeToFadeBlack -= step;
        view.setWhiteFlash(true, 1, std::max(timeToFadeBlack, 0.0f));
        return;
    }
    view.setWhiteFlash(true, 1, 0);
    // Must be set before the next call, which would return at once while the state is still
    // BombFailure.
    state = GameState::GameOver;
    actionsDoneStartPlanning();
    betweenTurnCountdown = 0;
    BattleView::Get().startEndMission();
}

void GameManager::playZedezuingCutscene() {
    if (doingExtraction()) {
        endIntroCutscene();
        return;
    }
    state = GameState::ZedezuingCutscene;
    // Queued before the cutscene starts, so the door's opening is already waiting when the entry
    // begins.
    queueRegularEntryDoor();
    // The door-entry cutscene of the chosen entry point plays at time scale 1 and ends the intro itself;
    // a battle without one to show (headless) goes straight on.
    engine::Time::setTimeScale(1);
    if (!BattleView::Get().startDoorEntry(*this)) {
        endIntroCutscene();
        return;
    }
    hideFootSquare();
}

// Applies only to a regular entry with a door and a cutscene to show; the index is tested for a
// negative value before it is converted to an unsigned one.
void GameManager::queueRegularEntryDoor() {
    if (!levelManager) return;
    const int door = BattleView::Get().cutsceneDoor();
    if (door < 0 || size_t(door) >= levelManager->insertionPoints.size()) return;
    InsertionPoint& ip = levelManager->insertionPoints[size_t(door)];
    if (ip.noDoor || ip.skipNormalCutscene || ip.entryType != DoorEntryManager::EntryType::Regular) return;
    // As the cutscene plays only for a door whose stack has a first man.
    const bool led = std::any_of(playerCharacters.begin(), playerCharacters.end(), [&ip](const auto& pc) {
        return pc && pc->place.insertionPoint == &ip && pc->place.placeInStack == 0;
    });
    // Without a first man in the stack, or without a world door, nothing is queued.
    if (WorldDoor* d = led ? ip.GetWorldDoor() : nullptr)
        d->QueueSetState(GridCell::doorState::Open, d->zedezuIsSecondary);
}

// Works once per battle entry: whichever caller comes first does the reveal, and later calls
// return. Without a door cell the flag stays unset, so a later call can still succeed.
void GameManager::revealBehindEntryDoor(InsertionPoint& door, bool enemiesOnly) {
    GridCell* cell = door.DoorGridCell();
    if (entryRevealed || !cell) return;
    entryRevealed = true;
    for (Room* room : cell->ConnectedRooms()) {
        if (!room) continue;
        for (Character* c : room->getAllOccupants()) {
            if (!c) continue;
            // With enemiesOnly, other occupants and pooled enemies stay as they are; without it,
            // all the occupants are shown.
            if (enemiesOnly && (c->record.myAlignment != Character::alignment::enemy || c->life.isPooled))
                continue;
            c->definitelyShowMe();
        }
        if (!doingBombDefusal()) continue;
        // A bomb belongs to the room of its first cell; one without cells is not revealed here.
        for (const engine::Ref<Bomb>& b : bombs)
            if (b && !b->myGridCells.empty() && b->myGridCells.front() &&
                b->myGridCells.front()->MyRoom() == room)
                b->definitelyShowMe();
    }
}

void GameManager::endIntroCutscene() {
    // The reveal of an entry whose cutscene was not shown (or was skipped before it).
    const int index = BattleView::Get().cutsceneDoor();
    if (!doingExtraction() && levelManager && index >= 0 &&
        size_t(index) < levelManager->insertionPoints.size()) {
        InsertionPoint& ip = levelManager->insertionPoints[size_t(index)];
        using Entry = DoorEntryManager::EntryType;
        const Entry t = ip.entryType;
        // Only the skip flag that matches the entry type counts, so a charge entry ignores the
        // flag for lockpicks.
        const bool skipped = (t == Entry::Charge && ip.skipExplosiveCutscene) ||
                             (t == Entry::Pick && ip.skipLockpickCutscene) ||
                             (t == Entry::Regular && ip.skipNormalCutscene) ||
                             (t == Entry::Shotgun && ip.skipShotgunCutscene);
        const bool led = std::any_of(playerCharacters.begin(), playerCharacters.end(), [&ip](const auto& pc) {
            return pc && pc->place.insertionPoint == &ip && pc->place.placeInStack == 0;
        });
        // Uses the same conditions as queueRegularEntryDoor for a regular entry: a door, no
        // skipping, a first man and a world door. A regular entry reveals enemies only, the other
        // types all occupants. If the reveal has already happened, entryRevealed stops a second
        // one.
        if (!ip.noDoor && !skipped && led && (t != Entry::Regular || ip.GetWorldDoor()))
            revealBehindEntryDoor(ip, t == Entry::Regular);
    }
    // Hands control back to turnPlayback, whose time is at 0, so the recorded turn starts from its
    // beginning.
    state = GameState::TurnPlayback;
    engine::Time::setTimeScale(1);
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
        if (pc) pc->leaveStackPose();
    BattleView::Get().doorEntryEnded(*this);
    showHealthBlocks();
}
