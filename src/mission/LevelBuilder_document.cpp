// The level document of a plan, in the form the battle loads (content/Levels/Killhouse/level.json).
#include "mission/LevelBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldTable.h"
#include "mission/DoorViewPoints.h"

namespace {
using nlohmann::json;

// These tables are indexed by difficulty, 0 to 4, and must keep the same order. The key spellings
// differ from table to table (index 0 is "VeryEasy", "vryEasyBombTimeLimit" and
// "extractionVESpawns"; medium has no suffix in the enemy and bomb layouts), so keys are looked up
// rather than put together from the difficulty's name.
constexpr std::array<const char*, LevelBuilder::kDifficulties> kDifficultyNames{"VeryEasy", "Easy", "Medium",
                                                                                "Hard", "VeryHard"};
constexpr std::array<const char*, LevelBuilder::kDifficulties> kOptimalTimes{
    "veryEasyOptimalTime", "easyOptimalTime", "mediumOptimalTime", "hardOptimalTime", "veryHardOptimalTime"};
constexpr std::array<const char*, LevelBuilder::kDifficulties> kEnemyLayouts{
    "enemyLayoutsVeryEasy", "enemyLayoutsEasy", "enemyLayouts", "enemyLayoutsHard", "enemyLayoutsVeryHard"};
constexpr std::array<const char*, LevelBuilder::kDifficulties> kBombLayouts{
    "bombLayoutsVeryEasy", "bombLayoutsEasy", "bombLayouts", "bombLayoutsHard", "bombLayoutsVeryHard"};
constexpr std::array<const char*, LevelBuilder::kDifficulties> kBombTimes{
    "vryEasyBombTimeLimit", "easyBombTimeLimit", "medBombTimeLimit", "hardBombTimeLimit",
    "vryHardBombTimeLimit"};
constexpr std::array<const char*, LevelBuilder::kDifficulties> kStarts{
    "extractionVESpawns", "extractionESpawns", "extractionMSpawns", "extractionHSpawns",
    "extractionVHSpawns"};
constexpr std::array<const char*, LevelBuilder::kDifficulties> kEvents{
    "eventsVeryEasy", "eventsEasy", "eventsMedium", "eventsHard", "eventsVeryHard"};
// Indexed by an enemy's combatBehavior and alertedBehavior without a range check, so both must lie
// in 0 to 3.
constexpr std::array<const char*, 4> kBehaviours{"Aggressive", "Cowardly", "Defensive", "Tactical"};

// A value with no object inside.
bool IsFlat(const json& value) {
    if (value.is_object()) return false;
    if (!value.is_array()) return true;
    // Nested arrays stay flat as long as no object appears at any depth, so a list of cell pairs
    // such as [[1,0],[3,1]] is written on one line however long it is.
    for (const json& item : value)
        if (!IsFlat(item)) return false;
    return true;
}

void Format(const json& value, const std::string& indent, std::string& out) {
    // Lists of plain values, and anything short, stay on one line.
    const std::string compact = value.dump();
    // The limit counts the indent and the value, but not the key written before it or the comma
    // after it.
    if (IsFlat(value) || compact.size() + indent.size() <= 160) {
        out += compact;
        return;
    }
    const std::string inner = indent + " ";
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    // Counts down the members still to write, so that the last one gets no comma, which JSON would
    // reject.
    size_t left = value.size();
    for (auto it = value.begin(); it != value.end(); ++it) {
        out += inner;
        // key() is valid for objects only. Dumping the key as a JSON string adds the quotes and
        // any escapes.
        if (object) out += json(it.key()).dump() + ": ";
        Format(*it, inner, out);
        out += --left ? ",\n" : "\n";
    }
    out += indent + (object ? "}" : "]");
}

json cellPair(LevelCell c) {
    return json::array({c.x, c.z});
}
// Cell x and z are written as they are, at a fixed height: cell (4, 7) becomes [4, -0.5, 7].
json position(LevelCell c) {
    return json::array({c.x, -0.5, c.z});
}

json marker(const std::string& name, const LevelBuilder::Placement& p, json component) {
    // A braced list whose items are all pairs starting with a string becomes a JSON object, as
    // this one does. The component list is therefore spelled out with json::array, which keeps it
    // an array even with a single item.
    return {
        {"name", name}, {"position", position(p.cell)}, {"components", json::array({std::move(component)})}};
}

json playerSpawn(const std::string& name, const LevelBuilder::Placement& p) {
    return marker(name, p, {{"type", "PlayerSpawnPoint"}, {"initialOrientation", p.facing}});
}

// Writes two parallel lists: item i of both together is one rectangle, with both corners included.
// The result has no type yet, so that rooms and zones can share it; the caller must add one.
json rectangles(const std::vector<LevelBuilderRooms::Rect>& rects) {
    json bottomLeft = json::array(), upperRight = json::array();
    for (const auto& r : rects) {
        bottomLeft.push_back(cellPair(r.bottomLeft));
        upperRight.push_back(cellPair(r.upperRight));
    }
    return {{"bottomLeftCellVec", bottomLeft}, {"upperRightCellVec", upperRight}};
}

json zone(const std::string& name, const LevelBuilderRooms::Rect& rect) {
    json component = rectangles({rect});
    component["type"] = "Zone";
    return {{"name", name}, {"components", json::array({component})}};
}

json enemyMarker(const LevelBuilder::Enemy& e) {
    const auto& r = e.ratings;
    json component = {{"type", "EnemySpawnPoint"},
                      {"initialOrientation", e.place.facing},
                      {"gunToUse", e.gun},
                      {"hasGrenade", e.grenadier},
                      {"isMarksman", e.marksman},
                      {"combatBehavior", kBehaviours[size_t(e.combatBehavior)]},
                      {"alertedBehavior", kBehaviours[size_t(e.alertedBehavior)]},
                      {"myStats",
                       {{"healthBaseRating", r[0]},
                        {"speedBaseRating", r[1]},
                        {"accuracyBaseRating", r[2]},
                        {"reactionBaseRating", r[3]},
                        {"evasionBaseRating", r[4]},
                        {"specialBaseRating", r[5]}}}};
    if (!e.patrol.empty()) {
        json points = json::array();
        // These paths must match the "Patrols" children that Document makes from the same list, so
        // the "<name> P<k>" form has to change in both places together. An enemy without a patrol
        // gets no myPatrolInfo at all.
        for (size_t k = 0; k < e.patrol.size(); ++k)
            points.push_back("Patrols/" + e.name + " P" + std::to_string(k));
        component["myPatrolInfo"] = {
            {"doesPatrol", true}, {"patrolPoints", points}, {"patrolLoops", e.patrolLoops}};
    }
    return marker(e.name, e.place, component);
}

// The extraction win's close-up, looking down on the zone from its low-z side, and the background camera
// that fills the screen behind it with its clear colour alone.
json extractionCameras(const LevelBuilderRooms::Rect& zone) {
    // For a zone from (10, 4) to (13, 7) the centre is (11.5, 5.5), which puts both cameras at x
    // 11.5, height 6 and z -0.5.
    const float cx = 0.5f * float(zone.bottomLeft.x + zone.upperRight.x);
    const float cz = 0.5f * float(zone.bottomLeft.z + zone.upperRight.z);
    json close = {{"name", "Extraction Cam"},
                  {"position", json::array({cx, 6.0, cz - 6})},
                  {"rotation", json::array({40, 0, 0})},
                  {"components", json::array({{{"type", "Camera"}, {"fieldOfView", 50}, {"depth", 1}}})}};
    json back = {{"name", "Extraction Background Cam"},
                 {"position", json::array({cx, 6.0, cz - 6})},
                 {"components", json::array({{{"type", "Camera"}, {"cullingMask", 0}, {"depth", 0}}})}};
    return json::array({std::move(close), std::move(back)});
}

// The door object of a door cell. An outer door is breached from the yard: its leaf swings to the side a
// soldier walking in from the yard opens it to (a move heading between 135 and 315 degrees opens it to the
// secondary side).
json worldDoor(const LevelBuilderRooms::Door& door) {
    bool secondary = false;
    if (door.isOuter()) {
        // With several yard sides the first one decides. For a door at (5, 3), yard at (5, 4)
        // gives dz = -1, heading 180, so secondary; yard at (4, 3) gives dx = 1, heading 90, so
        // not. An inner door keeps false.
        const LevelCell from = door.yardSides.front();
        const int32_t dx = door.cell.x - from.x, dz = door.cell.z - from.z;
        secondary = dz < 0 || dx < 0;
    }
    return {{"name", "Door " + std::to_string(door.cell.x) + "," + std::to_string(door.cell.z)},
            {"position", position(door.cell)},
            {"components",
             json::array({{{"type", "WorldDoor"}, {"zedezuIsSecondary", secondary}, {"isMetal", false}}})}};
}
}  // namespace

