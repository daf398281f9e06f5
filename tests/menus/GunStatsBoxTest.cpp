#include <gtest/gtest.h>

#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "menus/desktop/GunStatsBox.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "support/EngineFixture.h"

namespace {

// The gun stat bars on their own, on a bare gun: no page shows them yet.
class GunStatsBoxTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PCMainMenuScene::Register();  // the box's delayed operation
        gun = engine::Object::Create("Gun")->AddComponent<Gun>();
        gun->accuracy = 1;
        gun->timeBetweenShots = 0.05f;
        gun->power = 10;
        gun->noise = 1;
        gun->speedImpact = 12.5f;
        engine::Object* o = engine::Object::Create("Box");
        box = o->AddComponent<GunStatsBox>();
        for (int i = 0; i < GunStatsBox::kBars; ++i) {
            engine::Object* bar = engine::Object::Create("Bar" + std::to_string(i), o);
            bar->transform().setLocalScale({200, 6, 1});
            box->bars[size_t(i)] = bar;
        }
        box->Init();
    }
    float Length(GunStatsBox::Bar bar) const { return box->bars[bar]->transform().localScale().x; }

    Gun* gun = nullptr;
    GunStatsBox* box = nullptr;
};

TEST_F(GunStatsBoxTest, FractionsFollowTheModifiedRatings) {
    struct Case {
        GunStatsBox::Bar bar;
        void (*set)(Gun&);
        float fraction;
    } cases[] = {
        {GunStatsBox::accuracyBar, [](Gun& g) { g.accuracy = 1; }, 1.f},
        {GunStatsBox::accuracyBar, [](Gun& g) { g.accuracy = 0; }, 0.001f},
        {GunStatsBox::rofBar, [](Gun& g) { g.timeBetweenShots = 0.05f; }, 1.f},
        {GunStatsBox::rofBar, [](Gun& g) { g.timeBetweenShots = 0.1f; }, 0.5f},
        {GunStatsBox::weightBar, [](Gun& g) { g.speedImpact = 12.5f; }, 0.5f},
        {GunStatsBox::damageBar, [](Gun& g) { g.power = 10; }, 0.5f},
        {GunStatsBox::clipSizeBar, [](Gun&) {}, 0.001f},
    };
    for (const Case& c : cases) {
        c.set(*gun);
        EXPECT_NEAR(GunStatsBox::Fraction(*gun, c.bar), c.fraction, 1e-4f) << int(c.bar);
    }
}

TEST_F(GunStatsBoxTest, BarsGrowInAndFollowTheGunOnlyAfterTheirFirstSecond) {
    EXPECT_EQ(box->barScaleX, 200);
    box->Animate(gun, 0);
    EXPECT_NEAR(Length(GunStatsBox::weightBar), 0.001f, 1e-6f) << "collapsed first";
    RunFrames(45);  // 0.75 s: every bar has grown
    EXPECT_NEAR(Length(GunStatsBox::weightBar), 100, 0.5f);
    EXPECT_NEAR(Length(GunStatsBox::rofBar), 200, 0.5f);
    EXPECT_NEAR(Length(GunStatsBox::clipSizeBar), 0.001f, 1e-6f);
    gun->speedImpact = 25;
    RunFrames(10);
    EXPECT_NEAR(Length(GunStatsBox::weightBar), 100, 0.5f) << "before 1.2 s the bars stay";
    RunFrames(60);
    EXPECT_TRUE(box->isLiveUpdating);
    RunFrames(120);
    EXPECT_NEAR(Length(GunStatsBox::weightBar), 200, 2.f) << "then they glide to the gun's values";
}

TEST_F(GunStatsBoxTest, WithoutAFullLengthEveryBarStaysAtZero) {
    box->barScaleX = 0;
    box->Animate(gun, 0);
    RunFrames(60);
    for (int i = 0; i < GunStatsBox::kBars; ++i) EXPECT_LT(Length(GunStatsBox::Bar(i)), 0.01f) << i;
}

}  // namespace
