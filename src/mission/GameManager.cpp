/*
 * Drives a battle frame by frame. Awake publishes the battle in m, ties it to the grid and finds
 * the level manager, and Start sets up the mission. Update then chooses its work by state:
 * recorded playback, the calculation of a turn, or the waiting and planning work in runStateWork.
 * Sounds and deaths are passed on to the enemies, and the last relevant death closes the turn
 * through GameRecording. Settings held in static members outlive a battle and return to their
 * defaults on the process reset, while the scene reset drops the references into the old scene.
 */
#include "mission/GameManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ai/EnemyCharacter.h"
#include "ai/orders/Tactic.h"
#include "campaign/AchievementManager.h"
#include "campaign/PostActionPopup.h"
#include "combat/DeathAction.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioCategory.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Assert.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/render/Materials.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/PathHelper.h"
#include "mission/BattleView.h"
#include "mission/Bomb.h"
#include "mission/GameRecording.h"
#include "mission/LevelManager.h"
#include "mission/RecEvent.h"
#include "mission/RecEventSightLineTargeting.h"
#include "mission/Room.h"
#include "planning/DoorEntryManager.h"
#include "planning/TutorialManager.h"
#include "planning/WorldDoor.h"
#include "planning/ZedezuingReorderer.h"
#include "platform_sdk/Hublane.h"
#include "platform_sdk/HublanePlatformEditor.h"
#include "shell/SaveGame.h"
#include "shell/VykTimer.h"
#include "shell/debug/BattleConsole.h"

engine::Ref<GameManager> GameManager::m;

void GameManager::Awake() {
    // The player's records are loaded afresh for the battle.
    SaveGame::Init();
    SaveGame::ReloadFromSettingsStore();
    m = this;
    // The level's grid is built before the battle; its rules take the battle from it.
    if (GridManager* grid = GridManager::current()) grid->battle = this;
    const std::shared_ptr<engine::Material> ghost = engine::Materials::Load(kGhostMaterial);
    ghostMats = {ghost, ghost};
    revealedRooms.clear();
    knownWedges.clear();
    PostActionPopup::roundsUsed = 0;
    dbnoMode = false;
    hideFootSquare();
    levelManager = LevelManager::FindInScene();
    if (levelManager) {
        levelManager->resolve();
        // The level's music plays through the battle.
        engine::AudioController::SetMusicPlaylist(levelManager->musicPlaylist);
        engine::AudioController::PlayMusicPlaylist();
    }
    // Extraction runs at normal speed for a countdown of 0.2, after which Update drops the time
    // scale to 0.001 once.
    if (doingExtraction()) {
        engine::Time::setTimeScale(1);
        timeToSetTimeScale = 0.2f;
    }
}

void GameManager::Start() {
    AchievementManager::resetCurCheevos();
    AchievementManager::loadedNewLevel();
    squadSetupString();
    setUpMission();
}

void GameManager::Update() {
    // The tick comes before the options menu test, so this timer is updated even while the menu
    // holds the rest of the frame.
    VykTimer::Tick();
    BattleView& view = BattleView::Get();
    if (view.isOptionsMenuUp()) return;
    if (DevelopmentBuild() && engine::RuntimePlatform::kind() == engine::PlatformKind::Desktop &&
        !TutorialRunning())
        pressTesterKeys(view);
    // In the extraction's first planning the marksmen's sight lines stand at their targets.
    if (doingExtraction() && isFirstTurn && state != GameState::TurnPlayback)
        for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
            if (e && e->isMarksman && e->isAlive())
                RecEventSightLineTargeting::sightLineTargeting(*e, e->aim.personShootingAt.get());
    // With frames of 0.1 the countdown goes from 0.2 to 0.1 to 0, so the second frame slows time;
    // the flag keeps later frames from setting the scale again.
    if (doingExtraction() && !initialTimeScaleSet) {
        timeToSetTimeScale -= engine::Time::deltaTime();
        if (timeToSetTimeScale <= 0) {
            engine::Time::setTimeScale(0.001f);
            initialTimeScaleSet = true;
        }
    }
    // State is read again by the tests below, so a state that playback switches to can be acted on
    // in this same frame.
    if (state == GameState::TurnPlayback) turnPlayback();
    if (state == GameState::BombFailure) {
        handleBombFailure();
        return;
    }
    if (view.actionCamTweening()) return;
    // On the frame after the breach, or the first one after it that gets this far (the options popup or
    // the kill camera held that frame): a turn is never left unsimulated.
    if (state == GameState::PreCalculating && engine::Time::frameCount() >= frameToStartRecording)
        preCalculateTurn();
    else
        runStateWork(view);
    if (!isFirstTurn || (state != GameState::ChoosingForTactic && state != GameState::SelectingSoldier))
        return;
    // A single long frame cannot skip the first turn's banner.
    betweenTurnCountdown -= std::min(VykTimer::deltaTime(), 0.3f);
    // A countdown of 1 and a long frame leave 0.7, so at least four frames pass before the banner
    // goes.
    if (betweenTurnCountdown > 0) return;
    view.hideIndicator();
    if (state == GameState::SelectingSoldier && !TutorialRunning()) startMakingChoicesForRound();
}

