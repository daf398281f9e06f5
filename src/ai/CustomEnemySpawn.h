#pragma once
#include <array>
#include <string>

#include "ai/EnemySpawnPoint.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/Coordinates.h"

class EnemyCharacter;

// The enemy placement record of a player-made level: what the level tools load and store for one enemy.
// The battle never reads it; a built level carries EnemySpawnPoints instead.
class CustomEnemySpawn : public engine::Component {
public:
    // A cell's x and z, stored as a pair.
    struct CellPair {
        bool Read(const engine::FieldReader& f, const std::string& key, Coordinates& out) const;
        nlohmann::json Write(const Coordinates& c) const { return nlohmann::json::array({c.x, c.y}); }
    };
    // One flag per difficulty, very easy to very hard.
    struct FiveFlags {
        bool Read(const engine::FieldReader& f, const std::string& key, std::array<bool, 5>& out) const;
        nlohmann::json Write(const std::array<bool, 5>& flags) const { return flags; }
    };

    std::string enemyType;
    Coordinates mPosition;
    int32_t mRotation = 0;
    EnemySpawnPoint::behaviorType combatBehavior = EnemySpawnPoint::behaviorType::Aggressive;
    EnemySpawnPoint::behaviorType alertedBehavior = EnemySpawnPoint::behaviorType::Aggressive;
    std::array<bool, 5> difficulties{};
    bool alwaysSpawn = false;
    // The level tools' preview of the enemy.
    engine::Ref<EnemyCharacter> myVisual;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("enemyType", s.enemyType);
        visit("mPosition", s.mPosition, CellPair{});
        visit("mRotation", s.mRotation);
        const engine::EnumNames<EnemySpawnPoint::behaviorType, 4> behaviours{
            {"Aggressive", "Cowardly", "Defensive", "Tactical"}};
        visit("combatBehavior", s.combatBehavior, behaviours);
        visit("alertedBehavior", s.alertedBehavior, behaviours);
        visit("difficulties", s.difficulties, FiveFlags{});
        visit("alwaysSpawn", s.alwaysSpawn);
    }
};
