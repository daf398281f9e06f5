#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "combat/CharacterInfo.h"

// The effective reaction, accuracy and evasion of a combatant in battle, and the delay before he fires at a
// newly chosen target, from plain numbers so that they can be computed and tested without a battle. The
// ratings stop before the equipment step: the caller passes the result through the equipment's boosts.
class RatingModifiers {
public:
    RatingModifiers() = delete;

    struct Motion {
        bool isMoving = false;
        bool isSprinting = false;
        bool isHalfSpeed = false;
    };

    // Another soldier who is still in the game, as the team-mate step sees him.
    struct Mate {
        float distance = 0;             // cells
        bool isFireTeamLeader = false;  // effective class
        int32_t specialRating = 50;     // the record's rating, not the effective one
    };

    // What the soldier-only steps read; enemies pass none.
    struct Soldier {
        // None for a soldier without a record.
        std::optional<CharacterInfo::EnumeratedSpec> effectiveClass =
            CharacterInfo::EnumeratedSpec::FireteamLeader;
        int32_t level = 1;
        int32_t numKills = 0;
        int32_t numOpponentsCanSee = 0;
        float health = 0;
        float maxHealth = 0;
        int32_t patchID = -1;
        int32_t patchID2 = -1;
        std::span<const Mate> mates;
    };

    // The record's reaction rating after movement, class, team-mates and patches.
    static int32_t ModifiedReaction(int32_t reactionRating, const Motion& motion, const Soldier* soldier);
    // `accuracyWithGun` is the record's accuracy rating plus the held gun's accuracy.
    static int32_t ModifiedAccuracy(int32_t accuracyWithGun, const Motion& motion, const Soldier* soldier);
    static int32_t ModifiedEvasion(int32_t evasionRating, const Motion& motion, const Soldier* soldier);

    // True when no team-mate is within 10 cells.
    static bool isAlone(std::span<const Mate> mates);
    // True when either patch slot holds one of `idNums`.
    static bool hasPatch(int32_t patchID, int32_t patchID2, std::initializer_list<int32_t> idNums);

    struct Aim {
        float reaction = 50;    // the shooter's effective reaction
        float distance = 0;     // cells to the target
        float angleOffset = 0;  // degrees between facing and the target's bearing, 0..180
        bool isPlayerSniper = false;
        bool isMoving = false;
        // The target is a soldier whose effective class is Direct Action; he intimidates with his special.
        bool targetIsDirectActionSoldier = false;
        float targetSpecial = 0;
        float minimumAcquireTime = 0.08f;
    };
    // Seconds from choosing a target to the first shot at him.
    static float acquireTime(const Aim& aim);
    // |bearing - view| folded onto the shorter way round (at most 180 for angles in [0, 360)).
    static float angleOffset(float bearing, float directionOfView);
};
