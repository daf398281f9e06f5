#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "grid/editor/FloorGeneratorTypes.h"

namespace engine {
class Object;
}
class FunChunk;

// Chunk templates from text files (content/Levels/README.md gives the form): each file becomes a
// template object with its FunChunk, under a holder object the caller keeps inactive.
class FloorGeneratorChunks {
public:
    // Every "*.txt" of `dir` in file-name order (the order is part of what a seed reproduces); none, with
    // the reason, when the folder cannot be read, holds no chunk, or a file is malformed.
    static std::optional<std::vector<engine::Ref<FunChunk>>> LoadDirectory(const std::string& dir,
                                                                           engine::Object& holder,
                                                                           std::string& error);
    // One chunk from its text; `source` names it in errors and names the template object.
    static FunChunk* Parse(std::string_view text, const std::string& source, engine::Object& holder,
                           std::string& error);

    // The tile of a layout character; false for a character that is none.
    static bool TileOfCode(char code, TileType& tile);
};
