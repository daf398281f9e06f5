/*
 * Reads the text form of a battle's orders into a list of turns, each with at most one order per
 * soldier. Load fetches the file and hands its text to Parse, which cuts it into lines and words;
 * ParseOrder then looks up the kind's row in a table, and the row's argument shape decides how the
 * remaining words are read. The first mistake ends the reading, and its message gains the line
 * number in Parse and the path in Load. Only the form is judged here, not whether the battle has
 * such cells or enemies.
 */
#include "mission/OrdersFile.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using TV = Character::TacticVariation;

// The shapes the words after the order kind can take; several kinds share one shape, and
// ParseOrder has one case for each.
enum class Args { Waypoints, Hold, Suppress, OneCell, TwoCells, Soldier, Enemy, Item, None };

struct KindForm {
    const char* name;
    TV variation;
    Args args;
    bool isFlash;
};

// The only place where the file's words are tied to tactics. Two words may share a tactic and
// differ in the flag, as "grenade" and "flash" do. A kind added here must also be handled when the
// order is built.
constexpr std::array kKinds{
    KindForm{"move", TV::Move, Args::Waypoints, false},
    KindForm{"halfspeed", TV::HalfSpeed, Args::Waypoints, false},
    KindForm{"sprint", TV::Sprint, Args::Waypoints, false},
    KindForm{"ghost", TV::Ghost, Args::Waypoints, false},
    KindForm{"firstshot", TV::FirstShot, Args::Waypoints, false},
    KindForm{"drawfire", TV::DrawFire, Args::Waypoints, false},
    KindForm{"moraleboost", TV::MoveMoraleBoost, Args::Waypoints, false},
    KindForm{"hold", TV::HoldPosition, Args::Hold, false},
    KindForm{"suppress", TV::Suppression, Args::Suppress, false},
    KindForm{"grenade", TV::UseGrenade, Args::OneCell, false},
    KindForm{"flash", TV::UseGrenade, Args::OneCell, true},
    KindForm{"twogrenades", TV::CatchTactic, Args::TwoCells, false},
    KindForm{"twoflashes", TV::CatchTactic, Args::TwoCells, true},
    KindForm{"wedge", TV::WedgeDoor, Args::OneCell, false},
    KindForm{"stabilize", TV::Stabilize, Args::Soldier, false},
    KindForm{"item", TV::UseConsumable, Args::Item, false},
    KindForm{"surprise", TV::Surprise, Args::Enemy, false},
    KindForm{"regenerate", TV::Regeneration, Args::None, false},
};

// Accepts a whole decimal number and nothing after it: "12" is read, "12x" is not. The output is
// written only on success.
bool ParseInt(const std::string& s, int32_t& out) {
    // Without this an empty word would pass as 0, since the conversion would stop at once on the
    // closing zero byte. That is how "4," is refused as a cell.
    if (s.empty()) return false;
    // strtol reports overflow through errno but never clears it, so an old error would otherwise
    // be taken for a new one.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // The range test is needed where long is wider than 32 bits: 3000000000 converts without error
    // there but does not fit the result.
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = int32_t(v);
    return true;
}