std::string LevelBuilder::FormatDocument(const nlohmann::json& document) {
    std::string out;
    Format(document, "", out);
    return out + "\n";
}

// Collects the object lists and the manager's references to them side by side, then joins them
// into one tree at the end. References are path strings such as "Enemies/<name>", so each must
// match a group and child name written below. The plan needs at least one entry, since the first
// one sets the starting camera.
nlohmann::json LevelBuilder::Document(const Plan& plan, const Options& options) {
    const std::string& id = options.levelId;
    json rooms = json::array();
    for (const auto& room : plan.rooms.rooms) {
        json component = rectangles(room.rects);
        component["type"] = "Room";
        json doors = json::array();
        // A door between two rooms is listed by both of them.
        for (size_t d : room.doors) doors.push_back(cellPair(plan.rooms.doors[d].cell));
        component["doorVecs"] = doors;
        rooms.push_back({{"name", room.name}, {"components", json::array({component})}});
    }
    json spots = json::array();
    // Numbers the spots within each room, giving "Room 1 T0", "Room 1 T1", "Room 2 T0", whatever
    // order the plan holds them in.
    std::vector<int32_t> perRoom(plan.rooms.rooms.size(), 0);
    for (const TacticalSpot& t : plan.tacticalSpots)
        spots.push_back(marker(plan.rooms.rooms[t.room].name + " T" + std::to_string(perRoom[t.room]++),
                               t.place,
                               {{"type", "TacticalPosition"},
                                {"directionToFace", t.place.facing},
                                {"isSneakSpot", t.isSneakSpot},
                                {"isCorner", t.isCorner},
                                {"isLeaning", false},
                                {"numAdjacentCover", t.numAdjacentCover}}));

    json manager = {{"type", "LevelManager"}, {"wholeZone", "Bounds"}};
    json stacks = json::array(), insertions = json::array();
    for (const Entry& e : plan.entries) {
        json slots = json::array();
        // An entry named E gives five spawn points, "E 0" to "E 4", and the same five paths in
        // slot order.
        for (size_t i = 0; i < e.slots.size(); ++i) {
            const std::string name = e.name + " " + std::to_string(i);
            stacks.push_back(playerSpawn(name, e.slots[i]));
            slots.push_back("Stacks/" + name);
        }
        const LevelCell door = plan.rooms.doors[e.door].cell;
        // The view is worked out from the door's cell and the cell of slot 0. The callback is true
        // for cells inside the grid that are not plain floor: walls, cover, '_' cells and doors.
        // It is false outside the grid. Doors need the extra test because isWalkable accepts them.
        const DoorViewPoints view = DoorViewPoints::Make(
            door.x, door.z, e.slots[0].cell.x, e.slots[0].cell.z, {float(door.x), -0.5f, float(door.z)},
            [&plan](int32_t x, int32_t z) {
                return plan.grid.inside(x, z) &&
                       (!plan.grid.isWalkable({x, z}) || LevelBuilderGrid::IsDoor(plan.grid.at(x, z)));
            });
        insertions.push_back({{"name", e.name},
                              {"doorCell", cellPair(door)},
                              {"spawnPoints", slots},
                              {"doorIconDrawPoint", engine::WriteValue(view.iconDrawPoint)},
                              {"cameraPoint", engine::WriteFields(view.camera)}});
    }
    manager["insertionPoints"] = insertions;

    const LevelCell firstDoor = plan.rooms.doors[plan.entries.front().door].cell;
    manager["initialCameraPosition"] = json::array({firstDoor.x, 0, firstDoor.z});
    json enemies = json::array(), patrols = json::array(), starts = json::array(), bombs = json::array(),
         events = json::array();
    // Enemies, patrol points, starts and alarms of all difficulties share one list per kind, and
    // only the manager's keys tell them apart. Enemy names must therefore differ between
    // difficulties too, or a path would fit two objects.
    for (int32_t d = 0; d < kDifficulties; ++d) {
        const Difficulty& diff = plan.difficulties[size_t(d)];
        // Each enemy goes into exactly one of the two lists. enemiesToSpawn applies to the
        // candidates, so a marksman or an enemy that always spawns must not be listed there as
        // well.
        json candidates = json::array(), guaranteed = json::array();
        for (const Enemy& e : diff.enemies) {
            enemies.push_back(enemyMarker(e));
            (e.marksman || e.alwaysSpawns ? guaranteed : candidates).push_back("Enemies/" + e.name);
            for (size_t k = 0; k < e.patrol.size(); ++k)
                patrols.push_back(marker(e.name + " P" + std::to_string(k), e.patrol[k],
                                         {{"type", "PatrolPoint"}, {"directionToFace", e.patrol[k].facing}}));
        }
        if (diff.optimalTime) manager[kOptimalTimes[size_t(d)]] = *diff.optimalTime;
        manager[kEnemyLayouts[size_t(d)]] = json::array({{{"enemiesToSpawn", diff.enemiesToSpawn},
                                                          {"spawnPoints", candidates},
                                                          {"guaranteedSpawnPoints", guaranteed}}});
        // With no alarm, neither the event object nor the manager's key is written.
        if (diff.alarmAfter > 0) {
            const std::string name = std::string("Alarm ") + kDifficultyNames[size_t(d)];
            events.push_back({{"name", name},
                              {"components", json::array({{{"type", "AlertAllEnemiesMissionEvent"},
                                                           {"howTriggered", "time"},
                                                           {"timeToTrigger", diff.alarmAfter}}})}});
            manager[kEvents[size_t(d)]] = json::array({"Events/" + name});
        }
        if (options.mode == Mode::Bomb) {
            json points = json::array();
            // Every difficulty lists the same bomb points; just the number to spawn and the time
            // limit differ. The "B<b>" names are given again where the bomb objects are made, and
            // the two must agree.
            for (size_t b = 0; b < plan.bombs.size(); ++b) points.push_back("Bombs/B" + std::to_string(b));
            manager[kBombLayouts[size_t(d)]] = json::array({{{"numBombsToSpawn", diff.bombsToSpawn},
                                                             {"spawnPoints", points},
                                                             {"guaranteedSpawnPoints", json::array()}}});
            manager[kBombTimes[size_t(d)]] = diff.bombTimeLimit;
        }
        if (options.mode == Mode::Extraction) {
            json names = json::array();
            for (size_t s = 0; s < diff.extractionStarts.size(); ++s) {
                // Starts are drawn per difficulty, so its name is part of theirs, as in "Medium
                // S0", which keeps them apart in the shared list.
                const std::string name = std::string(kDifficultyNames[size_t(d)]) + " S" + std::to_string(s);
                starts.push_back(playerSpawn(name, diff.extractionStarts[s]));
                names.push_back("Starts/" + name);
            }
            manager[kStarts[size_t(d)]] = names;
        }
    }
    if (options.mode == Mode::Bomb) {
        // Reinforcements are made from the medium enemies that are not marksmen.
        json types = json::array();
        // Index 2 is medium. The first three that qualify are taken in list order; with fewer, the
        // list is shorter, and it may be empty.
        for (const Enemy& e : plan.difficulties[2].enemies)
            if (!e.marksman && types.size() < 3) types.push_back("Enemies/" + e.name);
        manager["bombSpawnEnemyTypes"] = types;
        for (size_t b = 0; b < plan.bombs.size(); ++b) {
            // The second coordinates are one cell further on both axes: a bomb at (8, 5) also
            // names (9, 6).
            const LevelCell c = plan.bombs[b];
            bombs.push_back({{"name", "B" + std::to_string(b)},
                             {"components", json::array({{{"type", "BombSpawnPoint"},
                                                          {"xCoordinate", c.x},
                                                          {"zCoordinate", c.z},
                                                          {"xCoordinate2", c.x + 1},
                                                          {"zCoordinate2", c.z + 1},
                                                          {"timeToDefuseBomb", 10}}})}});
        }
    }
    // The zone and camera objects named here are added further down under the same condition; keep
    // the two conditions alike, or the manager would name objects that do not exist.
    if (options.mode == Mode::Extraction && plan.extractionZone) {
        manager["extractionZones"] = json::array({{{"zone", "Extraction"}, {"cam", "Extraction Cam"}}});
        manager["extractionBackgroundCam"] = "Extraction Background Cam";
    }

    json missionChildren = json::array();
    // The group names are the first part of the reference paths used above, so renaming a group
    // means changing those strings too. Stacks and Enemies are written even when empty, the other
    // groups only when they have children.
    missionChildren.push_back({{"name", "Stacks"}, {"children", stacks}});
    missionChildren.push_back({{"name", "Enemies"}, {"children", enemies}});
    if (!patrols.empty()) missionChildren.push_back({{"name", "Patrols"}, {"children", patrols}});
    if (!starts.empty()) missionChildren.push_back({{"name", "Starts"}, {"children", starts}});
    if (!bombs.empty()) missionChildren.push_back({{"name", "Bombs"}, {"children", bombs}});
    if (!events.empty()) missionChildren.push_back({{"name", "Events"}, {"children", events}});
    if (options.mode == Mode::Extraction && plan.extractionZone) {
        missionChildren.push_back(zone("Extraction", *plan.extractionZone));
        for (json& cam : extractionCameras(*plan.extractionZone)) missionChildren.push_back(std::move(cam));
    }
    // Written in every mode, because the manager's wholeZone names it. Corners are included, hence
    // the -1: a grid of 40 by 30 cells gives (0, 0) to (39, 29).
    missionChildren.push_back(zone("Bounds", {{0, 0}, {plan.grid.width() - 1, plan.grid.height() - 1}}));

    json level = {{"name", "Level"}, {"children", json::array()}};
    // The document holds only a path to the grid, not its cells. All cell coordinates here are
    // those of plan.grid, so the grid stored under that path must be that same one, after any
    // padding.
    level["children"].push_back(
        {{"name", "Grid"},
         {"components",
          json::array({{{"type", "GridManager"}, {"gridResource", "Levels/" + id + "/grid"}}})}});
    // Every door cell has its door object, which keeps and records the door's state; the grid comes first.
    json doors = json::array();
    for (const LevelBuilderRooms::Door& door : plan.rooms.doors) doors.push_back(worldDoor(door));
    if (!doors.empty()) level["children"].push_back({{"name", "Doors"}, {"children", doors}});
    level["children"].push_back({{"name", "Rooms"}, {"children", rooms}});
    if (!spots.empty()) level["children"].push_back({{"name", "TacticalPositions"}, {"children", spots}});
    // The manager is copied into the tree here, so every key has to be set on it before this
    // point.
    level["children"].push_back(
        {{"name", "Mission"}, {"components", json::array({manager})}, {"children", missionChildren}});
    return {{"objects", json::array({level})}};
}