void GameManager::pressTesterKeys(BattleView& view) {
    static constexpr engine::KeyCode digits[4] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                                  engine::KeyCode::Alpha3, engine::KeyCode::Alpha4};
    static constexpr engine::KeyCode keypad[4] = {engine::KeyCode::Keypad1, engine::KeyCode::Keypad2,
                                                  engine::KeyCode::Keypad3, engine::KeyCode::Keypad4};
    for (size_t k = 0; k < 4; ++k) {
        if (!engine::Input::GetKeyDown(digits[k]) && !engine::Input::GetKeyDown(keypad[k])) continue;
        // Key 1 is the soldier who stacks first (breach slot 3), key 4 the last.
        const std::vector<int32_t> bySlot = ZedezuingReorderer::breachOrder(
            view.doorEntryManager() ? view.doorEntryManager()->reorderer.get() : nullptr);
        const std::string button =
            state == GameState::TurnPlayback ? "ThirdPersonCamButton," : "PortraitHolder,";
        // Keys act by pressing the HUD button of the soldier's index: with an order of 2, 0, 3, 1,
        // key 1 reads place 3 and presses PortraitHolder,1 outside playback. The order needs at
        // least four entries.
        view.pressHudButton(button + std::to_string(bySlot[3 - k]));
    }
}

void GameManager::runStateWork(BattleView& view) {
    switch (state) {
        case GameState::ChoosingForTactic:
            if (view.isGenericPopupUp() || view.isQuitPopupUp() || view.isOptionsMenuUp()) return;
            // makeChoices is called again on each frame until the tactic reports its choices made,
            // and waits while a popup is open.
            if (currentTactic && !currentTactic->allChoicesMade) currentTactic->makeChoices();
            return;
        case GameState::ExecutingMove:
            runFrameTick();
            return;
        case GameState::WaitingToEvaluate:
            betweenTurnCountdown -= VykTimer::deltaTime();
            if (betweenTurnCountdown > 0) return;
            view.hideIndicator();
            if (engine::AudioCategory* sfx = engine::AudioController::GetCategory("SFX")) sfx->setPitch(1);
            // Win or loss is evaluated here only while playedFirstReplay is false; once it is set,
            // the wait leads straight to planning.
            if (playedFirstReplay)
                actionsDoneStartPlanning();
            else
                evaluateWinLose();
            // If the mission has ended by now, the cell visuals and the replay button stay out.
            if (missionOver) return;
            showBombCellVisuals();
            showExtractionCellVisuals();
            if (!TutorialRunning()) view.showReplayButton();
            return;
        // The countdown only hides the indicator here; running out does not by itself leave the
        // state.
        case GameState::SelectingDoors:
            betweenTurnCountdown -= VykTimer::deltaTime();
            if (betweenTurnCountdown <= 0) view.hideIndicator();
            return;
        case GameState::UavReveal:
            UpdateUavReveal();
            return;
        // PreCalculating lands here while its start frame has not come, so the battle simply waits
        // a frame.
        default:
            return;
    }
}

void GameManager::ScheduleLogEvent(std::string evt, float val) {
    logEvents.push_back({std::move(evt), val});
}

// Events are sent in the order they were scheduled, and the list is emptied so that a second call
// sends none again.
void GameManager::DispatchEvents() {
    for (const LoggedEvent& e : logEvents) Hublane::Event(e.tag, e.value);
    logEvents.clear();
}

void GameManager::showOverShoulderObjects() {
    // The list must be set even for a level that hides through the layer, since without it neither
    // way is tried.
    if (!levelManager || !levelManager->overShoulderObjects) return;
    if (levelManager->hideOverShoulderViaLayer) {
        BattleView::Get().setOverheadLayerHidden(false);
        return;
    }
    for (const engine::Ref<engine::Object>& o : *levelManager->overShoulderObjects)
        if (o) o->SetActive(true);
}

