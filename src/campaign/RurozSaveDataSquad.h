#pragma once
#include <string>

#include "campaign/RurozSaveDataItem.h"
#include "engine/core/FieldReader.h"

// A squad as the menus see it: the record "Squad" + number, stored as the same JSON object the battle's
// squad record reads and writes, or the record "SelectedSquad", which stands for the selected squad and
// mirrors the player values' selected squad number instead of storing anything.
class RurozSaveDataSquad : public RurozSaveDataItem {
public:
    int32_t SquadIndex = 1;
    std::string teamName;
    int32_t owned = 0;
    bool isCreated = false;
    bool representsActiveSquad = false;
    int32_t squadType = 1;

    // The key "Squad" + SquadIndex.
    std::string SquadKey() const;

    void Save() override;
    // Does not refresh the observers.
    void Load() override;

    static void ReadFields(RurozSaveDataSquad& s, const engine::FieldReader& f);
};
