// A hand-laid very easy layout: its text form and its place in the built level.
#include <algorithm>
#include <sstream>

#include "engine/math/Numbers.h"
#include "mission/LevelBuilder.h"

namespace {
// The position in this table is the number stored in an enemy's behaviour fields, so reordering it
// changes what every layout means. Names must match exactly, capitals included.
constexpr std::array<const char*, 4> kBehaviourNames{"Aggressive", "Cowardly", "Defensive", "Tactical"};

std::optional<int32_t> behaviourNamed(const std::string& name) {
    for (size_t i = 0; i < kBehaviourNames.size(); ++i)
        if (name == kBehaviourNames[i]) return int32_t(i);
    return std::nullopt;
}

// Splits at the first comma and needs a whole number on both sides: "12,7" gives x 12 and z 7.
std::optional<LevelCell> cellNamed(const std::string& text) {
    const size_t comma = text.find(',');
    LevelCell c;
    if (comma == std::string::npos || !engine::Numbers::TryParseInt(text.substr(0, comma), c.x) ||
        !engine::Numbers::TryParseInt(text.substr(comma + 1), c.z))
        return std::nullopt;
    return c;
}
}  // namespace

// Reads the text line by line and stops at the first mistake, leaving its line number and reason
// in error. A ratings line holds for the enemies below it until the next one; if optimalTime is
// given more than once, the last one counts.
std::optional<LevelBuilder::Manning> LevelBuilder::ParseManning(const std::string& text, std::string& error) {
    Manning manning;
    std::vector<Enemy>& enemies = manning.enemies;
    Ratings ratings;
    ratings.fill(40);
    std::istringstream in(text);
    std::string line;
    for (int32_t lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        // Blank and comment lines are skipped but still counted, so the numbers in messages match
        // the text.
        if (!(words >> first) || first.rfind("//", 0) == 0) continue;
        // Sets the error and yields the empty result in one step, so callers can return it
        // directly.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        if (first == "ratings:") {
            for (int32_t& r : ratings)
                if (!(words >> r) || r < 1 || r > 100)
                    return fail("ratings: needs six whole numbers from 1 to 100");
            if (std::string extra; words >> extra) return fail("ratings: takes six numbers");
            continue;
        }
        if (first == "optimalTime:") {
            float seconds = 0;
            if (!(words >> seconds) || !(seconds > 0) || seconds > 3600)
                return fail("optimalTime: needs seconds above 0, at most 3600");
            if (std::string extra; words >> extra) return fail("optimalTime: takes one number");
            manning.optimalTime = seconds;
            continue;
        }
        Enemy e;
        std::string facing, combat, alerted, extra;
        const std::optional<LevelCell> cell = cellNamed(first);
        if (!cell) return fail("expected a cell x,z or ratings:, got '" + first + "'");
        // The second read must fail: any word after the fifth, even a trailing comment, refuses
        // the line.
        if (!(words >> facing >> e.gun >> combat >> alerted) || (words >> extra))
            return fail("an enemy is: x,z facing gun combat alerted");
        if (!engine::Numbers::TryParseInt(facing, e.place.facing) || e.place.facing < 0 ||
            e.place.facing >= 360)
            return fail("the facing is whole degrees from 0 to 359");
        const std::optional<int32_t> c = behaviourNamed(combat), a = behaviourNamed(alerted);
        if (!c || !a) return fail("behaviours are Aggressive, Cowardly, Defensive or Tactical");
        e.place.cell = *cell;
        e.combatBehavior = *c;
        e.alertedBehavior = *a;
        // Copied here, so a later ratings line does not change enemies already read.
        e.ratings = ratings;
        e.alwaysSpawns = true;
        enemies.push_back(std::move(e));
    }
    // A text with only ratings or a time is refused too.
    if (enemies.empty()) {
        error = "the layout holds no enemy";
        return std::nullopt;
    }
    return manning;
}

// Puts the parsed layout in place of the first difficulty's enemies and time, then checks each
// cell against the open cells of all rooms. The plan is written before the check, so after a false
// return its first difficulty already holds the laid enemies and should not be used.
bool LevelBuilder::manVeryEasy(Plan& plan, const Manning& laid, std::string& error) const {
    std::vector<LevelCell> open;
    for (size_t r = 0; r < plan.rooms.rooms.size(); ++r) {
        const std::vector<LevelCell> cells = openCells(plan, r);
        open.insert(open.end(), cells.begin(), cells.end());
    }
    Difficulty& veryEasy = plan.difficulties[0];
    veryEasy.enemies = laid.enemies;
    veryEasy.optimalTime = laid.optimalTime;
    for (size_t i = 0; i < veryEasy.enemies.size(); ++i) {
        Enemy& e = veryEasy.enemies[i];
        if (std::find(open.begin(), open.end(), e.place.cell) == open.end()) {
            error = "the very easy enemy at " + std::to_string(e.place.cell.x) + "," +
                    std::to_string(e.place.cell.z) +
                    " stands on no open room cell (room floor the stacks reach, off doorways)";
            return false;
        }
        // Numbered from 0 in layout order, in the same form as the names placeEnemies gives.
        e.name = "VeryEasy E" + std::to_string(i);
    }
    // Every enemy of the layout is guaranteed, so none is left to the draw.
    veryEasy.enemiesToSpawn = 0;
    return true;
}
