// The level generator's draws and the layout of its blocks: seed, critical path, side rooms, the openings
// each block needs, and the shift that makes every block coordinate non-negative.
#include "grid/editor/FloorGenerator.h"

#include <algorithm>
#include <climits>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

namespace {
constexpr size_t kSeedLength = 16;

// The UTF-16 code units of a UTF-8 text; a malformed byte counts as U+FFFD.
std::u16string toUtf16(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: none for ASCII, up to three for the longest
        // form, and -1 for a byte that cannot start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool valid = extra >= 0 && i + size_t(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((next >> 6) != 0x2) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // Codes past 16 bits become a surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives
        // 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(char16_t(0xD800 + (code >> 10)));
            out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(char16_t(code));
        }
        i += size_t(extra) + 1;
    }
    return out;
}

// The way back from toUtf16: a high unit followed by a low one is joined into one code, and a lone
// half becomes U+FFFD because surrogates have no UTF-8 form.
std::string toUtf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;  // a half pair left by the cut
        }
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | (code >> 6)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | (code >> 12)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (code >> 18)));
            out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

bool contains(const std::vector<Coordinates>& list, Coordinates c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

bool onBlockGrid(Coordinates c) {
    return c.x >= 0 && c.x <= 2 && c.y >= 0 && c.y <= 2;
}

// The walk's own step numbering: 0 down, 1 up, 2 left, 3 right.
Coordinates walkStep(Coordinates c, int32_t d) {
    switch (d) {
        case 0:
            return {c.x, c.y - 1};
        case 1:
            return {c.x, c.y + 1};
        case 2:
            return {c.x - 1, c.y};
        default:
            return {c.x + 1, c.y};
    }
}
}  // namespace

// An empty range gives 0, not min, and takes nothing from the twister, though the roll is still
// counted.
float FloorGenerator::FloatRange(float min, float max) {
    ++funRolls;
    if (max <= min) return 0.0f;
    float u = static_cast<float>(mt.genrand_res53());
    return (max - min) * u + min;
}

// An empty range gives 0 here too. For (0, 4) the float lies between -0.49 and 3.49, so rounding
// gives 0 to 3 and never the excluded 4.
int32_t FloorGenerator::IntRange(int32_t min, int32_t maxExclusive) {
    ++funRolls;
    if (maxExclusive <= min) return 0;
    // The bands of the two end values are 0.99 wide, the others 1.
    return engine::Mathf::RoundToInt(FloatRange(float(min) - 0.49f, float(maxExclusive) - 0.51f));
}

bool FloorGenerator::CoinFlip() {
    ++funRolls;
    return (mt.genrand_int32() & 1u) == 0;
}

// Fills the four slots with distinct directions by redrawing each slot until it differs from those
// before it. The number of draws varies, and what later draws of the same seed give depends on it.
void FloorGenerator::RefreshRotAttemptOrder() {
    std::array<int32_t, 4> order{};
    for (size_t i = 0; i < order.size(); ++i) {
        bool clash = true;
        while (clash) {
            order[i] = IntRange(0, 4);
            clash = std::find(order.begin(), order.begin() + long(i), order[i]) != order.begin() + long(i);
        }
    }
    for (size_t i = 0; i < order.size(); ++i) rotationAttemptOrder[i] = ChunkCardinalDir(order[i]);
}

Coordinates FloorGenerator::GetCoordsFromCellWithDir(Coordinates coords, ChunkCardinalDir dir) {
    switch (dir) {
        case ChunkCardinalDir::North:
            return {coords.x, coords.y + 1};
        case ChunkCardinalDir::South:
            return {coords.x, coords.y - 1};
        case ChunkCardinalDir::West:
            return {coords.x - 1, coords.y};
        case ChunkCardinalDir::East:
            return {coords.x + 1, coords.y};
    }
    return coords;
}

// Sets the text the floor is drawn from and restarts mt with it, so it has to run before the first
// draw of a generation.
void FloorGenerator::NewSeed() {
    std::u16string text;
    if (randSeed) {
        while (text.size() < kSeedLength)
            text.push_back(char16_t(u'0' + engine::Random::Game().Range(0, 10)));
    } else {
        // Length counts UTF-16 units: "abc" gets thirteen "!" and a longer seed is cut, so seeds
        // that agree in their first sixteen units give the same key.
        text = toUtf16(seed);
        while (text.size() < kSeedLength) text.push_back(u'!');
        text.resize(kSeedLength);
    }
    seed = toUtf8(text);
    engine::Log::Info("seed: " + seed);
    std::array<int32_t, kSeedLength> key{};
    for (size_t i = 0; i < kSeedLength; ++i) key[i] = int32_t(text[i]);
    mt = engine::MersenneTwister();
    mt.init_by_array(key.data(), int(key.size()));
}