bool ParseFacing(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // strtof also reads "inf" and "nan", and turns "1e50" into infinity; the finite test refuses
    // all three. Angles are not brought into a range: -90 and 450 pass as written.
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseSoldier(const std::string& s, int32_t& out) {
    // The number is stored before its range is tested, so after a false result the output may hold
    // a refused value such as 7.
    return ParseInt(s, out) && out >= 0 && out <= 3;
}

// "x,z" or "x,z@degrees" (the facing only where `allowFacing`).
bool ParseCell(const std::string& s, bool allowFacing, PlannedOrder::Cell& out, std::string& why) {
    std::string pos = s;
    // "4,7@90" is split at the @: the facing is read from "90" and the cell from "4,7". An @ with
    // nothing behind it is an error, not a missing facing.
    const size_t at = s.find('@');
    if (at != std::string::npos) {
        if (!allowFacing) {
            why = "\"" + s + "\" gives a facing where only a cell is read";
            return false;
        }
        float facing = 0;
        if (!ParseFacing(s.substr(at + 1), facing)) {
            why = "\"" + s + "\" has no facing in degrees after @";
            return false;
        }
        out.facing = facing;
        pos = s.substr(0, at);
    }
    // The split is at the first comma, so "4,7,2" leaves "7,2" for z, which is refused because it
    // is not a whole number.
    const size_t comma = pos.find(',');
    if (comma == std::string::npos || !ParseInt(pos.substr(0, comma), out.x) ||
        !ParseInt(pos.substr(comma + 1), out.z)) {
        why = "\"" + s + "\" is not a cell (x,z)";
        return false;
    }
    return true;
}

// Needs at least one word, since the first is read untested; Parse skips blank lines before
// calling. On failure the order may be half filled and must be thrown away.
bool ParseOrder(const std::vector<std::string>& words, PlannedOrder& order, std::string& why) {
    if (!ParseSoldier(words[0], order.soldier)) {
        why = "\"" + words[0] + "\" is not a soldier (0 to 3)";
        return false;
    }
    if (words.size() < 2) {
        why = "soldier " + words[0] + " has no order kind";
        return false;
    }
    order.kind = words[1];
    const KindForm* form = nullptr;
    for (const KindForm& k : kKinds)
        if (order.kind == k.name) form = &k;
    if (!form) {
        why = "unknown order kind \"" + order.kind + "\"";
        return false;
    }
    order.variation = form->variation;
    order.isFlash = form->isFlash;
    const std::vector<std::string> args(words.begin() + 2, words.end());
    // Tests the number of arguments and writes the message itself. It has to come before any
    // args[0] or args[1], as it does in the cases below through the early returns and the order of
    // the && operands.
    auto count = [&](size_t least, size_t most) {
        if (args.size() >= least && args.size() <= most) return true;
        why =
            order.kind + " takes " +
            (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
            " argument" + (least == 1 && most == 1 ? "" : "s") + ", not " + std::to_string(args.size());
        return false;
    };
    auto facingArg = [&](const std::string& s) {
        float f = 0;
        if (s.size() < 2 || s[0] != '@' || !ParseFacing(s.substr(1), f)) {
            why = "\"" + s + "\" is not a facing (@degrees)";
            return false;
        }
        order.facing = f;
        return true;
    };
    auto cellArgs = [&](bool allowFacing) {
        for (const std::string& a : args) {
            PlannedOrder::Cell c;
            if (!ParseCell(a, allowFacing, c, why)) return false;
            order.cells.push_back(c);
        }
        return true;
    };
    switch (form->args) {
        case Args::Waypoints:
            if (args.empty()) {
                why = order.kind + " needs at least one waypoint (x,z or x,z@degrees)";
                return false;
            }
            return cellArgs(true);
        case Args::Hold:
            return count(0, 1) && (args.empty() || facingArg(args[0]));
        case Args::Suppress:
            return count(1, 1) && facingArg(args[0]);
        case Args::OneCell:
            return count(1, 1) && cellArgs(false);
        case Args::TwoCells:
            return count(2, 2) && cellArgs(false);
        case Args::Soldier: {
            if (!count(1, 1)) return false;
            int32_t target = 0;
            if (!ParseSoldier(args[0], target)) {
                why = "\"" + args[0] + "\" is not a soldier (0 to 3)";
                return false;
            }
            order.targetSoldier = target;
            return true;
        }
        case Args::Enemy: {
            if (!count(1, 1)) return false;
            int32_t enemy = 0;
            // Only the lower bound can be tested here, because the number of enemies is known to
            // the battle and not to the file.
            if (!ParseInt(args[0], enemy) || enemy < 0) {
                why = "\"" + args[0] + "\" is not an enemy (its place in the battle's list, from 0)";
                return false;
            }
            order.targetEnemy = enemy;
            return true;
        }
        case Args::Item: {
            if (!count(1, 2)) return false;
            int32_t slot = 0;
            if (!ParseInt(args[0], slot) || slot < 0 || slot > 1) {
                why = "\"" + args[0] + "\" is not an item slot (0 or 1)";
                return false;
            }
            order.itemSlot = slot;
            // A lone slot leaves both target and cell unset, which the order builder takes as use
            // on the soldier himself.
            if (args.size() == 1) return true;
            int32_t target = 0;
            // The comma alone decides how the second word is read: "2" is a soldier and "4,7" a
            // cell.
            if (args[1].find(',') == std::string::npos) {
                if (!ParseSoldier(args[1], target)) {
                    why = "\"" + args[1] + "\" is neither a soldier (0 to 3) nor a cell (x,z)";
                    return false;
                }
                order.targetSoldier = target;
                return true;
            }
            PlannedOrder::Cell c;
            if (!ParseCell(args[1], false, c, why)) return false;
            order.cells.push_back(c);
            return true;
        }
        case Args::None:
            return count(0, 0);
    }
    return true;
}

}  // namespace

// Starts from one empty turn, so even a text without orders gives a turn. On failure the turns
// read before the faulty line remain in the list, and the caller should go by the result.
bool OrdersFile::Parse(const std::string& text, std::vector<TurnOrders>& turns, std::string& error) {
    turns.assign(1, TurnOrders{});
    std::istringstream in(text);
    std::string line;
    // Whether turn 1 has begun, by an order or by a "turn" line; a "turn" line before anything else
    // opens turn 1 itself.
    bool begun = false;
    for (int32_t number = 1; std::getline(in, line); ++number) {
        // A NUL would end a word early and leave the rest of the line unread.
        if (line.find('\0') != std::string::npos) {
            error = "line " + std::to_string(number) + ": holds a NUL byte";
            return false;
        }
        // Everything from the # on is dropped before the words are split, so a line holding only a
        // remark counts as blank. Blank lines still raise the line number, which keeps messages in
        // step with the file.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (w[0] == "turn") {
            if (w.size() > 1) {
                error = "line " + std::to_string(number) + ": \"turn\" stands alone on its line";
                return false;
            }
            // "turn", "0 hold", "turn", "1 hold" on four lines gives two turns, because the first
            // "turn" only marks turn 1 as begun. Two "turn" lines in a row leave an empty turn
            // between them.
            if (begun) turns.emplace_back();
            begun = true;
            continue;
        }
        PlannedOrder order;
        order.line = number;
        std::string why;
        if (!ParseOrder(w, order, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        // Only the current turn is searched: a soldier may have a new order in each turn but not
        // two in one.
        for (const PlannedOrder& other : turns.back().orders) {
            if (other.soldier == order.soldier) {
                error = "line " + std::to_string(number) + ": soldier " + std::to_string(order.soldier) +
                        " already has an order this turn (line " + std::to_string(other.line) + ")";
                return false;
            }
        }
        begun = true;
        turns.back().orders.push_back(std::move(order));
    }
    return true;
}

bool OrdersFile::Load(const std::string& path, std::vector<TurnOrders>& turns, std::string& error) {
    // A directory opens as an empty stream: it would read as a file without orders.
    std::error_code ec;
    // The error code form does not throw. For a path that does not exist it returns false, and the
    // failed opening below reports it.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the orders file " + path + " is a directory, not an orders file";
        return false;
    }
    // The bytes are read as they stand. A carriage return before a line's end does no harm,
    // because splitting into words treats it as white space.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the orders file " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file sets the fail state on text, since nothing was written to it, but its string
    // is still empty and parses as one turn without orders.
    text << file.rdbuf();
    if (!Parse(text.str(), turns, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
