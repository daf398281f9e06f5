#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "engine/math/Vector3.h"

class GameManager;
class GridCell;

// One bullet a gun fires in the turn simulation, resolved at once and then discarded. The roll among miss,
// graze, standard and critical hit draws from the battle's shot generator (GameManager::rand) only, in a
// fixed order, so a seeded battle repeats shot for shot. A shotgun's hit becomes a spread over every visible
// opponent in range, nearest first; its pellet remainder draws from the game stream.
class Shot {
public:
    static constexpr float CRIT_MULTIPLIER = 5.f;
    static constexpr float GRAZE_MULTIPLIER = 0.1f;
    // From this many cells a soldier's sniper rifle, fired standing still, ignores half cover.
    static constexpr float closeSniperDistance = 8.f;

    // The accuracy after the back-shot and assisting-fire adjustments of the constructor.
    int32_t accuracyRating = 0;
    // Unit vector from the origin cell to the target cell, level with the grid.
    engine::Vector3 direction;
    // In cells, from the origin cell to the target cell.
    float distance = 0;
    Character* targetChar = nullptr;
    Character* shooter = nullptr;
    // The line of fire runs within 45 degrees of the target's facing, from behind.
    bool isShotInBack = false;
    bool targetBehindHalfCover = false;
    // The shooter's cell, or the cell he leans into.
    GridCell* originCell = nullptr;

    Shot(int32_t accuracyRating, GridCell& fromCell, GridCell& toCell, Character& shooter, Character& target);

    // Rolls the outcome and applies it; the target, still standing, then turns toward the shooter.
    void doShot();
    // Applies `damage` to the target as a standard or critical hit, without a roll (a scripted shot).
    void shotHits(int32_t damage, bool isCrit);
    // Applies spread damage to one character of a shotgun's spread; records nothing itself.
    void additionalHit(Character& extraTarget, int32_t damage, bool isCrit);
    // A second spread rule, which no shot uses: every visible opponent in range but the target takes
    // pellets by his distance (a critical share close by, a graze far off), each recorded as damage taken.
    void additionalShotgunHits();

    // The pellets of a spread that strike a character `distance` cells away, out of `pellets` left, for a
    // shooter with view half-width `angleOfView` and effective accuracy `accuracy` firing a gun of `range`.
    // At distance 0 (a ghost sharing the shooter's cell) the character is point blank: every pellet left
    // strikes it.
    static int32_t PelletsStriking(int32_t pellets, float distance, int32_t angleOfView, int32_t accuracy,
                                   float range);
    // The recorded tag of a spread hit: "crit" from 130 damage (200 for an enemy shooter), "" from 21,
    // else "graze".
    static const char* SpreadTag(int32_t damage, bool soldierShooter);

private:
    // The battle played on the shooter's grid: its shot generator, its characters and its analytics queue.
    GameManager* battle_ = nullptr;

    // Draws the outcome from the battle's generator by the shot rules.
    void rollOutcome();
    struct SpreadEntry {
        Character* character = nullptr;
        float distance = 1000000.f;
    };

    bool shotgunShooter() const;
    void apply(Character::shotHitType outcome);
    void shotShouldMiss();
    void shotShouldGraze();
    void shotShouldHit();
    void shotShouldCrit();
    void shotMisses();
    void shotGrazes();
    void shotStandardHits();
    void shotCriticalHits();
    void shotgunFire();
    std::vector<SpreadEntry> spreadCandidates() const;

    // The shooter's gun power rounded, and the damage factors every effect shares.
    float roundedPower() const;
    float distanceFactor() const;
    float damagePatchFactor() const;
    // Damage dealt to `victim`, halved for a Fire Team Leader of level 25 or more who draws fire.
    static int32_t drawFireHalved(const Character& victim, int32_t damage);
    void countKill(const Character& victim);
};
