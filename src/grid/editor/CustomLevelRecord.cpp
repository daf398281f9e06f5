/*
 * Reads the JSON text of a level into a checked record and writes a record back as text in the
 * same layout. Parse takes the header first, because the grid size found there decides which cells
 * later entries may use, and then runs a small reader function over each list through ReadEntries.
 * Problems come in two strengths: a malformed entry is skipped with a note, while a bad header, an
 * overlong enemy list or a refused value rejects the whole record. The tile table ties the
 * one-character codes to colours in both directions.
 */
#include "grid/editor/CustomLevelRecord.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;
using ordered = nlohmann::ordered_json;

// The codes are 0 to 4 and 6; there is no entry for 5. The colours must stay distinct, since
// CodeOfColor searches the same table backwards and returns the first match.
constexpr std::array<std::pair<char, engine::Color>, 6> kTileColors{{
    {'0', {1, 1, 1, 1}},
    {'1', {0, 1, 0, 1}},
    {'2', {1, 0, 0, 1}},
    {'3', {1, 1, 0, 1}},
    {'4', {0, 0, 1, 1}},
    {'6', {1, 0, 1, 1}},
}};

// Every scalar counts as its text, so a number stored as text reads the same.
std::optional<std::string> ScalarText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    // Of the non-string values only integers are taken: 90 and "90" both give the text 90, while
    // 1.5, true and null give nothing.
    if (v.is_number_integer()) return v.dump();
    return std::nullopt;
}

// The whole text must be one decimal number: "-5" reads as -5, while "", " 5", "+5" and "5a" are
// refused, because from_chars takes no leading space or plus sign and must stop exactly at the
// end.
std::optional<int32_t> ParseInt(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    // The value is read as 64 bits so that the range can be tested before narrowing: 3000000000
    // parses, but is refused here instead of wrapping.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

// Reading one entry: the first problem met is kept and the entry is skipped.
struct EntryReader {
    const json& entry;
    // Empty means that the entry is good so far.
    std::string problem;
    // A value no editor writes, which refuses the whole record rather than skipping the entry.
    std::string refusal;

    // Once a problem stands, this returns null and the readers built on it fall back to "" or 0. A
    // caller can therefore read its fields in a row without testing each one, and the first
    // message survives.
    const json* member(const char* key) {
        if (!problem.empty()) return nullptr;
        auto it = entry.find(key);
        if (it == entry.end()) {
            problem = std::string("no \"") + key + "\"";
            return nullptr;
        }
        return &*it;
    }
    std::string text(const char* key) {
        const json* v = member(key);
        if (!v) return {};
        std::optional<std::string> t = ScalarText(*v);
        if (!t) problem = std::string("\"") + key + "\" is no text";
        return t.value_or("");
    }
    // Goes through the text form, so a quoted number and a bare one read alike. The 0 returned on
    // failure is only a filler; callers go by `problem`.
    int32_t integer(const char* key) {
        const json* v = member(key);
        if (!v) return 0;
        std::optional<std::string> t = ScalarText(*v);
        std::optional<int32_t> n = t ? ParseInt(*t) : std::nullopt;
        if (!n) problem = std::string("\"") + key + "\" is no whole number";
        return n.value_or(0);
    }
    Coordinates cell(const std::string& key) {
        const std::string t = text(key.c_str());
        if (!problem.empty()) return {};
        // Splits at the first comma, and both halves must be whole numbers: "3,7" gives (3, 7),
        // while "3", "3, 7" and "3,7,1" are refused. In the last one the second half is "7,1",
        // which ParseInt does not accept.
        const size_t comma = t.find(',');
        std::optional<int32_t> x =
            comma == std::string::npos ? std::nullopt : ParseInt(std::string_view(t).substr(0, comma));
        std::optional<int32_t> y =
            comma == std::string::npos ? std::nullopt : ParseInt(std::string_view(t).substr(comma + 1));
        if (!x || !y) {
            problem = "\"" + key + "\" is not \"x,y\"";
            return {};
        }
        return {*x, *y};
    }
    template <size_t N>
    std::array<bool, N> flags(const char* key) {
        std::array<bool, N> out{};
        const std::string t = text(key);
        if (!problem.empty()) return out;
        // The length must match exactly, so a short string is not padded. With N = 5, "01001" sets
        // the second and the fifth flag.
        if (t.size() != N || t.find_first_not_of("01") != std::string::npos) {
            problem = std::string("\"") + key + "\" is not " + std::to_string(N) + " flags of 0 or 1";
            return out;
        }
        for (size_t k = 0; k < N; ++k) out[k] = t[k] == '1';
        return out;
    }
    // A turn in degrees: -360 to 360, and for a piece a multiple of 90.
    int32_t turn(const char* key, bool quarters) {
        const int32_t t = integer(key);
        // After an earlier problem the value is only a filler and is not judged, so an entry that
        // is already malformed is skipped and does not refuse the record here.
        if (!problem.empty() || !refusal.empty()) return t;
        // Examples: 450 is out of range and refuses the record; 45 passes for an enemy but not for
        // a piece; -270 passes for both, as -270 % 90 is 0.
        if (t < -360 || t > 360)
            refusal = std::string("\"") + key + "\" " + std::to_string(t) + " is not -360 to 360";
        else if (quarters && t % 90 != 0)
            refusal = std::string("\"") + key + "\" " + std::to_string(t) + " is no multiple of 90";
        return t;
    }
    std::string id(const char* key) {
        std::string t = text(key);
        if (problem.empty() && !CustomLevelRecord::IsPlainId(t))
            problem = std::string("\"") + key + "\" is no plain name";
        return t;
    }
};

// Runs `read` on every entry of the array under `key`; an entry it refuses is skipped with a note. A list
// longer than `cap`, or an entry with a value no editor writes, refuses the record: false with `error`.
template <class T, class Read>
bool ReadEntries(const json& record, const char* key, std::vector<T>& out, std::vector<std::string>& notes,
                 std::string& error, Read read, size_t cap = SIZE_MAX) {
    // A missing list is not an error: it leaves `out` as it is and reports success.
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) {
        notes.push_back(std::string("\"") + key + "\" is no list: read as empty");
        return true;
    }
    // Checked before any entry is read, so an overlong list costs no parsing of its entries and
    // adds no notes about them.
    if (it->size() > cap) {
        error = std::string("the level record's \"") + key + "\" holds " + std::to_string(it->size()) +
                " entries, more than the cap of " + std::to_string(cap);
        return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& e = (*it)[i];
        std::string where = std::string(key) + " entry " + std::to_string(i);
        if (!e.is_object()) {
            notes.push_back(where + " skipped: not an object");
            continue;
        }
        // `read` hands back a value even when something went wrong; it is kept only if both
        // strings are still empty.
        EntryReader r{e, {}, {}};
        T value = read(r);
        // Tested before `problem`, so a refused value counts even when a later field of the same
        // entry also failed. A piece turned by 45 that lies off the grid refuses the record and is
        // not merely skipped.
        if (!r.refusal.empty()) {
            error = "the level record's " + where + " is wrong: " + r.refusal;
            return false;
        }
        if (!r.problem.empty()) {
            notes.push_back(where + " skipped: " + r.problem);
            continue;
        }
        out.push_back(std::move(value));
    }
    return true;
}

