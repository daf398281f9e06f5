/*
 * Turns level text into a grid and a grid back into text. Parse reads the key lines, gathers the
 * rows that follow "rows:", and only then sizes the cell array and has FillCell set up each
 * created cell. Format writes the same keys and asks CodeOf for each character. FillCell and
 * CodeOf mirror each other through exact heights and door states, so a new code needs a branch in
 * both. A failure returns no value, puts the reason in error and drops the half-built result.
 */
#include "grid/GridText.h"

#include <vector>

#include "engine/math/Numbers.h"

namespace {
// Stripping the carriage return as well lets text with CRLF line ends read the same as text with
// plain newlines.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Runs of blanks yield no empty words, so " 1  2" gives "1" and "2" and callers can check the word
// count. The results are views into s.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

bool readFloat(std::string_view text, float& out) {
    return engine::Numbers::TryParseFloat(text, out);
}
}  // namespace

// Sets flags but resets none, and leaves the height alone for floor, so it expects a newly created
// cell.
bool GridText::FillCell(char code, GridCell& cell) {
    auto door = [&](GridCell::doorState state) {
        cell.setDoorFlag(true);
        cell.setHeightValue(1.5f);
        cell.setDoorState(state);
    };
    switch (code) {
        case kFloor:
            cell.setPassableFlag(true);
            break;
        case kPenetrable:
            cell.setHeightValue(0.5f);
            break;
        case kHalfCover:
            cell.setHeightValue(1.0f);
            break;
        case kThreeQuarterCover:
            cell.setHeightValue(1.25f);
            break;
        case kWall:
            cell.setHeightValue(1.5f);
            break;
        case kHighWall:
            cell.setHeightValue(2.0f);
            break;
        case kClosedDoor:
            door(GridCell::doorState::Closed);
            break;
        case kLockedDoor:
            door(GridCell::doorState::Locked);
            break;
        case kOpenDoor:
            door(GridCell::doorState::Open);
            break;
        case kBrokenDoor:
            door(GridCell::doorState::Broken);
            break;
        case kWedgedDoor:
            door(GridCell::doorState::Wedged);
            break;
        default:
            return false;
    }
    // The default branch has already returned, so a refused code leaves the cell untouched.
    cell.setDefaultSoundAbsorption();
    return true;
}

char GridText::CodeOf(const GridCell* cell) {
    if (!cell) return kNoCell;
    // Doors are tested before heights because FillCell gives them 1.5, which would otherwise read
    // as a wall.
    if (cell->isDoor()) {
        switch (cell->myDoorState) {
            case GridCell::doorState::Locked:
                return kLockedDoor;
            case GridCell::doorState::Open:
                return kOpenDoor;
            case GridCell::doorState::Closed:
                return kClosedDoor;
            case GridCell::doorState::Broken:
                return kBrokenDoor;
            case GridCell::doorState::Wedged:
                return kWedgedDoor;
        }
        return '\0';
    }
    // FillCell sets no height for floor, so a passable cell at another height would not survive
    // being written as one.
    if (cell->passable()) return cell->height == 0.0f ? kFloor : '\0';
    // Exact comparison works because these heights are exact binary fractions. A height of 0.75
    // gets no code instead of the nearest one.
    if (cell->height == 0.5f) return kPenetrable;
    if (cell->height == 1.0f) return kHalfCover;
    if (cell->height == 1.25f) return kThreeQuarterCover;
    if (cell->height == 1.5f) return kWall;
    if (cell->height == 2.0f) return kHighWall;
    return '\0';
}