void GameManager::hideOverShoulderObjects() {
    if (!levelManager || !levelManager->overShoulderObjects) return;
    if (levelManager->hideOverShoulderViaLayer) {
        BattleView::Get().setOverheadLayerHidden(true);
        return;
    }
    for (const engine::Ref<engine::Object>& o : *levelManager->overShoulderObjects)
        if (o) o->SetActive(false);
}

GridCell* GameManager::InsertionPoint::DoorGridCell() const {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return nullptr;
    // The y of doorCell serves as the second grid coordinate, and both are rounded, so (2.6, 4)
    // names cell 3, 4.
    return manager->getCell(engine::Mathf::RoundToInt(doorCell.x), engine::Mathf::RoundToInt(doorCell.y));
}

WorldDoor* GameManager::InsertionPoint::GetWorldDoor() const {
    GridCell* cell = DoorGridCell();
    return cell ? cell->worldDoor.get() : nullptr;
}

void GameManager::OnDestroy() {
    // If a newer battle has already taken m, destroying this one leaves that reference alone.
    if (m.get() == this) m.reset();
}

bool GameManager::isPlanningPhase() const {
    return state == GameState::ChoosingForTactic || state == GameState::SelectingSoldier ||
           state == GameState::FocusedOnSoldier;
}

bool GameManager::knownToBeWedged(const GridCell* door) const {
    return std::find(knownWedges.begin(), knownWedges.end(), door) != knownWedges.end();
}

void GameManager::wedgeDiscovered(GridCell& door) {
    knownWedges.push_back(&door);
}

void GameManager::unrevealRooms() {
    for (const engine::Ref<Room>& room : revealedRooms)
        if (room) room->unseeAllCells();
    revealedRooms.clear();
}

void GameManager::showAllEnemies() {
    for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
        if (e) e->definitelyShowMe();
}

void GameManager::revealRoom(Room& r) {
    // A room already listed is left alone, so the list gains no duplicates here and the bomb check
    // runs once until unrevealRooms empties the list.
    if (std::find(revealedRooms.begin(), revealedRooms.end(), &r) != revealedRooms.end()) return;
    r.seeAllCells();
    revealedRooms.push_back(&r);
    if (!doingBombDefusal()) return;
    for (const engine::Ref<Bomb>& bomb : bombs) {
        STACKUP_ASSERT(bomb, "a destroyed bomb is still listed in the battle");
        if (!bomb || !bomb->isHidden || bomb->myGridCells.empty()) continue;
        // A bomb covering cells of two rooms appears with the room of its first cell, not with the
        // other.
        if (bomb->myGridCells.front()->MyRoom() == &r) bomb->showMe();
    }
}

bool GameManager::propogateSound(GridCell& source, float intensity, bool canShareWithEnemies) {
    bool heard = false;
    // Asked for every shot: the grid's manager is looked up once for all the enemies' cells.
    const GridManager* cells = Character::CellManager();
    for (const engine::Ref<EnemyCharacter>& ref : enemyCharacters) {
        EnemyCharacter* enemy = ref.get();
        STACKUP_ASSERT(enemy, "a destroyed enemy is still listed in the battle");
        if (!enemy || enemy->isDead()) continue;
        GridCell* cell = enemy->MyGridCellOn(cells);
        // Intensity is compared with the linear distance between cells, and the limit itself
        // counts as heard: at 6, an enemy 6 away hears it and one 6.5 away doesn't. An enemy with
        // no cell is skipped.
        if (!cell || GridCell::LinearDistanceBetweenCells(*cell, source) > intensity) continue;
        enemy->hearSound(source, canShareWithEnemies);
        heard = true;
    }
    return heard;
}

int32_t GameManager::filledItemSlots() const {
    int32_t filled = 0;
    for (const engine::Ref<PlayerCharacter>& s : playerCharacters)
        if (s) filled += int32_t(bool(s->gear.itemOne)) + int32_t(bool(s->gear.itemTwo));
    return filled;
}

void GameManager::addADeadEnemy(EnemyCharacter& eC) {
    deadEnemies.emplace_back(&eC);
}

namespace {
// The turn's action is over: playback keeps only its last moments and the kill camera replays the death.
void endTheTurnOn(GameManager& gm, const DeathAction& death) {
    // Round time is raised, never lowered: 2.1 becomes 4.7, while 4.9 stays.
    GameRecording::currRoundTime = std::max(GameRecording::currRoundTime, 4.7f);
    gm.allActionOver = true;
    GameRecording::AddEvent(std::make_unique<RecEventKillcam>(death));
}
}  // namespace