// The form that EntryReader::cell reads back: no space after the comma.
std::string CellText(Coordinates c) {
    return std::to_string(c.x) + "," + std::to_string(c.y);
}

template <size_t N>
std::string FlagText(const std::array<bool, N>& flags) {
    std::string out;
    for (bool f : flags) out += f ? '1' : '0';
    return out;
}

ordered Pieces(const std::vector<CustomLevelRecord::Piece>& pieces, const char* idKey) {
    // Starts as an array and not as null, so a level without pieces is written as [] and reads
    // back without a "no list" note.
    ordered list = ordered::array();
    for (const auto& p : pieces)
        list.push_back({{idKey, p.id}, {"position", CellText(p.position)}, {"rotation", p.rotation}});
    return list;
}

// alwaysSpawn is written as 1 or 0 because ScalarText does not take a JSON boolean: written as
// true, the entry would be skipped on the next load.
ordered Enemies(const std::vector<CustomLevelRecord::Enemy>& enemies) {
    ordered list = ordered::array();
    for (const auto& e : enemies)
        list.push_back({{"enemyType", e.enemyType},
                        {"position", CellText(e.position)},
                        {"rotation", e.rotation},
                        {"combatBehavior", e.combatBehavior},
                        {"alertedBehavior", e.alertedBehavior},
                        {"alwaysSpawn", e.alwaysSpawn ? 1 : 0},
                        {"difficulties", FlagText(e.difficulties)}});
    return list;
}

}  // namespace