void FloorGenerator::GenerateCriticalPath() {
    const IntSlideyRange& range = generationParameters.criticalPathLength;
    // Both bounds are held to 1 to 9 because the grid has nine blocks. If bottom is above top,
    // IntRange gives 0 and the path is its start block alone.
    int32_t length = IntRange(std::clamp(range.bottom, 1, 9), std::clamp(range.top, 1, 9) + 1);
    engine::Log::Info("path length: " + std::to_string(length));

    // Braces are evaluated left to right, so x is drawn before y; a seed repeats its floor only if
    // that order stays.
    Coordinates start{IntRange(0, 3), IntRange(0, 3)};
    // From a side block a walk can dead-end at four blocks, and from anywhere but the centre at six.
    auto sideBlock = [](Coordinates c) {
        return c == Coordinates{0, 1} || c == Coordinates{1, 0} || c == Coordinates{2, 1} ||
               c == Coordinates{1, 2};
    };
    if (length == 5) {
        while (sideBlock(start)) start = {IntRange(0, 3), IntRange(0, 3)};
    }
    // The drawn start is dropped here, yet its draws are spent. From the centre a walk can only
    // circle the outer ring, so it can reach all nine blocks.
    if (length >= 6) start = {1, 1};

    std::vector<Coordinates> path{start};
    while (int32_t(path.size()) < length) {
        bool anyFree = false;
        for (int32_t d = 0; d < 4; ++d) {
            Coordinates c = walkStep(path.back(), d);
            anyFree = anyFree || (onBlockGrid(c) && !contains(path, c));
        }
        // The start rules keep the walk from cornering itself; should it ever, stop rather than draw forever.
        if (!anyFree) {
            engine::Log::Warning("floor generator: the walk ran into a dead end at " +
                                 std::to_string(path.size()) + " blocks");
            break;
        }
        // A step off the grid or onto the path is dropped and drawn again on the next pass.
        Coordinates candidate = walkStep(path.back(), IntRange(0, 4));
        if (onBlockGrid(candidate) && !contains(path, candidate)) path.push_back(candidate);
    }
    // Reversing swaps the two ends, so a long path that began at the centre may end there instead.
    // It must come before startBlock and endBlock are taken.
    if (CoinFlip()) {
        std::reverse(path.begin(), path.end());
        engine::Log::Info("flip em!!");
    }
    criticalPath = path;
    startBlock = path.front();
    endBlock = path.back();
    usedCoordinates = path;
}

void FloorGenerator::GenerateSideRooms() {
    const IntSlideyRange& range = generationParameters.sideRooms;
    int32_t wanted = IntRange(range.bottom, range.top + 1);
    sideRooms.clear();
    sideRoomRoots.clear();

    // Roots are distinct path slots, so there can be no more of them than the path is long.
    int32_t pathCount = int32_t(criticalPath.size());
    int32_t count = std::max(wanted, 0);
    if (count > pathCount) {
        engine::Log::Warning("floor generator: " + std::to_string(wanted) +
                             " side rooms asked for, but the path has " + std::to_string(pathCount) +
                             " blocks; making at most " + std::to_string(pathCount));
        count = pathCount;
    }
    std::vector<int32_t> roots;
    for (int32_t k = 0; k < count; ++k) {
        int32_t r = IntRange(0, pathCount);
        for (size_t i = 0; i < roots.size(); ++i) {
            // A redraw can equal an entry already passed: with roots 2, 0 and r = 0, a redraw of 2
            // is only caught by starting over. The -1 wraps to 0 at the loop's ++i. As count is at
            // most pathCount, a free slot is left for each draw.
            if (roots[i] == r) {
                r = IntRange(0, pathCount);
                i = size_t(-1);  // compare again from the first entry
            }
        }
        roots.push_back(r);
    }
    // Rooms are placed in path order, not draw order; an earlier room can take the block a later
    // one would have used.
    std::sort(roots.begin(), roots.end());

    for (int32_t index : roots) {
        RefreshRotAttemptOrder();
        Coordinates root = criticalPath[size_t(index)];
        for (ChunkCardinalDir dir : rotationAttemptOrder) {
            Coordinates c = GetCoordsFromCellWithDir(root, dir);
            // Both lists are checked because new rooms join usedCoordinates only after the loop.
            // No grid limit applies, so a room may lie at -1 or 3. A root with no free neighbour
            // gets none.
            if (contains(usedCoordinates, c) || contains(sideRooms, c)) continue;
            sideRooms.push_back(c);
            sideRoomRoots.push_back(root);
            break;
        }
    }
    usedCoordinates.insert(usedCoordinates.end(), sideRooms.begin(), sideRooms.end());
}