void GameManager::playerDied(const DeathAction& death) {
    // The dead soldier must already count as out of the game when this is called, else the squad's
    // last death would not end the turn. Living enemies are told of a death only while the squad
    // goes on.
    const bool someoneLeft =
        std::any_of(playerCharacters.begin(), playerCharacters.end(),
                    [](const engine::Ref<PlayerCharacter>& s) { return s && !s->isOutOfTheGame(); });
    if (!someoneLeft) {
        endTheTurnOn(*this, death);
        return;
    }
    for (const engine::Ref<EnemyCharacter>& enemy : enemyCharacters)
        if (enemy && enemy->isAlive()) enemy->playerDied(death);
}

void GameManager::enemyDied(const DeathAction& death) {
    // The count goes up before the achievements are told, so the figure they get includes this
    // kill.
    ++enemiesKilledInTurn;
    ScheduleLogEvent("{hublane:event.kill:an enemy is killed}", 1);
    AchievementManager::enemyKilled(int(death.damType));
    AchievementManager::enemiesKilledInTurn(enemiesKilledInTurn);
    // Destroyed enemies count as dead, and an empty list passes too. The turn ends early only in
    // the hunt; in other modes the last death goes on to the loop below, which then finds nobody
    // alive.
    const bool allDead = std::all_of(enemyCharacters.begin(), enemyCharacters.end(),
                                     [](const engine::Ref<EnemyCharacter>& e) { return !e || e->isDead(); });
    if (allDead && currGameMode == int(GameMode::TerroristHunt)) {
        endTheTurnOn(*this, death);
        return;
    }
    for (const engine::Ref<EnemyCharacter>& enemy : enemyCharacters)
        if (enemy && enemy->isAlive() && death.victim) enemy->enemyDied(*death.victim);
}

namespace {
// A reference that was set (it holds a handle) but no longer resolves.
template <class T>
bool dangles(const engine::Ref<T>& ref) {
    return ref.id() != engine::HandleId{} && !engine::HandleTable::Resolve(ref.id());
}

template <class T>
void checkList(const std::vector<engine::Ref<T>>& list, const char* name,
               std::vector<std::string>& problems) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) problems.push_back(std::string(name) + "[" + std::to_string(i) + "] holds no object");
}
}  // namespace

std::vector<std::string> GameManager::Validate() const {
    std::vector<std::string> problems;
    checkList(playerCharacters, "playerCharacters", problems);
    checkList(enemyCharacters, "enemyCharacters", problems);
    checkList(bombs, "bombs", problems);
    checkList(revealedRooms, "revealedRooms", problems);
    // Unlike list entries, these two may be unset without a complaint; only a reference whose
    // object has gone is reported.
    if (dangles(extractionZone)) problems.push_back("extractionZone was destroyed");
    if (dangles(gameCamera)) problems.push_back("gameCamera was destroyed");
    return problems;
}

void GameManager::clearStaticVariables() {
    m.reset();
    GridManager::gridManager.reset();
    PathHelper::openCellHeap.reset();
    // Both cells belong to the scene being left, so a later path search must not find them here.
    PathHelper::startCell = nullptr;
    PathHelper::targetCell = nullptr;
    Room::setAllRooms(std::nullopt);
    BattleView::Get().clearStaticVariables();
    TutorialManager::i.reset();
    BattleConsole::c.reset();
}

namespace {
// The battle's and the grid's scene singletons go before another scene loads.
const engine::ResetRegistration kResetScene{"Battle singletons", engine::ResetScope::Scene,
                                            [] { GameManager::clearStaticVariables(); }};
// clearStaticVariables leaves these out, so the chosen mode, difficulty and rewards survive a
// scene change and go back to their defaults with the process scope.
void ResetMissionSettings() {
    GameManager::currGameMode = 0;
    GameManager::difficulty = 2;
    GameManager::useUav = false;
    // Awake sets this to false, so the default of true lasts no longer than the next battle's
    // start.
    GameManager::dbnoMode = true;
    GameManager::enemiesKilledInTurn = 0;
    GameManager::logEvents.clear();
    GameManager::xpGain = 150;
    GameManager::silverGain = 75;
    GameManager::xpPerKill = 25;
    GameManager::xpPerAssist = 5;
    GameManager::xpPerSpecial = 10;
    GameManager::percDefusalFor2ndWave = 0.7f;
}
const engine::ResetRegistration kResetProcess{"Mission settings", engine::ResetScope::Process,
                                              ResetMissionSettings};
}  // namespace