bool CustomLevelRecord::IsPlainId(std::string_view id) {
    // Counts bytes, and the ranges below are ASCII only, so an accented letter is refused. So are
    // the slash and the dot, which lets callers append the id to a resource path.
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

// Takes the code as a number, not as its character: 3 finds the entry '3', and 5 finds nothing.
std::optional<engine::Color> CustomLevelRecord::ColorOfCode(int32_t code) {
    for (const auto& [c, colour] : kTileColors)
        if (c - '0' == code) return colour;
    return std::nullopt;
}

std::vector<engine::Color> CustomLevelRecord::IntsToColors(std::string_view level) {
    std::vector<engine::Color> out;
    out.reserve(level.size());
    for (char ch : level) {
        // An unknown character still yields a colour, so the result has exactly one for each
        // character and the cell order holds. This all-zero colour is not in the table, so
        // CodeOfColor turns it into '0': "152" becomes "102" after a round trip.
        engine::Color colour{0, 0, 0, 0};
        for (const auto& [c, tile] : kTileColors)
            if (c == ch) colour = tile;
        out.push_back(colour);
    }
    return out;
}

// The match is exact, without tolerance; any colour outside the table counts as '0'.
char CustomLevelRecord::CodeOfColor(engine::Color c) {
    for (const auto& [code, colour] : kTileColors)
        if (colour == c) return code;
    return '0';
}

std::optional<CustomLevelRecord> CustomLevelRecord::Parse(std::string_view text, std::string& error,
                                                          std::vector<std::string>& notes) {
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, which
    // is tested next.
    json record = json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        error = "the level record is no JSON object";
        return std::nullopt;
    }
    CustomLevelRecord out;
    // The header is read like an entry, but here any problem is fatal, since the record cannot do
    // without these five fields.
    EntryReader header{record, {}, {}};
    out.levelName = header.text("levelName");
    out.creatorName = header.text("creatorName");
    out.width = header.integer("width");
    out.height = header.integer("height");
    out.tiles = header.text("tiles");
    if (!header.problem.empty()) {
        error = "the level record's header is wrong: " + header.problem;
        return std::nullopt;
    }
    // The length is in bytes, not letters: JSON strings are held as UTF-8, where one accented
    // letter takes two or more.
    if (out.levelName.size() > kMaxNameLength || out.levelName.find('\0') != std::string::npos) {
        error = "the level record's \"levelName\" is not " + std::to_string(kMaxNameLength) +
                " characters at most without a NUL";
        return std::nullopt;
    }
    // Must precede the tile count: with both sides in range their product is small and positive,
    // and the division by the width further down cannot be by zero.
    if (out.width < 1 || out.width > kMaxSide || out.height < 1 || out.height > kMaxSide) {
        error = "the level record's size " + std::to_string(out.width) + " x " + std::to_string(out.height) +
                " is not 1 to " + std::to_string(kMaxSide) + " cells a side";
        return std::nullopt;
    }
    // One character for each cell, so 4 by 3 needs exactly twelve.
    if (out.tiles.size() != size_t(out.width) * size_t(out.height)) {
        error = "the level record's \"tiles\" holds " + std::to_string(out.tiles.size()) +
                " characters, not " + std::to_string(out.width) + " x " + std::to_string(out.height);
        return std::nullopt;
    }
    // Tiles run row by row with x counting fastest: at width 4, index 6 is cell (2, 1). An unknown
    // code costs only a note, and the character stays in the record as it was.
    for (size_t i = 0; i < out.tiles.size(); ++i)
        if (std::string_view(kTileCodes).find(out.tiles[i]) == std::string_view::npos)
            notes.push_back("tiles: cell (" + std::to_string(i % size_t(out.width)) + "," +
                            std::to_string(i / size_t(out.width)) +
                            ") holds no tile code: read as open floor");

    // Positions must lie on the grid; a piece's whole footprint is checked where its footprint is known.
    auto onGrid = [&out](EntryReader& r, Coordinates c, const char* key) {
        // Keeps an earlier problem: a cell that could not be read comes back as a default value,
        // and its position means nothing.
        if (r.problem.empty() && !out.inside(c)) r.problem = std::string("\"") + key + "\" lies off the grid";
    };
    // Builds the reader for one kind of piece, as the two lists differ only in their id key. The
    // inner function copies idKey because that parameter is gone by the time ReadEntries calls it.
    auto piece = [&](const char* idKey) {
        return [&, idKey](EntryReader& r) {
            Piece p;
            p.id = r.id(idKey);
            p.position = r.cell("position");
            p.rotation = r.turn("rotation", true);
            onGrid(r, p.position, "position");
            return p;
        };
    };
    if (!ReadEntries(record, "decoMeshes", out.decoMeshes, notes, error, piece("meshId")) ||
        !ReadEntries(record, "doors", out.doors, notes, error, piece("doorId")))
        return std::nullopt;
    auto enemy = [&](EntryReader& r) {
        Enemy e;
        e.enemyType = r.id("enemyType");
        e.position = r.cell("position");
        e.rotation = r.turn("rotation", false);
        e.combatBehavior = r.integer("combatBehavior");
        e.alertedBehavior = r.integer("alertedBehavior");
        const int32_t always = r.integer("alwaysSpawn");
        e.difficulties = r.flags<5>("difficulties");
        // Any whole number is accepted, but only 1 means true; 2 reads as false.
        e.alwaysSpawn = always == 1;
        onGrid(r, e.position, "position");
        // The manager converts these numbers to behaviour types when it spawns the enemy, so
        // values outside 0 to 3 are stopped here. The entry is skipped, not the record.
        const bool behaviours = e.combatBehavior >= 0 && e.combatBehavior <= 3 && e.alertedBehavior >= 0 &&
                                e.alertedBehavior <= 3;
        if (r.problem.empty() && !behaviours) r.problem = "a behaviour is not 0 to 3";
        return e;
    };
    // The cap holds for each list on its own. The first list that is refused ends the chain, so
    // `error` keeps its message.
    if (!ReadEntries(record, "enemySpawnsHunt", out.enemySpawnsHunt, notes, error, enemy, kMaxEnemies) ||
        !ReadEntries(record, "enemySpawnsBomb", out.enemySpawnsBomb, notes, error, enemy, kMaxEnemies) ||
        !ReadEntries(record, "enemySpawnsEscape", out.enemySpawnsEscape, notes, error, enemy, kMaxEnemies))
        return std::nullopt;
    const bool starts =
        ReadEntries(record, "playerSpawnsEscape", out.playerSpawnsEscape, notes, error, [&](EntryReader& r) {
            Start s;
            s.position = r.cell("position");
            s.rotation = r.turn("rotation", false);
            onGrid(r, s.position, "position");
            return s;
        });
    if (!starts) return std::nullopt;
    const bool insertions =
        ReadEntries(record, "insertionPoints", out.insertionPoints, notes, error, [&](EntryReader& r) {
            Insertion p;
            p.doorCell = r.cell("doorCell");
            onGrid(r, p.doorCell, "doorCell");
            p.allowedEntryTypes = r.flags<4>("allowedEntryTypes");
            // The keys count from 1 and the array from 0, so k = 0 reads "spawnPoint1". All five
            // must be present, readable and on the grid.
            for (size_t k = 0; k < p.spawnPoints.size(); ++k) {
                const std::string key = "spawnPoint" + std::to_string(k + 1);
                p.spawnPoints[k] = r.cell(key);
                onGrid(r, p.spawnPoints[k], key.c_str());
                // Each slot is compared with those before it, and two slots on one cell refuse the
                // whole record: if "spawnPoint3" repeats "spawnPoint1", k is 2 and j is 0. The
                // loop is skipped once a problem stands, because cells that failed to read hold
                // default values and would look like duplicates.
                for (size_t j = 0; j < k && r.problem.empty() && r.refusal.empty(); ++j)
                    if (p.spawnPoints[j] == p.spawnPoints[k])
                        r.refusal =
                            "\"" + key + "\" is the cell of \"spawnPoint" + std::to_string(j + 1) + "\"";
            }
            return p;
        });
    if (!insertions) return std::nullopt;
    return out;
}

