/*
 * Blanks records in memory, a soldier's by copying a new one; the squad page saves them
 * afterwards.
 */
#include "menus/desktop/PCSquadRecords.h"

#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"

void PCSquadRecords::ResetSoldier(RurozSaveDataSquaddie& soldier) {
    const RurozSaveDataSquaddie blank;
    soldier.FromRecord(blank.ToRecord());
    soldier.name = blank.name;
}

void PCSquadRecords::ResetSquad(RurozSaveDataSquad& squad) {
    squad.teamName.clear();
    squad.isCreated = false;
}
