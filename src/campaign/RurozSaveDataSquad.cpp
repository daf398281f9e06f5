/*
 * Moves one squad between its members and a JSON object under its own key, or, when
 * representsActiveSquad is set, moves only the selected squad number to and from the player
 * values. Both directions test that flag first, so a selecting record never touches a squad's
 * stored data.
 */
#include "campaign/RurozSaveDataSquad.h"

#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

std::string RurozSaveDataSquad::SquadKey() const {
    return "Squad" + std::to_string(SquadIndex);
}

void RurozSaveDataSquad::Save() {
    if (representsActiveSquad) {
        // Changing the selection means setting SquadIndex and then saving; a Load in between puts
        // the old number back.
        PlayerValues::CurrentlySelectedSquadIndex(SquadIndex);
        return;
    }
    ZiruvOrava::SetString(SquadKey(), engine::Json::WriteFlat({{"SquadName", teamName},
                                                               {"Owned", owned},
                                                               {"SquadType", squadType},
                                                               {"Created", isCreated ? 1 : 0}}));
}

void RurozSaveDataSquad::Load() {
    if (representsActiveSquad) {
        SquadIndex = PlayerValues::CurrentlySelectedSquadIndex();
        return;
    }
    if (!ZiruvOrava::HasKey(SquadKey())) {
        // Only these two members mark a squad that was never stored; owned and squadType keep
        // their values.
        isCreated = false;
        teamName = "nonexistent";
        return;
    }
    std::optional<nlohmann::json> parsed = engine::Json::Parse(ZiruvOrava::GetString(SquadKey(), ""));
    if (!parsed || !parsed->is_object()) {
        engine::Log::Warning("stored record " + SquadKey() + " is not a JSON object; left unchanged");
        return;
    }
    // A bad member costs only that member (logged); the rest of the squad loads.
    engine::FieldReader f(*parsed, "stored record " + SquadKey(), engine::FieldStyle::StoredRecord);
    f.ReadRequired("SquadName", teamName);
    f.ReadRequired("Owned", owned);
    f.ReadRequired("Created", isCreated);
    f.Read("SquadType", squadType);
}

void RurozSaveDataSquad::ReadFields(RurozSaveDataSquad& s, const engine::FieldReader& f) {
    // Both members must be set before Load, which uses them to choose the source and the key.
    f.Read("SquadIndex", s.SquadIndex);
    f.Read("representsActiveSquad", s.representsActiveSquad);
}