std::string CustomLevelRecord::ToJson() const {
    // The ordered type writes keys in the order they are assigned here, so the same level gives
    // the same text every time. The key names must match those Parse looks up.
    ordered record;
    record["levelName"] = levelName;
    record["creatorName"] = creatorName;
    record["width"] = width;
    record["height"] = height;
    record["tiles"] = tiles;
    record["decoMeshes"] = Pieces(decoMeshes, "meshId");
    record["doors"] = Pieces(doors, "doorId");
    record["enemySpawnsHunt"] = Enemies(enemySpawnsHunt);
    record["enemySpawnsBomb"] = Enemies(enemySpawnsBomb);
    record["enemySpawnsEscape"] = Enemies(enemySpawnsEscape);
    ordered starts = ordered::array();
    for (const Start& s : playerSpawnsEscape)
        starts.push_back({{"position", CellText(s.position)}, {"rotation", s.rotation}});
    record["playerSpawnsEscape"] = starts;
    ordered insertions = ordered::array();
    for (const Insertion& p : insertionPoints) {
        // The braces make a JSON object of two pairs, to which the numbered spawn point keys are
        // then added.
        ordered entry = {{"doorCell", CellText(p.doorCell)},
                         {"allowedEntryTypes", FlagText(p.allowedEntryTypes)}};
        for (size_t k = 0; k < p.spawnPoints.size(); ++k)
            entry["spawnPoint" + std::to_string(k + 1)] = CellText(p.spawnPoints[k]);
        insertions.push_back(entry);
    }
    record["insertionPoints"] = insertions;
    // Indented by one tab a level; the final newline is plain whitespace to the parser.
    return record.dump(1, '\t') + "\n";
}
