#pragma once
#include <optional>
#include <string>

#include "grid/GridManager.h"

namespace engine {
class Texture;
}
class FloorGenerator;

// Turns the level generator's floor image into a level grid. The generator paints with colours of its own
// (they differ from the colour-map builder's), so each is translated to our cell code: floor '.', door 'D'
// (the image does not tell open from closed), wall '#', its full-cover blocker 't' (free-standing, so one
// can lean round it: three-quarter cover), half cover 'h', its impassable tile 'p' (penetrable cover).
// Rows and columns that are blank from end to end (the image keeps a spare line for every block after the
// first, since blocks overlap by one line) are dropped; a blank tile elsewhere, a block no chunk filled,
// becomes wall.
class FloorGeneratorGrid {
public:
    // The cell code of one image colour; '\0' for blank.
    static char CodeOf(const FloorGenerator& generator, engine::Color32 c);
    // The grid, named `name`; none with the reason when the image is blank throughout.
    static std::optional<GridManager::Grid> FromImage(const FloorGenerator& generator,
                                                      const engine::Texture& image, const std::string& name,
                                                      std::string& error);
};
