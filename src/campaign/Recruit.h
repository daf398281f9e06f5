#pragma once
#include <string>

class RurozListDataSquad;
class RurozSaveDataSquaddie;

// A soldier as the player makes him on a recruitment page, touch or desktop, before he is stored.
struct Recruit {
    // What differs between the roads into a soldier record.
    struct Enlistment {
        int level = 1;
        // A new soldier is issued his squad's kit: the two consumables of his class, his own stored copy of
        // the squad's gun, and its uniform, vest and helmet. A replacement keeps what the fallen man had.
        bool issueKit = true;
        // The record's full name follows the names at once; the touch replacement writes it on saving.
        bool writeName = true;
        // The career counters (kills, assists, damage taken, special actions) start again from zero.
        bool clearLifetime = false;
    };

    std::string firstName;
    std::string lastName;
    int specialization = 0;  // CharacterInfo::EnumeratedSpec, 0..5
    int portrait = 0;        // 0..15

    // Writes him into `soldier`: names, class, portrait, level, the squad's default ratings (kept when
    // `squad` is null), no experience and no skill points, and what `how` adds. The record's numbers, its
    // death flag and its storing are the caller's.
    void EnlistInto(RurozSaveDataSquaddie& soldier, const RurozListDataSquad* squad,
                    const Enlistment& how) const;
};
