/*
 * Builds a battle from its level and carries it to the start of a planning round. setUpMission
 * drives the order: bombs, then enemies, then the four soldiers, then the first state, because
 * each step reads the sizes or lists that the one before it filled. Random choices go through one
 * shared game stream, so the number and order of draws are part of the result. Reserve enemies for
 * bomb missions are created up front, wait in enemySpawnPool and enter later through
 * spawnNewEnemies. The UAV sweep is a separate state, advanced by UpdateUavReveal until it hands
 * over to door selection.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "ai/EnemyCharacter.h"
#include "ai/EnemySpawnPoint.h"
#include "campaign/AchievementManager.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "combat/TeamInfo.h"
#include "combat/equipment/EquipmentIds.h"
#include "combat/equipment/Gun.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"
#include "mission/Bomb.h"
#include "mission/BombSpawnPoint.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/PlaybackShow.h"
#include "mission/PlayerSpawnPoint.h"
#include "mission/RecEvent.h"
#include "mission/RecEventSightLineTargeting.h"
#include "mission/Room.h"
#include "mission/Zone.h"
#include "planning/TutorialManager.h"
#include "planning/ZedezuingReorderer.h"
#include "platform_sdk/Hublane.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/VykTimer.h"
#include "shell/ZiruvOrava.h"

using engine::Log;

namespace {
// The layout, point and door draws below share this stream. Adding, removing or reordering a draw
// shifts all later ones, so a seeded run would come out differently from that point on.
engine::Random& game() {
    return engine::Random::Game();
}

std::string upper(std::string text) {
    // Works byte by byte, so a letter stored in several bytes is not treated as one letter. The
    // cast to unsigned char is required: toupper has undefined behaviour for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A random layout of the medium list, replaced by one of the difficulty's own list when that has any.
LevelManager::EnemyLayout* pickLayout(LevelManager& level) {
    // The medium draw happens even when a list of the difficulty's own then replaces it, so such a
    // difficulty takes two draws from the stream. The result points into the level's own vectors,
    // which must not grow or shrink while it is in use. It is null only when neither list has a
    // layout.
    LevelManager::EnemyLayout* chosen = nullptr;
    if (!level.enemyLayouts.empty())
        chosen = &level.enemyLayouts[size_t(game().Range(0, int(level.enemyLayouts.size())))];
    else
        Log::Error("the level has no medium enemy layout; the mission starts without enemies");
    int d = GameManager::difficulty;
    // Other values, such as 3, have no list of their own and keep the medium choice.
    if (d == 1 || d == 2 || d == 4 || d == 5) {
        std::vector<LevelManager::EnemyLayout>& own = level.enemyLayoutsFor(d);
        if (!own.empty()) chosen = &own[size_t(game().Range(0, int(own.size())))];
    }
    return chosen;
}

// Takes the point for spawn k: point k while the list holds exactly as many as are left to place,
// otherwise a random point, removed. None once the list is empty.
template <class T>
engine::Ref<T> takePoint(std::vector<engine::Ref<T>>& points, int32_t toPlace, int32_t k) {
    if (points.empty()) return {};
    // toPlace is the full count and does not shrink with k. With 4 points and 3 to place, k=0
    // removes a random one and leaves 3, then k=1 and k=2 take entries 1 and 2 of the rest, so no
    // entry is used twice. With exactly 3 points nothing is drawn or removed. With 2 points the
    // list runs empty and the third call returns nothing.
    if (int32_t(points.size()) == toPlace) return points[size_t(k)];
    size_t i = size_t(game().Range(0, int(points.size())));
    engine::Ref<T> taken = points[i];
    // The erase acts on the caller's list, here the level's own layout, so the points taken are
    // gone from it for any later reader.
    points.erase(points.begin() + std::ptrdiff_t(i));
    return taken;
}
}  // namespace

bool GameManager::TutorialRunning() {
    // The tutorial level's director is what makes a battle the tutorial; the menus' flag says the same
    // before the level is up.
    return TutorialManager::i.get() != nullptr || PlayerValues::tutorialMode;
}

// Runs once per battle, after the mission type and difficulty are known. Without a LevelManager it
// returns early, leaving the characters, bombs and first state untouched.
void GameManager::setUpMission() {
    BattleView& view = BattleView::Get();
    view.hideReplayButtons();
    // The shot generator is seeded from the game stream (never the clock) so that a seeded run repeats.
    rand = TutorialRunning() ? engine::MersenneTwister(666u) : engine::MersenneTwister(game().NextUInt());
    isFirstTurn = true;
    hideOverShoulderObjects();
    // Without a stored preference the default of 1 applies, so tickers are on unless another value
    // was saved.
    RecEventGunshot::showTickers = ZiruvOrava::GetInt("DamageTickers", 1) == 1;
    Hublane::Event("{hublane:event.missionstart:any mission starts}");
    sendLocationEvents();
    if (!levelManager) levelManager = LevelManager::FindInScene();
    if (!levelManager) return;
    LevelManager& level = *levelManager;
    level.resolve();
    level.placeDoorViews();
    for (Room* room : Room::roomsInOrder()) room->FindTacticalPositions();

    if (doingBombDefusal()) {
        timeForBombsToGoOff = level.bombTimeLimit(difficulty);
        percDefusalFor2ndWave = level.percForBombWave2(difficulty);
        visualTimeForBombsToGoOff = timeForBombsToGoOff;
        view.showTimeRemaining(timeForBombsToGoOff);
    } else {
        view.hideTimeRemaining();
    }
    // spawnEnemies only appends to this pool, so it has to be emptied here or a second battle
    // would keep the reserves of the first.
    enemySpawnPool.clear();
    if (doingExtraction() && !level.extractionZones.empty()) {
        const LevelManager::ExtractionZone& chosen =
            level.extractionZones[size_t(game().Range(0, int(level.extractionZones.size())))];
        extractionZone = chosen.zone;
        extractionCam = chosen.cam;
    } else if (doingExtraction())
        Log::Error("the extraction mission's level has no extraction zone");
    missionEvents = level.eventsFor(difficulty);
    // The order matters. spawnEnemies sizes its reserve by bombs.size(), and spawnSoldiers sizes
    // each soldier's kill and assist lists by enemyCharacters.size().
    spawnBombs();
    spawnEnemies();
    spawnSoldiers();
    // Pooled reserves are left out because they stand nowhere yet; spawnNewEnemyCharacter gives
    // them this knowledge when they enter.
    for (auto& ec : enemyCharacters)
        if (!ec->life.isPooled) ec->learnInitialKnowledge(*this);
    rooms.clear();
    if (level.room) rooms.emplace_back(level.room.get());
    // Reserves are in enemyCharacters too, so enemies that enter in a later wave also have the
    // 6000 health.
    if (invincibleMans) {
        for (auto& pc : playerCharacters) pc->life.health = pc->life.maxHealth = 6000;
        for (auto& ec : enemyCharacters) ec->life.health = ec->life.maxHealth = 6000;
    }
    // Hiding comes before the rooms are revealed; the other way round it would hide again any
    // enemy the reveal had shown.
    for (auto& ec : enemyCharacters) ec->hideMe();
    for (Room* room : Room::roomsInOrder())
        if (room->revealedAtStart) revealRoom(*room);
    view.spawnPlanningIcons();
    view.setBattle(*this);
    view.loadSoldierPortraits();
    view.UpdateSoldierHealthOverlays();
    enterFirstState();
    view.makeCellMarkers();
    view.hideAppropriateBombStuff();
    // Extraction soldiers get their cells only here, after the first state is entered. In the
    // other modes the call returns at once.
    setUpExtractionMode();
}

// Kabul and Turkey report only for a bonus mission, one whose active name contains the digit 6,
// and South Africa reports for any mission. Each of them sends a general event first and then one
// for the mission type. Other locations send nothing.
void GameManager::sendLocationEvents() const {
    using Location = PlayerValues::LocationId;
    const std::optional<std::string>& active =
        RurozData::Instance()->CreateMissionObject()->activeMissionName;
    const bool bonus = active && active->find('6') != std::string::npos;
    // Takes the three texts in the order hunt, bomb, escape. Hunt is the fallback, sent when the
    // mission is neither bomb defusal nor extraction.
    auto byMode = [](const char* hunt, const char* bomb, const char* escape) {
        if (doingBombDefusal())
            Hublane::Event(bomb);
        else if (doingExtraction())
            Hublane::Event(escape);
        else
            Hublane::Event(hunt);
    };
    switch (PlayerValues::currLocationId()) {
        case Location::Kabul:
            if (!bonus) return;
            Hublane::Event(
                "{hublane:event.playbonusafghanistan:plays any of the bonus expansion levels for "
                "Afghanistan}");
            byMode(
                "{hublane:event.playbonusafghanistanterrorist:plays a terrorist hunt mission on any of the "
                "bonus "
                "expansion levels for Afghanistan}",
                "{hublane:event.playbonusafghanistanbomb:plays a bomb mission on any of the bonus expansion "
                "levels "
                "for Afghanistan}",
                "{hublane:event.playbonusafghanistanescape:plays an escape mission on any of the bonus "
                "expansion "
                "levels for Afghanistan}");
            return;
        case Location::Turkey:
            if (!bonus) return;
            Hublane::Event(
                "{hublane:event.playbonusturkey:plays any of the bonus expansion levels for Turkey}");
            byMode(
                "{hublane:event.playbonusturkeyterrorist:plays a terrorist hunt mission on any of the bonus "
                "expansion levels for Turkey}",
                "{hublane:event.playbonusturkeybomb:plays a bomb mission on any of the bonus expansion "
                "levels for "
                "Turkey}",
                "{hublane:event.playbonusturkeyescape:plays an escape mission on any of the bonus expansion "
                "levels "
                "for Turkey}");
            return;
        case Location::SouthAfrica:
            Hublane::Event("{hublane:event.playsouthafricamission:plays any South African mission}");
            byMode("{hublane:event.playsouthafricalterrorist:plays any South African terrorist hunt level}",
                   "{hublane:event.playsouthafricabomb:plays any South African bomb level}",
                   "{hublane:event.playsouthafricaescape:plays any South African escape plan level}");
            return;
        default:
            return;
    }
}

// Clears the list even when the mission has no bombs, so bombs.size() is 0 for spawnEnemies in the
// other modes. The layout is chosen as in pickLayout: a medium draw first, then a draw from the
// difficulty's own list if that has entries.
void GameManager::spawnBombs() {
    bombs.clear();
    if (!doingBombDefusal()) return;
    LevelManager& level = *levelManager;
    LevelManager::BombLayout* layout = nullptr;
    if (!level.bombLayouts.empty())
        layout = &level.bombLayouts[size_t(game().Range(0, int(level.bombLayouts.size())))];
    else
        Log::Error("the bomb mission's level has no medium bomb layout; the mission starts without bombs");
    const int d = difficulty;
    if (d == 1 || d == 2 || d == 4 || d == 5) {
        std::vector<LevelManager::BombLayout>& own = level.bombLayoutsFor(d);
        if (!own.empty()) layout = &own[size_t(game().Range(0, int(own.size())))];
    }
    if (!layout) return;
    // A negative count is treated as zero; the guaranteed points below are still used.
    const int32_t toSpawn = std::max(layout->numBombsToSpawn, 0);
    if (int32_t(layout->spawnPoints.size()) < toSpawn)
        Log::Error("the bomb layout places " + std::to_string(toSpawn) + " bombs on " +
                   std::to_string(layout->spawnPoints.size()) + " spawn points; only those are placed");
    // The number is taken before the bomb is appended, so it equals the bomb's index in the list:
    // the first is "Bomb 0". The pin gets the same number. Guaranteed bombs continue the count
    // after the random ones.
    auto add = [&](BombSpawnPoint& point) {
        Bomb* b = point.Spawn();
        const int32_t number = int32_t(bombs.size());
        b->gameObject()->setName("Bomb " + std::to_string(number));
        b->spawnMyPin(number);
        bombs.emplace_back(b);
    };
    for (int32_t k = 0; k < toSpawn; ++k)
        if (engine::Ref<BombSpawnPoint> point = takePoint(layout->spawnPoints, toSpawn, k)) add(*point);
    for (const engine::Ref<BombSpawnPoint>& point : layout->guaranteedSpawnPoints)
        if (point) add(*point);
    // Every bomb takes its place only once all are placed: two points may share cells.
    for (const engine::Ref<Bomb>& b : bombs) b->startInBattle();
    if (bombs.empty()) Log::Error("the bomb mission placed no bomb");
}

// Fills enemyCharacters with the layout's random enemies, its guaranteed ones and then the pooled
// reserves, in that order. The position in this list becomes the recordingId, so entries must not
// be reordered or removed afterwards.
void GameManager::spawnEnemies() {
    LevelManager& level = *levelManager;
    LevelManager::EnemyLayout* layout = pickLayout(level);
    int32_t reserve = 0;
    // Twice the largest wave for each bomb. With waves of up to 3 and 2 bombs this is 3 * 2 * 2 =
    // 12 reserves. In other modes it stays 0 and the loop for reserves does not run.
    if (doingBombDefusal()) reserve = level.bombWaveRange(difficulty).second * int32_t(bombs.size()) * 2;
    // A positive bomb count replaces the layout's normal one, and the change is written into the
    // level's layout itself. Zero or less keeps the normal count.
    if (layout && doingBombDefusal() && layout->enemiesToSpawnBomb > 0)
        layout->enemiesToSpawn = layout->enemiesToSpawnBomb;
    const int32_t toSpawn = layout ? std::max(layout->enemiesToSpawn, 0) : 0;
    if (layout && int32_t(layout->spawnPoints.size()) < toSpawn)
        Log::Error("the enemy layout places " + std::to_string(toSpawn) + " enemies on " +
                   std::to_string(layout->spawnPoints.size()) + " spawn points; only those are spawned");
    enemyCharacters.clear();
    auto add = [&](Character* spawned) {
        auto* ec = static_cast<EnemyCharacter*>(spawned);
        ec->gameObject()->setName("Bad Man " + std::to_string(enemyCharacters.size()));
        enemyCharacters.emplace_back(ec);
    };
    if (layout) {
        // A guaranteed point does not count towards toSpawn: those enemies come on top, whatever
        // the random draw yields.
        for (int32_t k = 0; k < toSpawn; ++k)
            if (engine::Ref<EnemySpawnPoint> point = takePoint(layout->spawnPoints, toSpawn, k))
                add(point->Spawn(difficulty));
        for (const engine::Ref<EnemySpawnPoint>& point : layout->guaranteedSpawnPoints)
            if (point) add(point->Spawn(difficulty));
    }
    for (int32_t n = 0; n < reserve && !level.bombSpawnEnemyTypes.empty(); ++n) {
        const auto& kind =
            level.bombSpawnEnemyTypes[size_t(game().Range(0, int(level.bombSpawnEnemyTypes.size())))];
        // An empty entry in the type list uses up its turn, so the pool can end up smaller than
        // reserve.
        if (!kind) continue;
        add(kind->SpawnInPool(difficulty));
        // A reserve is held in both lists. The pool says who can still enter, while
        // enemyCharacters keeps his index and recordingId fixed from the start.
        enemySpawnPool.push_back(enemyCharacters.back());
    }
    for (size_t i = 0; i < enemyCharacters.size(); ++i) enemyCharacters[i]->record.recordingId = int32_t(i);
}

// Creates exactly four soldiers, whatever the squad or the door provides. A missing team member
// gets a blank record, and a missing slot is replaced by a temporary spawn point. Standing them in
// the world is a separate step at the end, which extraction and the tutorial leave to their own
// setup.
void GameManager::spawnSoldiers() {
    LevelManager& level = *levelManager;
    InsertionPoint* door = nullptr;
    if (selectedInsertionPoint >= 0 && size_t(selectedInsertionPoint) < level.insertionPoints.size())
        door = &level.insertionPoints[size_t(selectedInsertionPoint)];
    else
        Log::Error("the selected entry door " + std::to_string(selectedInsertionPoint) +
                   " is not one of the level's " + std::to_string(level.insertionPoints.size()));
    if (door && door->spawnPoints.size() < 4)
        Log::Error("the entry door \"" + door->name + "\" has " + std::to_string(door->spawnPoints.size()) +
                   " slots for four soldiers; the others stand on the nearest free cells");
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    playerCharacters.clear();
    for (size_t i = 0; i < 4; ++i) {
        // Null when there is no valid door, when the door has fewer slots than i + 1, or when the
        // slot itself is empty. The temporary fallback point then does the spawning.
        PlayerSpawnPoint* slot = door && i < door->spawnPoints.size() ? door->spawnPoints[i].get() : nullptr;
        PlayerSpawnPoint fallback;
        auto* pc = static_cast<PlayerCharacter*>(slot ? slot->Spawn(*this) : fallback.Spawn(*this));
        if (team && i < team->teamMembers.size() && team->teamMembers[i]) {
            pc->record.myInfo = *team->teamMembers[i];
            pc->gear.myLoadout = team->teamMembers[i]->loadout.Copy();
        } else if (!pc->record.myInfo) {
            pc->record.myInfo.emplace("", "");
        }
        // Outside the tutorial the gun comes from the saved record named in the loadout. The
        // tutorial ignores saved guns and uses fixed gear, gun and accuracy, so that it plays the
        // same for each player.
        if (!TutorialRunning()) {
            pc->LoadGunFromRurozDatabase(pc->record.myInfo->loadout.rurozGunID, false);
            // A battle opened without a recruited squad (the headless player, tools): no saved guns exist.
            if (!pc->gear.myGun) {
                Log::Warning("soldier " + std::to_string(i) +
                             " has no saved gun; he carries the starting gun " +
                             EquipmentIds::kDefaultGunRecord);
                pc->LoadGun(EquipmentIds::kDefaultGunRecord);
            }
        } else {
            pc->gear.defaultUniform = "Prefab_Uniform_SpecForcesRaidBDU";
            pc->gear.defaultVest = "Prefab_Vest_SPEAR";
            pc->gear.defaultHelmet = "Prefab_Helmet_SpecForcesMICH2000";
            pc->LoadGun(EquipmentIds::kTutorialGun);
            pc->record.myInfo->accuracy.rating = 95;
        }
        pc->AssignInvSlot0(pc->gear.myLoadout.invSlot0);
        pc->AssignInvSlot1(pc->gear.myLoadout.invSlot1);
        // Comes after the branches above because both of them load the gun that the attachments
        // belong to.
        pc->hookUpMyGunAttachments();
        pc->loadMyGear();
        pc->Init();
        soldierNames[i] = upper(pc->record.myInfo->lastName);
        // One flag per enemy, with pooled reserves included, so an enemy who enters in a later
        // wave already has a place in both lists.
        pc->enemyKills.assign(enemyCharacters.size(), false);
        pc->enemyAssists.assign(enemyCharacters.size(), false);
        pc->record.recordingId = int32_t(i);
        pc->look.voiceType = kVoicePrefixes[i];
        playerCharacters.emplace_back(pc);
    }
    playerSquad = std::make_shared<Squad>(playerCharacters, team, true);
    // Until the door selection stacks them by breach order, the soldiers wait in the selected door's stack.
    if (doingExtraction() || TutorialRunning()) return;
    for (size_t i = 0; i < playerCharacters.size(); ++i) {
        if (door) {
            stackAtDoor(*playerCharacters[i], *door, i);
        } else if (GridManager* g = GridManager::current(); g && g->hasGrid()) {
            // Without a valid door the soldiers gather around the corner cell (0, 0). The search
            // runs anew for each soldier and skips occupied cells.
            if (GridCell* free = nearestFreeCell(*g->getCell(0, 0))) playerCharacters[i]->placeOnCell(*free);
        }
    }
}

// The soldier keeps a plain pointer to the door, which is an element of the level's
// insertionPoints. That vector must not be resized while soldiers refer to it.
void GameManager::stackAtDoor(PlayerCharacter& pc, InsertionPoint& door, size_t slot) {
    pc.place.placeInStack = int32_t(slot);
    pc.place.insertionPoint = &door;
    pc.place.entryDoor = door.DoorGridCell();
    if (slot < door.spawnPoints.size() && door.spawnPoints[slot]) {
        door.spawnPoints[slot]->PlaceInWorld(pc, nullptr, true);
        return;
    }
    // For a soldier without a slot of his own the search starts at the door's last slot, or at the
    // door cell when that slot is missing. If there is no anchor or no free cell, he gets his
    // stack data but is not moved.
    GridCell* anchor = !door.spawnPoints.empty() && door.spawnPoints.back()
                           ? door.spawnPoints.back()->MyGridCell()
                           : door.DoorGridCell();
    if (GridCell* free = anchor ? nearestFreeCell(*anchor) : nullptr) pc.placeOnCell(*free);
}

// Scans the whole grid for the passable, unoccupied cell closest to from, which itself qualifies
// at distance 0. Returns null when there is no grid or no cell is free, so callers have to check.
GridCell* GameManager::nearestFreeCell(const GridCell& from) {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return nullptr;
    const GridManager::Grid& grid = manager->grid();
    GridCell* best = nullptr;
    int64_t bestDistance = 0;
    for (int32_t x = 0; x < grid.cellsWide; ++x)
        for (int32_t z = 0; z < grid.cellsLong; ++z) {
            GridCell* cell = manager->getCell(x, z);
            if (!cell || !cell->passable() || !cell->occupants.empty()) continue;
            int64_t dx = x - from.xCoordinate, dz = z - from.zCoordinate;
            // Squared distance is enough for comparing: an offset of 3 and 4 gives 25. The strict
            // comparison below keeps the first of equals in scan order, so from (5, 5) with both
            // neighbours free, (4, 5) wins over (5, 4).
            int64_t d = dx * dx + dz * dz;
            if (!best || d < bestDistance) {
                best = cell;
                bestDistance = d;
            }
        }
    return best;
}

// Picks one of three starts: the UAV sweep, door selection, or waiting for a tutorial action. The
// UAV is spent on entry, and that path returns early, so the countdown and door selection are set
// later by UpdateUavReveal.
void GameManager::enterFirstState() {
    BattleView& view = BattleView::Get();
    const bool tutorial = TutorialRunning();
    if (useUav && !tutorial) {
        useUav = false;
        usedUAV = true;
        state = GameState::UavReveal;
        SetupUavReveal();
        return;
    }
    betweenTurnCountdown = 2;
    if (!tutorial) {
        state = GameState::SelectingDoors;
        view.showIndicator(upper(LocStrings::strings["choosingDoors"]));
    } else {
        state = GameState::WaitForTutAction;
        view.hideIndicator();
    }
    const LevelManager& level = *levelManager;
    // The flag is read from the first medium layout, whichever layout pickLayout chose for the
    // spawning.
    if (!level.enemyLayouts.empty() && level.enemyLayouts.front().showEnemies) {
        for (auto& ec : enemyCharacters) ec->showMe();
        if (doingBombDefusal())
            for (auto& b : bombs) b->showMe();
    }
    if (tutorial) SetupTutorial();
}

// Builds a text such as "SF,A,B" from the squad and the soldiers' classes. Despite being const it
// has an effect outside: squads 2, 3, 4 and 8 also report an achievement on each call. Squad 8 and
// unlisted squads add no name, so their text begins with the comma.
std::string GameManager::squadSetupString() const {
    std::string text;
    switch (PlayerValues::CurrentlySelectedSquadIndex()) {
        case 1:
            text = "NavySeals";
            break;
        case 2:
            AchievementManager::madeSF();
            text = "SF";
            break;
        case 3:
            AchievementManager::madeRangers();
            text = "ArmyRangers";
            break;
        case 4:
            AchievementManager::madeJTF2();
            text = "JTF2";
            break;
        case 8:
            AchievementManager::madeQuennicksShard();
            break;
        default:
            break;
    }
    std::vector<std::string> classes;
    for (const auto& pc : playerCharacters)
        if (pc && pc->record.myInfo)
            classes.push_back(CharacterInfo::SpecNameFromInt(int(pc->record.myInfo->myOverridenClass())));
    // Sorting makes the text independent of soldier order: the same four classes give the same
    // string however the squad is arranged.
    std::sort(classes.begin(), classes.end());
    for (const std::string& c : classes) text += "," + c;
    return text;
}

void GameManager::SetupUavReveal() {
    GridManager* manager = GridManager::current();
    // Starts five units before column 0, so the bar moves in from outside the grid and the first
    // finds come a little over a second later.
    uavBlobX = -5;
    uavBlobAlive = true;
    if (manager && manager->hasGrid()) {
        const int32_t cellsLong = manager->grid().cellsLong;
        // lround rounds halves away from zero, so a grid 25 cells long gives 13 and one of 24
        // gives 12. The bar is centred on this row and scaled to the full length.
        const int32_t middle = int32_t(std::lround(0.5 * cellsLong));
        BattleView::Get().centerOver(manager->getCell(0, middle));
        uavBlob = engine::Ref<engine::Object>(
            BattleView::Get().spawnUavBlob({uavBlobX, 0, float(middle)}, {0.2f, 0.2f, float(cellsLong)}));
    }
    BattleView::Get().showIndicator(std::string(9, '\n') + upper(LocStrings::strings["scanningForHostiles"]));
}

// Called repeatedly while the sweep runs. The bar's x is compared directly with cell columns, so
// one world unit counts as one column. At 4 units a second, a grid 30 wide is crossed from -5 to
// 31 in 9 seconds.
void GameManager::UpdateUavReveal() {
    GridManager* manager = GridManager::current();
    if (!uavBlobAlive || !manager || !manager->hasGrid()) return;
    uavBlobX += 4 * (doingExtraction() ? VykTimer::deltaTime() : engine::Time::deltaTime());
    if (engine::Object* blob = uavBlob.get()) {
        engine::Vector3 at = blob->transform().position();
        at.x = uavBlobX;
        blob->transform().setPosition(at);
    }
    const float now = engine::Time::time();
    // Each find flashes where it is and beeps; the camera jumps to the first of those close together.
    auto found = [&](GridCell& cell, bool always) {
        PlaybackShow::add(PlaybackShow::Cue::Particle, "uavMan", cell.position());
        engine::AudioController::Play("UAVDude");
        // The time is stored only when the gap is over 0.1 s, so the window runs from the find
        // that opened it. After a quiet spell, finds at 1.00, 1.05 and 1.12 move the camera at
        // 1.00 and 1.12. In extraction, enemy finds pass always and move it each time.
        if (always || now - lastEnemyRevealTime > 0.1f) {
            BattleView::Get().centerOver(&cell);
            if (now - lastEnemyRevealTime > 0.1f) lastEnemyRevealTime = now;
        }
    };
    for (auto& ec : enemyCharacters) {
        // Pooled reserves are not on the field, and an enemy already visible gets no flash or
        // beep.
        if (!ec || ec->life.isPooled || !ec->look.isHidden) continue;
        GridCell* cell = ec->MyGridCell();
        if (!cell || float(cell->xCoordinate) > uavBlobX) continue;
        ec->definitelyShowMe();
        found(*cell, doingExtraction());
    }
    if (doingBombDefusal())
        for (auto& b : bombs) {
            // A bomb can cover several cells; its first cell alone decides when the bar has
            // reached it. A bomb without cells is skipped.
            GridCell* cell = b && b->isHidden && !b->myGridCells.empty() ? b->myGridCells.front() : nullptr;
            if (!cell || float(cell->xCoordinate) > uavBlobX) continue;
            b->definitelyShowMe();
            found(*cell, false);
        }
    // The last column is cellsWide - 1, so the bar is well past it here and everything with a cell
    // on the grid has been compared before the state changes.
    if (uavBlobX < float(manager->grid().cellsWide + 1)) return;
    uavBlobAlive = false;
    if (engine::Object* blob = uavBlob.get()) engine::Object::Destroy(blob);
    uavBlob.reset();
    Hublane::Event("{hublane:event.usesuav:soldier uses UAV}");
    betweenTurnCountdown = 2;
    state = GameState::SelectingDoors;
    BattleView::Get().showIndicator(upper(LocStrings::strings["choosingDoors"]));
}

// Stacks the squad at the door named by the tutorial's director, or at the selected door when
// there is no director, and poses the soldiers there.
void GameManager::SetupTutorial() {
    if (!levelManager || levelManager->insertionPoints.empty()) return;
    const TutorialManager* director = TutorialManager::i.get();
    const int32_t wanted = director ? director->insertionPoint : selectedInsertionPoint;
    // An index outside the list is pulled to the nearest door: with 3 doors, 7 becomes 2 and -1
    // becomes 0. The check for an empty list above keeps the upper bound from being -1.
    InsertionPoint& door = levelManager->insertionPoints[size_t(
        std::clamp<int32_t>(wanted, 0, int32_t(levelManager->insertionPoints.size()) - 1))];
    for (size_t i = 0; i < playerCharacters.size(); ++i) {
        PlayerCharacter& pc = *playerCharacters[i];
        stackAtDoor(pc, door, i);
        pc.takeStackPose(int32_t(i));
        pc.look.portraitNum = pc.record.myInfo ? pc.record.myInfo->portrait : pc.look.portraitNum;
        pc.recalculateVisibleCells();
        if (door.startsOpen && pc.place.entryDoor) pc.place.entryDoor->openDoor(false, 0, &pc);
    }
    BattleView::Get().UpdateSoldierHealthOverlays();
    BattleView::Get().toggleOutsideDoor(nullptr, false);
    if (!playerCharacters.empty() && playerCharacters.front())
        engine::AudioController::Play(playerCharacters.front()->look.voiceType + "Stackup", 0.7f, 0.5f);
    // The door is a reference into the vector, so subtracting the vector's start gives its index
    // after clamping.
    BattleView::Get().setCutsceneDoor(int(&door - levelManager->insertionPoints.data()));
}

// Scatters the squad over the level's start points and begins the battle with contact already
// made. Soldiers go first: each is placed, takes aim and is made known to the enemies. Only when
// all four stand do the enemies look for targets of their own.
void GameManager::setUpExtractionMode() {
    if (!doingExtraction() || !levelManager) return;
    std::vector<engine::Ref<PlayerSpawnPoint>>& starts = levelManager->extractionSpawnsFor(difficulty);
    if (starts.size() < playerCharacters.size())
        Log::Error("the extraction start list holds " + std::to_string(starts.size()) +
                   " points for four soldiers; the others stand on the nearest free cells");
    revealingDudes = true;
    GridCell* last = nullptr;
    for (auto& ref : playerCharacters) {
        PlayerCharacter& pc = *ref;
        if (!starts.empty()) {
            size_t i = size_t(game().Range(0, int(starts.size())));
            engine::Ref<PlayerSpawnPoint> point = starts[i];
            // Removing the drawn point keeps two soldiers from getting the same entry. This
            // empties the level's own list step by step.
            starts.erase(starts.begin() + std::ptrdiff_t(i));
            point->PlaceInWorld(pc, nullptr, true);
        } else if (GridManager* g = GridManager::current(); g && g->hasGrid()) {
            // Once the points run out, each further soldier stands near the one before him, or
            // near cell (0, 0) if nobody was placed yet.
            if (GridCell* free = nearestFreeCell(last ? *last : *g->getCell(0, 0))) pc.placeOnCell(*free);
        }
        last = pc.MyGridCell();
        if (GridCell* cell = pc.MyGridCell())
            if (Room* r = cell->MyRoom()) revealRoom(*r);
        const int32_t view = pc.sight.angleOfView;
        // The wide view holds only for this target search. It is restored before
        // recalculateVisibleCells, so the cells he sees are worked out with his normal angle.
        pc.sight.angleOfView = 180;
        if (pc.findSomeoneToShoot() && pc.aim.personShootingAt) {
            if (GridCell* target = pc.aim.personShootingAt->MyGridCell())
                pc.startRotatingToFaceCell(*target, false);
            // With no acquire time left and the shooting flag set, a soldier who has a target
            // opens fire without first taking time to aim.
            pc.aim.acquireTime = 0;
            pc.body.isShooting = true;
        }
        pc.sight.angleOfView = view;
        pc.setCrouchingState();
        if (GridCell* cell = pc.MyGridCell(); cell && cell->isDoor()) {
            // The draw gives 0 to 3 and two of the four values pass, an even chance. The same draw
            // is made separately for each closed door beside a soldier who is not standing in a
            // doorway.
            cell->startDoorOpen(game().Range(0, 4) < 2, &pc);
        } else if (cell) {
            for (GridCell* near : cell->GetAdjacentCells(false))
                if (near->isDoorClosed()) near->startDoorOpen(game().Range(0, 4) < 2, &pc);
        }
        pc.recalculateVisibleCells();
        // The squad starts among them: every enemy knows where each soldier stands.
        for (auto& ec : enemyCharacters)
            if (ec && !ec->life.isPooled) ec->knowledge.seeSoldier(pc);
    }
    revealingDudes = false;
    for (auto& ec : enemyCharacters) {
        if (!ec || ec->life.isPooled) continue;
        const int32_t view = ec->sight.angleOfView;
        ec->sight.angleOfView = 180;
        if (ec->findSomeoneToShoot() && ec->aim.personShootingAt) {
            if (GridCell* target = ec->aim.personShootingAt->MyGridCell())
                ec->startRotatingToFaceCell(*target, false);
            // A marksman turns to his target but does not open fire at once; he gets a targeting
            // sight line below instead of the crouch and pose of the others.
            if (!ec->isMarksman) {
                ec->aim.acquireTime = 0;
                ec->body.isShooting = true;
            }
        }
        ec->sight.angleOfView = view;
        ec->becomeAlerted();
        if (ec->isMarksman) {
            RecEventSightLineTargeting::sightLineTargeting(*ec, ec->aim.personShootingAt.get());
        } else {
            ec->setCrouchingState();
            PlaybackShow::showPose(*ec);
        }
        if (ec->personality) ec->personality->specialKnowledge.gainsFullKnowedgeOfPlayersSeen = true;
    }
    showExtractionCellVisuals();
}

// Appends the zone's cells without clearing the list, so call hideExtractionCellVisuals before
// showing them again or the cells are listed twice. The bomb markers follow the same rule.
void GameManager::showExtractionCellVisuals() {
    if (missionOver || !doingExtraction() || !extractionZone) return;
    for (GridCell* cell : extractionZone->allCellsInZone()) extractionCellVisuals.push_back(cell);
}

void GameManager::showBombCellVisuals() {
    if (!doingBombDefusal()) return;
    // The markers stand where a soldier defuses from: beside every visible bomb still to defuse.
    for (auto& b : bombs)
        if (b && !b->isHidden && b->isntDefused())
            for (GridCell* cell : b->adjacentCells()) bombCellVisuals.push_back(cell);
}

void GameManager::hideBombCellVisuals() {
    if (doingBombDefusal()) bombCellVisuals.clear();
}

void GameManager::hideExtractionCellVisuals() {
    if (doingExtraction()) extractionCellVisuals.clear();
}

// Picks the size of a wave. The upper bound of Range is excluded, hence high + 1: a range of 2 to
// 4 yields 2, 3 or 4.
void GameManager::spawnNewEnemies(Bomb* b) {
    auto [low, high] =
        levelManager ? levelManager->bombWaveRange(difficulty) : std::pair<int32_t, int32_t>{1, 1};
    spawnNewEnemies(b, game().Range(low, high + 1));
}

// Brings reserves in at the entry doors. The wave is cut short when either the free entry cells or
// the pool run out, so fewer than numToSpawn may appear. The bomb does not influence the choice of
// place.
void GameManager::spawnNewEnemies(Bomb* /*b*/, int32_t numToSpawn) {
    if (!levelManager) return;
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return;
    std::vector<std::pair<GridCell*, GridCell*>> candidates;
    const engine::Vector3 first = manager->grid().firstCellPosition;
    for (const InsertionPoint& door : levelManager->insertionPoints)
        for (const auto& point : door.spawnPoints) {
            if (!point) continue;
            engine::Vector3 p = point->gameObject()->transform().position();
            // Turns the point's world position into grid indices, with one unit per cell: x = 12.4
            // and a first cell at 2 gives 10.4, rounded to column 10. Points off the grid or on an
            // occupied cell are dropped.
            GridCell* cell = manager->getCell(engine::Mathf::RoundToInt(p.x - first.x),
                                              engine::Mathf::RoundToInt(p.z - first.z));
            if (cell && cell->occupants.empty()) candidates.emplace_back(cell, door.DoorGridCell());
        }
    while (numToSpawn > 0 && !candidates.empty() && !enemySpawnPool.empty()) {
        size_t i = size_t(game().Range(0, int(candidates.size())));
        if (EnemyCharacter* ec = spawnNewEnemyCharacter(*candidates[i].first))
            ec->place.entryDoor = candidates[i].second;
        // Each cell serves one enemy per call. The count drops even if the drawn pool entry was
        // empty, so such a turn is lost and not repeated.
        candidates.erase(candidates.begin() + std::ptrdiff_t(i));
        --numToSpawn;
    }
}

