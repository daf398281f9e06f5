/*
 * Checks the statistic rows that part and gear entries offer to a shop screen, and how mission
 * entries start a level and link to each other. A row is addressed by index: GetAttribute names
 * it, GetStatDesc and GetStatDescPC give its text, and GetStatValue gives a scaled or raw number.
 * Part and gear entries are built directly in the tests, while missions come from the small
 * catalogue installed by the fixture. Starting a mission goes through static state in GameManager
 * and LoadScreen, so the order of setting and checking matters there.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataMission.h"
#include "engine/core/SceneManager.h"
#include "mission/GameManager.h"
#include "shell/LoadScreen.h"

namespace {

// The first mission names the second as its successor, and the second names one that does not
// exist. This covers both a link that resolves and one that cannot.
const char* const kBomb =
    R"({"object": "ZMissionsKabulBomb", "components": [{"type": "RurozListData", "dontSort": true}],
    "childType": "RurozListDataMission",
    "children": [{"id": "KabulBomb01", "missionType": "BombDefusal", "levelID": "Kabul_Bomb_01",
                  "difficultyUnlocks": [0, 2, 4, 8, 16], "nextMission": "KabulBomb02"},
                 {"id": "KabulBomb02", "missionType": "BombDefusal", "levelID": "Kabul_Bomb_02",
                  "nextMission": "Nowhere"}]})";

class PartGearMissionEntriesTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        engine::Resources::SetOverride("itemStrings_en", "rateOfFireUnits|s\naccuracy|Accuracy\n");
        UseData({{"T/Bomb", kBomb}});
        Hub();
    }
    static RurozListDataAttachment Part(RurozListDataAttachment::AttachmentType type) {
        RurozListDataAttachment p;
        p.attachmentType = type;
        return p;
    }
};

}  // namespace

TEST_F(PartGearMissionEntriesTest, RowsByPartSlot) {
    using A = RurozListDataAttachment;
    // The order inside each list matters as well as its length, because the row index is how the
    // other methods choose a statistic.
    const std::pair<A::AttachmentType, std::vector<std::string>> cases[] = {
        {A::Grip, {"accuracy"}},
        {A::Optic, {"accuracy"}},
        {A::IRDevice, {"accuracy"}},
        {A::Light, {"accuracy"}},
        {A::Suppressor, {"accuracy", "noise", "damage"}},
        {A::Trigger, {"accuracy", "noise", "rateOfFire"}},
        {A::GasSystem, {"accuracy", "noise", "damage", "rateOfFire"}},
    };
    for (const auto& [type, rows] : cases) {
        A p = Part(type);
        ASSERT_EQ(p.GetStatCount(), int(rows.size())) << type;
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(p.GetAttribute(int(i)), rows[i]);
    }
    A grip = Part(A::Grip);
    EXPECT_EQ(grip.GetStatName(0), "Accuracy");
    // A grip has one row, so index 1 is already past the end. Such a row gives "Error" as its
    // name, empty texts and the value 0.
    EXPECT_EQ(grip.GetStatName(1), "Error");
    EXPECT_EQ(grip.GetAttribute(1), "Error");
    EXPECT_EQ(grip.GetStatDesc(1), "");
    EXPECT_EQ(grip.GetStatDescPC(1), "");
    EXPECT_EQ(grip.GetStatValue(1, false), 0.f);
}

TEST_F(PartGearMissionEntriesTest, SuppressorAndTriggerRows) {
    RurozListDataAttachment supp = Part(RurozListDataAttachment::Suppressor);
    supp.accuracy = -3;
    supp.noise = -0.5f;
    supp.damage = -2.f;
    EXPECT_EQ(supp.GetStatDesc(0), "-3");
    EXPECT_EQ(supp.GetStatDesc(1), "-6");
    EXPECT_EQ(supp.GetStatDesc(2), "-2");
    // With the flag false a row gives its share of a fixed scale, and with it true the raw field.
    // The noise of -0.5 is thus 0.3 / 1.6 = 0.1875 in one form and -0.5 in the other.
    EXPECT_FLOAT_EQ(supp.GetStatValue(0, false), 10.f / 23.f);
    EXPECT_FLOAT_EQ(supp.GetStatValue(1, false), 0.3f / 1.6f);
    EXPECT_FLOAT_EQ(supp.GetStatValue(2, false), 8.f / 25.f);
    EXPECT_FLOAT_EQ(supp.GetStatValue(0, true), -3.f);
    EXPECT_FLOAT_EQ(supp.GetStatValue(1, true), -0.5f);
    EXPECT_FLOAT_EQ(supp.GetStatValue(2, true), -2.f);

    RurozListDataAttachment trigger = Part(RurozListDataAttachment::Trigger);
    trigger.fireDelay = -0.05f;
    trigger.accuracy = 2;
    EXPECT_NEAR(trigger.GetStatValue(2, false), 2.f / 3.f, 1e-6);
    // The unit comes from the rateOfFireUnits string set by the fixture. The PC text leaves it
    // out.
    EXPECT_EQ(trigger.GetStatDesc(2), "-0.05 s");
    EXPECT_EQ(trigger.GetStatDescPC(2), "-0.05");
    EXPECT_EQ(trigger.GetStatDesc(0), "+2");
    // A value of zero is written with a plus sign.
    EXPECT_EQ(trigger.GetStatDesc(1), "+0");
}

TEST_F(PartGearMissionEntriesTest, GearRows) {
    RurozListDataGear helmet;
    helmet.gearType = RurozListDataGear::Helmet;
    helmet.speedImpact = -0.5f;
    helmet.health = 40.f;
    EXPECT_EQ(helmet.GetStatCount(), 2);
    // The speed is shown as a fifth of speedImpact: -0.5 becomes -0.1. The -0.125 used for the
    // vest below becomes -0.025, which is the 2.5 hundredths that get rounded.
    EXPECT_EQ(helmet.GetStatDesc(0), "-0.1 m/s");
    EXPECT_EQ(helmet.GetStatDescPC(0), "-0.1m/s");
    EXPECT_EQ(helmet.GetStatDesc(1), "+40");
    EXPECT_FLOAT_EQ(helmet.GetStatValue(0, false), 2.5f / 4.25f);
    // Health is scaled to a hundred, so 40 gives 0.4.
    EXPECT_FLOAT_EQ(helmet.GetStatValue(1, false), 0.4f);
    EXPECT_EQ(helmet.GetAttribute(2), "Error");
    EXPECT_EQ(helmet.GetStatValue(2, false), 0.f);

    RurozListDataGear vest;
    vest.gearType = RurozListDataGear::Vest;
    EXPECT_EQ(vest.GetStatDesc(0), "+0 m/s");
    vest.speedImpact = -0.125f;  // 2.5 rounds to the even 2
    EXPECT_EQ(vest.GetStatDesc(0), "-0.02 m/s");

    RurozListDataGear uniform;
    uniform.gearType = RurozListDataGear::Uniform;
    // Uniforms and facegear have no rows, unlike the helmet with its two.
    EXPECT_EQ(uniform.GetStatCount(), 0);
    RurozListDataGear face;
    face.gearType = RurozListDataGear::Facegear;
    EXPECT_EQ(face.GetStatCount(), 0);
}

TEST_F(PartGearMissionEntriesTest, StartingAMissionLoadsItsLevelThroughTheLoadingScene) {
    bool loaded = false;
    // The scene must be registered before OnEquip, since the callback is what shows that it was
    // loaded.
    engine::SceneManager::Register("LoadingLand", [&] { loaded = true; });
    auto* mission =
        dynamic_cast<RurozListDataMission*>(Hub()->Get("ZMissionsKabulBomb", "KabulBomb01", false));
    ASSERT_NE(mission, nullptr);
    GameManager::currGameMode = 0;
    mission->OnEquip(0, 0, false, std::nullopt);
    EXPECT_EQ(GameManager::currGameMode, 1);
    // The level itself is not loaded directly. Its name is left in a static field for the loading
    // scene, and LoadingLand is the scene that is started.
    EXPECT_EQ(LoadScreen::levelToLoad, "Kabul_Bomb_01");
    EXPECT_TRUE(loaded);
    // The game mode is static and would otherwise carry over into later tests.
    GameManager::currGameMode = 0;
}

TEST_F(PartGearMissionEntriesTest, MissionFieldsAndTheNextMission) {
    auto* first = dynamic_cast<RurozListDataMission*>(Hub()->Get("ZMissionsKabulBomb", "KabulBomb01", false));
    auto* second =
        dynamic_cast<RurozListDataMission*>(Hub()->Get("ZMissionsKabulBomb", "KabulBomb02", false));
    EXPECT_EQ(first->difficultyUnlocks, (std::array<int32_t, 5>{0, 2, 4, 8, 16}));
    // The link is compared by address, so it must point to the very entry the hub returns and not
    // to a copy.
    EXPECT_EQ(first->nextMission.get(), second);
    EXPECT_EQ(second->nextMission.get(), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("next mission Nowhere"));
    // The data does not mention this field, so true is its default.
    EXPECT_TRUE(first->allowsUAV);
}
