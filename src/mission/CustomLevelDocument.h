#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct CustomLevelRecord;

// A player-made level as the battle plays it: the level document built from its record. The grid comes
// from the tiles; one room covers the whole grid and is revealed at start (a record has no rooms); every
// door cell gets its world door; each insertion point on a door cell is an entry with its five slots; the
// enemy spawns of the mode give each difficulty its layout from their five flags, those that always spawn
// guaranteed; the extraction starts serve every difficulty.
namespace CustomLevelDocument {

// The document for `mode` (a GameManager::GameMode); none with the reason when the record gives the battle
// nothing to play (no entry on a door cell, no enemy). `notes` gets a line for each entry left out.
std::optional<nlohmann::json> Build(const CustomLevelRecord& record, int32_t mode, std::string& why,
                                    std::vector<std::string>& notes);
// The saved level `name`, read and built; none with the reason.
std::optional<nlohmann::json> Load(const std::string& name, int32_t mode, std::string& why);

}  // namespace CustomLevelDocument