// Moves one random reserve from the pool onto the cell. He is already in enemyCharacters and must
// not be added again. Returns null when the pool is empty or the drawn entry no longer refers to
// an enemy.
EnemyCharacter* GameManager::spawnNewEnemyCharacter(GridCell& cell) {
    if (enemySpawnPool.empty()) return nullptr;
    size_t i = size_t(game().Range(0, int(enemySpawnPool.size())));
    EnemyCharacter* ec = enemySpawnPool[i].get();
    enemySpawnPool.erase(enemySpawnPool.begin() + std::ptrdiff_t(i));
    if (!ec) return nullptr;
    ec->life.isPooled = false;
    // The coordinates are set first because snapToCurrCell takes no cell and relies on what the
    // character already holds.
    ec->place.gridX = cell.xCoordinate;
    ec->place.gridZ = cell.zCoordinate;
    ec->snapToCurrCell();
    ec->placeOnCell(cell);
    ec->learnInitialKnowledge(*this);
    return ec;
}

// Opens a planning round: slows time, shows tips that are due, clears last round's tactics and
// focuses a soldier. Each tip stores its key before it pops up, so it appears once and not again
// in later battles.
void GameManager::startMakingChoicesForRound() {
    BattleView& view = BattleView::Get();
    if (!isFirstTurn) {
        // Time is slowed to a ten-thousandth, not stopped, so scaled time still creeps forward
        // during planning. The first turn leaves the scale as it is.
        engine::Time::setTimeScale(0.0001f);
    } else if (doingExtraction() && !ZiruvOrava::HasKey("ExtractionWelcome")) {
        ZiruvOrava::SetInt("ExtractionWelcome", 1);
        view.makePopUp(
            "WELCOME TO VEVARO ZEZA",
            "In this game mode, your soldiers are split up within\nenemy territory. Fight your way "
            "to get your soldiers out\nthrough the designated extraction point.");
    }
    if (permadeathLastTurn && !ZiruvOrava::HasKey("FirstPermadeath")) {
        ZiruvOrava::SetInt("FirstPermadeath", 1);
        view.makePopUp(
            "DOWN BUT NOT OUT (PERMADEATH)",
            "A downed soldier was killed. Next time, he needs to be\ndefended for the remainder of "
            "the mission. Just this\nonce, you have the option to revive him on the spot.\nPlan "
            "more carefully in the future!",
            "PermadeathYesButton", "PermadeathNoButton");
    }
    // Cleared whether or not the message was shown, so a later round does not react to the same
    // loss.
    permadeathLastTurn = false;
    state = GameState::SelectingSoldier;
    hideOverShoulderObjects();
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
        if (pc) {
            // Tactics last for one round; without this reset a soldier would start planning with
            // the order he had before.
            pc->orders.personalTactic.reset();
            pc->orders.tacticVariation = Character::TacticVariation::Unassigned;
        }
    // The action camera of a behind-shoulder view or a kill shot gives way to the tactical camera.
    view.backToTacticalCamera();
    // The first man of the stack (breach slot 3) is focused first; the breach order comes from the door
    // selection's widget, or from the stored order when the battle has none.
    const std::vector<int32_t> bySlot = ZedezuingReorderer::breachOrder(
        view.doorEntryManager() ? view.doorEntryManager()->reorderer.get() : nullptr);
    PlayerCharacter* first = nullptr;
    int32_t firstIndex = -1;
    // Walks the stack from slot 3 down to 0 and stops at the first soldier still in play. With an
    // order of 2, 0, 3, 1, soldier 1 is tried first, then 3, 0 and 2. If none qualifies, first
    // stays null and no soldier is focused.
    for (int32_t slot = ZedezuingReorderer::kSlots - 1; slot >= 0 && !first; --slot) {
        const int32_t s = bySlot[size_t(slot)];
        PlayerCharacter* pc =
            size_t(s) < playerCharacters.size() ? playerCharacters[size_t(s)].get() : nullptr;
        if (pc && !pc->isOutOfTheGame()) {
            first = pc;
            firstIndex = s;
        }
    }
    if (first) FocusOnSoldier(*first);
    if (doingBombDefusal() && !isFirstTurn && !ZiruvOrava::HasKey("BombSeenTip") &&
        std::any_of(bombs.begin(), bombs.end(),
                    [](const engine::Ref<Bomb>& b) { return b && !b->isHidden; })) {
        ZiruvOrava::SetInt("BombSeenTip", 1);
        view.makePopUp(
            "DEFUSING BOMBS",
            "To defuse a bomb, move a soldier next to the bomb.\nWhen the soldier moves next to the "
            "bomb, he will\nautomatically begin defusing it and be unable to shoot.\nYou can see the "
            "progress on the defusal on the left\nside of the screen.");
    }
    if (std::any_of(playerCharacters.begin(), playerCharacters.end(),
                    [](const engine::Ref<PlayerCharacter>& pc) { return pc && pc->isDbno(); }) &&
        !ZiruvOrava::HasKey("DbnoSeenTip")) {
        ZiruvOrava::SetInt("DbnoSeenTip", 1);
        view.makePopUp(
            "DOWN BUT NOT OUT (PERMADEATH)",
            "One of your soldiers has fallen! This soldier will remain\nin a down but not out state "
            "until the mission is\ncompleted. If he is shot while in this state, he will be\nlost "
            "forever. Keep him safe! You can also bring a DBNO\nsoldier back by using a defib or a "
            "medic's stabilize tactic.");
    }
    showHealthBlocks();
    // firstIndex is the soldier's position in playerCharacters, not his slot in the stack. It is
    // valid only when a soldier was found, hence the check.
    if (first) setActiveHealthBlocks(firstIndex);
}