bool FloorGenerator::isUsed(Coordinates c) const {
    return contains(usedCoordinates, c);
}

// Openings follow from adjacency alone: two used blocks side by side open to each other even if
// the path does not step between them. Blocks are visited in list order, which fixes the order of
// the draws for halls and crossroads.
void FloorGenerator::GenerateConnectionRequirements() {
    connectionRequirements.clear();
    connectionOrientations.clear();
    for (Coordinates c : usedCoordinates) {
        bool n = isUsed({c.x, c.y + 1}), s = isUsed({c.x, c.y - 1});
        bool e = isUsed({c.x + 1, c.y}), w = isUsed({c.x - 1, c.y});
        int count = int(n) + int(s) + int(e) + int(w);
        ChunkConnections kind = ChunkConnections::Crossroads;
        ChunkOrientation o = ChunkOrientation::Straight;
        // In the order Straight, Left, Backwards, Right the openings move a quarter turn
        // clockwise, north being +y: a single opening goes south, west, north, east. Elbows and
        // T-junctions follow the same turn, so the tables must change together.
        if (count == 1) {
            kind = ChunkConnections::Single;
            o = n   ? ChunkOrientation::Backwards
                : w ? ChunkOrientation::Left
                : s ? ChunkOrientation::Straight
                    : ChunkOrientation::Right;
        } else if (count == 2 && (n || s) && (e || w)) {
            kind = ChunkConnections::Elbow;
            o = n && e   ? ChunkOrientation::Straight
                : s && e ? ChunkOrientation::Left
                : s && w ? ChunkOrientation::Backwards
                         : ChunkOrientation::Right;
        } else if (count == 2) {
            // Two neighbours on opposite sides remain. Half a turn leaves a hall's openings in
            // place, so a coin picks between the two orientations that fit.
            kind = ChunkConnections::Hall;
            bool flip = CoinFlip();
            if (n && s)
                o = flip ? ChunkOrientation::Straight : ChunkOrientation::Backwards;
            else
                o = flip ? ChunkOrientation::Left : ChunkOrientation::Right;
        } else if (count == 3) {
            kind = ChunkConnections::TJunction;
            o = !n   ? ChunkOrientation::Left
                : !w ? ChunkOrientation::Straight
                : !s ? ChunkOrientation::Right
                     : ChunkOrientation::Backwards;
        } else {
            o = ChunkOrientation(IntRange(0, 4));
        }
        connectionRequirements[c] = kind;
        connectionOrientations[c] = o;
    }
}

// Moves the lowest used x and y to 0. With lowest x -1 and lowest y 0, a room at (-1, 2) goes to
// (0, 2) and a block at (0, 0) to (1, 0). The map keys move along, so that a shifted block still
// finds its kind and orientation.
void FloorGenerator::ShiftCoordinates() {
    int32_t a = 999, b = 999;
    for (Coordinates c : usedCoordinates) {
        a = std::min(a, c.x);
        b = std::min(b, c.y);
    }
    auto shift = [a, b](Coordinates c) { return Coordinates{c.x - a, c.y - b}; };
    decltype(connectionRequirements) requirements;
    for (const auto& [c, kind] : connectionRequirements) requirements[shift(c)] = kind;
    decltype(connectionOrientations) orientations;
    for (const auto& [c, o] : connectionOrientations) orientations[shift(c)] = o;
    connectionRequirements = std::move(requirements);
    connectionOrientations = std::move(orientations);
    for (auto* list : {&usedCoordinates, &criticalPath, &sideRooms})
        for (Coordinates& c : *list) c = shift(c);
    startBlock = shift(startBlock);
    endBlock = shift(endBlock);

    int32_t maxX = INT_MIN, maxY = INT_MIN;
    for (Coordinates c : usedCoordinates) {
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    // The size gives every block its full 16 pixels: three blocks across make 48, though at a
    // spacing of 15 they cover only 46.
    highX = (maxX + 1) * kBlockPixels;
    highY = (maxY + 1) * kBlockPixels;
}
