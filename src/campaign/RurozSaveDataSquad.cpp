#include "campaign/RurozSaveDataSquad.h"

#include "campaign/JsonRecord.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

std::string RurozSaveDataSquad::SquadKey() const {
    return "Squad" + std::to_string(SquadIndex);
}

void RurozSaveDataSquad::Save() {
    if (representsActiveSquad) {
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
        isCreated = false;
        teamName = "nonexistent";
        return;
    }
    JsonRecord record(SquadKey(), ZiruvOrava::GetString(SquadKey(), ""));
    if (!record.valid()) return;
    record.Read("SquadName", teamName);
    record.Read("Owned", owned);
    int32_t created = isCreated ? 1 : 0;
    if (record.Read("Created", created)) isCreated = created == 1;
    if (record.Has("SquadType")) record.Read("SquadType", squadType);
}

void RurozSaveDataSquad::ReadFields(RurozSaveDataSquad& s, const engine::FieldReader& f) {
    f.Read("SquadIndex", s.SquadIndex);
    f.Read("representsActiveSquad", s.representsActiveSquad);
}
