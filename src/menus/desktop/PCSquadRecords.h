#pragma once

class RurozSaveDataSquad;
class RurozSaveDataSquaddie;

// The squad and soldier records as the desktop pages make and delete squads: a squad lives in the
// ready-made records of its catalogue number, so deleting one resets its records in place rather than
// removing or renumbering them (the touch menus and the battle find squads by number).
class PCSquadRecords {
public:
    // Every stored member back to a new record's value; the record keeps its squad and soldier numbers.
    static void ResetSoldier(RurozSaveDataSquaddie& soldier);
    // Not created, no name; the record keeps its number and type.
    static void ResetSquad(RurozSaveDataSquad& squad);
};