std::optional<GridManager::Grid> GridText::Parse(std::string_view text, std::string& error) {
    GridManager::Grid grid;
    // These are views into the caller's text, valid while Parse runs; the returned grid keeps none
    // of them.
    std::vector<std::string_view> rows;
    bool inRows = false;
    int lineNumber = 0;
    int blankAfterRow = 0;  // line number of a blank line since the last row, 0 for none
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // The last line may lack a newline: for "a\nb" the first pass removes two characters, the
        // second finds no newline and takes all that is left.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        // After "rows:" every non-empty line counts as a row, so a "//" line or a key there is no
        // longer recognised as such.
        if (inRows) {
            if (line.empty()) {
                // Only a blank line with rows on both sides is an error. Blanks before the first
                // row are ignored, and those after the last are noted but never reported.
                if (!rows.empty() && !blankAfterRow) blankAfterRow = lineNumber;
                continue;
            }
            // Skipping the blank line would shift every row above it by one.
            if (blankAfterRow) {
                error = "line " + std::to_string(blankAfterRow) + ": blank line between grid rows";
                return std::nullopt;
            }
            rows.push_back(line);
            continue;
        }
        if (line.empty() || line.substr(0, 2) == "//") continue;
        // The first colon splits the line, so "name: A: B" keeps "A: B" as the name.
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            error = "line " + std::to_string(lineNumber) + ": expected \"key: value\"";
            return std::nullopt;
        }
        std::string_view key = trim(line.substr(0, colon));
        std::vector<std::string_view> value = words(line.substr(colon + 1));
        bool ok = true;
        if (key == "rows") {
            inRows = true;
        } else if (key == "name") {
            grid.name = std::string(trim(line.substr(colon + 1)));
        } else if (key == "cellSize") {
            // The word count is tested first, which keeps value[0] from being read when the value
            // is empty.
            ok = value.size() == 1 && readFloat(value[0], grid.cellSize) && grid.cellSize > 0;
        } else if (key == "heightLevel") {
            ok = value.size() == 1 && readFloat(value[0], grid.heightLevel);
        } else if (key == "firstCellPosition") {
            engine::Vector3& p = grid.firstCellPosition;
            ok = value.size() == 3 && readFloat(value[0], p.x) && readFloat(value[1], p.y) &&
                 readFloat(value[2], p.z);
        } else {
            error = "line " + std::to_string(lineNumber) + ": unknown key \"" + std::string(key) + "\"";
            return std::nullopt;
        }
        if (!ok) {
            error = "line " + std::to_string(lineNumber) + ": bad value for " + std::string(key);
            return std::nullopt;
        }
    }
    if (rows.empty()) {
        error = "no grid rows (they follow a \"rows:\" line)";
        return std::nullopt;
    }
    grid.cellsWide = int32_t(rows[0].size());
    grid.cellsLong = int32_t(rows.size());
    // Both factors are widened before multiplying, so the product is not computed in 32 bits.
    grid.cells = std::make_shared<GridManager::CellArray>(size_t(grid.cellsWide) * size_t(grid.cellsLong));
    for (int32_t r = 0; r < grid.cellsLong; ++r) {
        std::string_view row = rows[size_t(r)];
        // Text runs from the highest z down: with three rows, r = 0 fills z = 2 and r = 2 fills z
        // = 0.
        int32_t z = grid.cellsLong - 1 - r;
        if (int32_t(row.size()) != grid.cellsWide) {
            error = "grid row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                    " cells, the first row " + std::to_string(grid.cellsWide);
            return std::nullopt;
        }
        for (int32_t x = 0; x < grid.cellsWide; ++x) {
            const char code = row[size_t(x)];
            // Skipped before create, so the position stays without a cell; CodeOf turns a null
            // cell back into this code.
            if (code == kNoCell) continue;
            if (!FillCell(code, *grid.create(x, z))) {
                error = "grid row " + std::to_string(r + 1) + ", column " + std::to_string(x + 1) +
                        ": unknown cell code '" + std::string(1, row[size_t(x)]) + "'";
                return std::nullopt;
            }
        }
    }
    return grid;
}

std::optional<std::string> GridText::Format(const GridManager::Grid& grid, std::string& error) {
    // Each legend line starts with "//" so that Parse skips it. The letters are typed out here, so
    // they must change together with the code constants.
    std::string out =
        "// Level grid: top row is the highest z. Codes: . floor, p penetrable, h half cover,\n"
        "// t three-quarter cover, # wall, X high wall, doors D closed, L locked, O open,\n"
        "// B broken, W wedged; _ no cell.\n";
    out += "name: " + grid.name + "\n";
    out += "cellSize: " + engine::Numbers::RoundTrip(grid.cellSize) + "\n";
    out += "firstCellPosition: " + engine::Numbers::RoundTrip(grid.firstCellPosition.x) + " " +
           engine::Numbers::RoundTrip(grid.firstCellPosition.y) + " " +
           engine::Numbers::RoundTrip(grid.firstCellPosition.z) + "\n";
    out += "heightLevel: " + engine::Numbers::RoundTrip(grid.heightLevel) + "\n";
    out += "rows:\n";
    if (!grid.cells) {
        error = "the grid has no cells";
        return std::nullopt;
    }
    // Counts z down to match the row order Parse expects. One cell without a code refuses the
    // whole text, so no partial grid is returned.
    for (int32_t z = grid.cellsLong - 1; z >= 0; --z) {
        for (int32_t x = 0; x < grid.cellsWide; ++x) {
            char code = CodeOf(grid.get(x, z));
            if (!code) {
                error = "cell (" + std::to_string(x) + "," + std::to_string(z) + ") has no cell code";
                return std::nullopt;
            }
            out += code;
        }
        out += '\n';
    }
    return out;
}
