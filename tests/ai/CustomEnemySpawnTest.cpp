/*
 * Reads an enemy placement record from JSON, compares its fields and writes it back, then feeds it
 * malformed values. Reading goes through the engine's field table, so a bad value shows as a
 * logged warning and an unchanged field, not as an exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ai/CustomEnemySpawn.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

class CustomEnemySpawnTest : public EngineTest {};

TEST_F(CustomEnemySpawnTest, APlacementRecordReadsAndWritesItsStoredForm) {
    // Braces holding pairs that start with a string become a JSON object, while {4, 9} becomes an
    // array.
    const nlohmann::json stored = {
        {"enemyType", "Rifleman"},
        {"mPosition", {4, 9}},
        {"mRotation", 270},
        {"combatBehavior", "Tactical"},
        {"alertedBehavior", "Cowardly"},
        {"difficulties", {false, true, true, false, true}},
        {"alwaysSpawn", true},
    };
    auto* record = engine::Object::Create("Placed")->AddComponent<CustomEnemySpawn>();
    engine::ReadFields(*record, engine::FieldReader(stored, "placement"));
    EXPECT_EQ(record->enemyType, "Rifleman");
    EXPECT_EQ(record->mPosition, Coordinates(4, 9));
    EXPECT_EQ(record->mRotation, 270);
    EXPECT_EQ(record->combatBehavior, EnemySpawnPoint::behaviorType::Tactical);
    EXPECT_EQ(record->alertedBehavior, EnemySpawnPoint::behaviorType::Cowardly);
    EXPECT_EQ(record->difficulties, (std::array<bool, 5>{false, true, true, false, true}));
    EXPECT_TRUE(record->alwaysSpawn);
    // Compares the whole object, so a field that is dropped, added or written in another form,
    // such as an enum as a number, fails here.
    EXPECT_EQ(engine::WriteFields(*record), stored);
}

TEST_F(CustomEnemySpawnTest, MalformedCellsAndFlagsAreWarnedAndKeepTheirValues) {
    // Each record breaks both fields in a different way: too few elements, an element of the wrong
    // type, or a string in place of the array.
    const nlohmann::json cases[] = {
        {{"mPosition", {4}}, {"difficulties", {true, true}}},
        {{"mPosition", {1.5, 2}}, {"difficulties", {true, true, 1, true, true}}},
        {{"mPosition", "4,9"}, {"difficulties", "all"}},
    };
    for (const nlohmann::json& bad : cases) {
        // A new record for each case, so its fields start from their defaults and nothing from the
        // previous case can hide a change.
        auto* record = engine::Object::Create("Placed")->AddComponent<CustomEnemySpawn>();
        engine::Log::StartCapture();
        engine::ReadFields(*record, engine::FieldReader(bad, "placement"));
        const std::string log = engine::Log::TakeCapture();
        EXPECT_NE(log.find("mPosition"), std::string::npos) << bad.dump();
        EXPECT_NE(log.find("difficulties"), std::string::npos) << bad.dump();
        EXPECT_EQ(record->mPosition, Coordinates(0, 0)) << bad.dump();
        // In the second case two good flags come before the bad one. They must not be kept either:
        // the array is taken whole or not at all.
        EXPECT_EQ(record->difficulties, (std::array<bool, 5>{})) << bad.dump();
    }
}
