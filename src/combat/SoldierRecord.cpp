#include "combat/SoldierRecord.h"

#include <algorithm>

#include "combat/Statistics.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"

namespace {

// Keeps `value` within [low, high], logging when it had to move.
void Bound(int32_t& value, int32_t low, int32_t high, const std::string& key, const char* member) {
    int32_t bounded = std::clamp(value, low, high);
    if (bounded == value) return;
    engine::Log::Warning("stored record " + key + ": field " + member + " " + std::to_string(value) +
                         " is out of range; read as " + std::to_string(bounded));
    value = bounded;
}

}  // namespace

std::string SoldierRecord::Encode() const {
    return engine::WriteFields(*this, engine::FieldStyle::StoredRecord)
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool SoldierRecord::Decode(std::string_view text, const std::string& key) {
    std::string error;
    std::optional<nlohmann::json> parsed = engine::Json::Parse(text, &error);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Warning("stored record " + key + " is " +
                             (parsed ? std::string("not a JSON object") : "not JSON (" + error + ")") +
                             "; not read");
        return false;
    }
    engine::ReadFields(
        *this, engine::FieldReader(*parsed, "stored record " + key, engine::FieldStyle::StoredRecord));
    // The level table ends at maxLevel; below it a soldier holds at most one step's experience, and at
    // it the step past the table (experienceToNextLevel of maxLevel + 1).
    // Level 0 is the record of a soldier never recruited (the squads not yet made hold four): he counts as a
    // first-level soldier, with nothing to report.
    if (level == 0) level = 1;
    Bound(level, 1, Statistics::maxLevel, key, "Level");
    Bound(experience, 0, Statistics::experienceToNextLevel(level + 1), key, "Experience");
    return true;
}
