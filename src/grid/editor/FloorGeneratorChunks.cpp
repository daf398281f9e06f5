/*
 * Reads chunk templates from text into engine objects for the level generator. LoadDirectory sorts
 * the folder's text files and hands each to Parse, which works in two stages: it first reads and
 * checks all lines into local values, then paints the layouts as images and creates the objects
 * under the holder. Because no template object is created before the checks are done, a malformed
 * text leaves no half-built one. The lookup helpers answer an unknown word with false, and Parse
 * turns that into an error with source and line number.
 */
#include "grid/editor/FloorGeneratorChunks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Object.h"
#include "grid/editor/ChunkVariationPiece.h"
#include "grid/editor/FloorGenerator.h"
#include "grid/editor/FunChunk.h"

namespace {
std::string trim(std::string_view s) {
    // The carriage return counts as blank because LoadDirectory reads files in binary, where
    // Windows line ends keep it.
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

bool sideOf(const std::string& name, ChunkSide& side) {
    static const std::pair<const char*, ChunkSide> kSides[] = {{"OtherChunk", ChunkSide::OtherChunk},
                                                               {"Nothing", ChunkSide::Nothing},
                                                               {"Door", ChunkSide::Door},
                                                               {"Hall", ChunkSide::Hall}};
    for (const auto& [n, s] : kSides)
        if (name == n) return side = s, true;
    return false;
}

bool connectionsOf(const std::string& name, ChunkConnections& kind) {
    static const std::pair<const char*, ChunkConnections> kKinds[] = {
        {"Single", ChunkConnections::Single},
        {"Hall", ChunkConnections::Hall},
        {"Elbow", ChunkConnections::Elbow},
        {"TJunction", ChunkConnections::TJunction},
        {"Crossroads", ChunkConnections::Crossroads}};
    for (const auto& [n, k] : kKinds)
        if (name == n) return kind = k, true;
    return false;
}
}  // namespace

bool FloorGeneratorChunks::TileOfCode(char code, TileType& tile) {
    switch (code) {
        case '.':
            tile = TileType::Floor;
            return true;
        case 'O':
            tile = TileType::OpenDoor;
            return true;
        case 'D':
            tile = TileType::ClosedDoor;
            return true;
        case '#':
            tile = TileType::Wall;
            return true;
        case 't':
            tile = TileType::FullCover;
            return true;
        case 'h':
            tile = TileType::HalfCover;
            return true;
        case 'p':
            tile = TileType::Impassable;
            return true;
        case '_':
            tile = TileType::Blank;
            return true;
        default:
            return false;
    }
}

FunChunk* FloorGeneratorChunks::Parse(std::string_view text, const std::string& source,
                                      engine::Object& holder, std::string& error) {
    FloorGenerator::RegisterChunkTypes();
    FloorGenerator palette;  // the default tile colours
    FunChunk chunk;
    bool hasKind = false;
    struct Variation {
        std::string name;
        std::vector<bool> flags;
    };
    std::vector<Variation> variations;
    // One entry per layout, each a list of rows from north to south. The last entry is open until
    // it holds sixteen rows, and that tells the loop whether a line is a row or a key.
    std::vector<std::vector<std::string>> layoutRows;

    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        error = source + ":" + std::to_string(lineNumber) + ": " + why;
        return nullptr;
    };
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string line = trim(raw);
        // This test comes before blank lines and "//" are skipped, so inside a layout such a line
        // is an error rather than ignored; empty tiles are written as "_".
        if (!layoutRows.empty() && int(layoutRows.back().size()) < FunChunk::kSize) {
            if (int(line.size()) != FunChunk::kSize) return fail("a layout row needs 16 tiles");
            for (char c : line) {
                TileType t;
                if (!TileOfCode(c, t)) return fail(std::string("unknown tile '") + c + "'");
            }
            layoutRows.back().push_back(line);
            continue;
        }
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        if (line == "layout:") {
            layoutRows.emplace_back();
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) return fail("expected \"key: value\"");
        std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        if (key == "connections") {
            if (!connectionsOf(value, chunk.connections))
                return fail("unknown connections \"" + value + "\"");
            hasKind = true;
        } else if (key == "north" || key == "south" || key == "west" || key == "east") {
            // The conditional yields the member itself, not a copy, so sideOf writes straight into
            // the chunk. A side that is not given keeps FunChunk's default.
            ChunkSide& side = key == "north"   ? chunk.northSide
                              : key == "south" ? chunk.southSide
                              : key == "west"  ? chunk.westSide
                                               : chunk.eastSide;
            if (!sideOf(value, side)) return fail("unknown side \"" + value + "\"");
        } else if (key == "variation") {
            // "variation: Crate 1 0 1" gives the name Crate and three flags, and so needs exactly
            // three layouts.
            std::istringstream words(value);
            Variation v;
            words >> v.name;
            for (std::string flag; words >> flag;) {
                if (flag != "0" && flag != "1") return fail("a variation flag is 0 or 1");
                v.flags.push_back(flag == "1");
            }
            if (v.name.empty()) return fail("a variation needs a name");
            variations.push_back(std::move(v));
        } else {
            return fail("unknown key \"" + key + "\"");
        }
    }
    // These checks wait for the end of the text, since keys and layouts may come in any order and
    // the number of layouts is known only now.
    if (!hasKind) return fail("no \"connections\" line");
    if (layoutRows.empty()) return fail("no layout");
    // Only the last can be short, as a new layout cannot begin before the one above has its
    // sixteen rows.
    if (int(layoutRows.back().size()) < FunChunk::kSize)
        return fail("the last layout has fewer than 16 rows");
    for (const Variation& v : variations)
        if (v.flags.size() != layoutRows.size())
            return fail("variation \"" + v.name + "\" needs one flag per layout");

    for (const std::vector<std::string>& rows : layoutRows) {
        engine::Texture image(FunChunk::kSize, FunChunk::kSize);
        // The first row is the north edge.
        for (int r = 0; r < FunChunk::kSize; ++r)
            for (int x = 0; x < FunChunk::kSize; ++x) {
                TileType t = TileType::Blank;
                TileOfCode(rows[size_t(r)][size_t(x)], t);
                // Image y grows northward while the text runs south: row 0 goes to y = 15 and row
                // 15 to y = 0.
                image.SetPixel(x, FunChunk::kSize - 1 - r, palette.TileTypeToColor(t).ToColor32());
            }
        chunk.layouts.push_back(std::move(image));
    }

    // The object takes the file name without folder and ending: "rooms/hall_a.txt" gives "hall_a".
    std::string name = std::filesystem::path(source).stem().string();
    engine::Object* object = engine::Object::Create(name, &holder);
    for (Variation& v : variations) {
        engine::Object* part = engine::Object::Create(v.name, object);
        ChunkVariationPiece* piece = part->AddComponent<ChunkVariationPiece>();
        piece->variationsIncluded = std::move(v.flags);
        chunk.chunkVariationPieces.emplace_back(piece);
    }
    // The component comes last, since it is made from the chunk that the loops above have filled
    // with layouts and pieces.
    return object->AddComponent<FunChunk>(chunk);
}

std::optional<std::vector<engine::Ref<FunChunk>>> FloorGeneratorChunks::LoadDirectory(const std::string& dir,
                                                                                      engine::Object& holder,
                                                                                      std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the loop runs zero times and ec is looked at afterwards.
    // Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) {
        error = "cannot read the chunk folder " + dir + ": " + ec.message();
        return std::nullopt;
    }
    // Directory order is unspecified; without the sort the same seed could give another floor on
    // another machine.
    std::sort(files.begin(), files.end());
    std::vector<engine::Ref<FunChunk>> chunks;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // This catches a file that cannot be opened. An empty file gets through and is refused by
        // Parse for lack of a "connections" line.
        if (!in) {
            error = "cannot read " + file.string();
            return std::nullopt;
        }
        FunChunk* chunk = Parse(text.str(), file.string(), holder, error);
        // One malformed file refuses the whole folder, with Parse's message in `error`; templates
        // from earlier files remain under the holder.
        if (!chunk) return std::nullopt;
        chunks.emplace_back(chunk);
    }
    if (chunks.empty()) {
        error = "no chunk files (*.txt) in " + dir;
        return std::nullopt;
    }
    return chunks;
}
