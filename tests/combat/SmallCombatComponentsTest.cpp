#include <gtest/gtest.h>

#include "CombatantFixture.h"
#include "combat/Blammo.h"
#include "combat/BodyPart.h"
#include "combat/CombatRegistration.h"
#include "combat/ContactVoice.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/render/LineRenderer.h"
#include "support/AsciiGrid.h"

namespace {

TEST_F(CombatantTest, ALongFrameEndsTheFlashAtItsGoal) {
    auto* flash = make<Blammo>("Flash");
    flash->Init();
    flash->Grow(0.5f);
    engine::Vector3 scale = flash->gameObject()->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, flash->endGoal.x);
    EXPECT_FLOAT_EQ(scale.z, flash->endGoal.z);
    EXPECT_FALSE(flash->gameObject()->activeSelf());
}

TEST_F(CombatantTest, SmallComponentsReadTheirFieldsFromDocuments) {
    RegisterRecords();
    auto flash =
        engine::ComponentRegistry::Create("Blammo", nlohmann::json{{"tim", 0.25}, {"endGoal", {1, 2, 3}}});
    auto* b = dynamic_cast<Blammo*>(flash.get());
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->tim, 0.25f);
    EXPECT_FLOAT_EQ(b->endGoal.z, 3);
    Blammo copy;
    engine::ReadFields(copy, engine::FieldReader(engine::WriteFields(*b), "test"));
    EXPECT_EQ(engine::WriteFields(copy), engine::WriteFields(*b));

    auto part = engine::ComponentRegistry::Create("BodyPart", nlohmann::json{{"boneNames", "Spine,Neck"}});
    auto* p = dynamic_cast<BodyPart*>(part.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->boneNames, "Spine,Neck");
    EXPECT_EQ(p->meshRoot, "Root") << "an absent root bone keeps its default";
}

TEST_F(CombatantTest, TheContactCallIsTheFirstSoldiersVoice) {
    using engine::AudioLog;
    using Kind = engine::AudioLogEntry::Kind;
    ContactVoice::Play();
    EXPECT_TRUE(AudioLog::OfKind(Kind::Play).empty()) << "no battle, no call";

    AsciiGrid grid({".."});
    soldier(grid.at(0, 0)).voiceType = "Alpha";
    soldier(grid.at(1, 0)).voiceType = "Bravo";
    ContactVoice::Play();
    std::vector<engine::AudioLogEntry> calls = AudioLog::OfKind(Kind::Play);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "AlphaContact");
    EXPECT_FLOAT_EQ(calls[0].value, 0.7f);
    EXPECT_GE(calls[0].delay, 0.1f);
    EXPECT_LE(calls[0].delay, 0.2f);
}

TEST_F(CombatantTest, PlaybackShowingANewEnemyCallsContactAndLightsAMarksmansSightLine) {
    using engine::AudioLog;
    using Kind = engine::AudioLogEntry::Kind;
    AsciiGrid grid({"..."});
    soldier(grid.at(0, 0)).voiceType = "Alpha";
    EnemyCharacter& marksman = enemy(grid.at(2, 0));
    marksman.isMarksman = true;
    auto* line = make<engine::LineRenderer>("Sight line");
    line->setEnabled(false);
    marksman.mySightLine = engine::Ref<engine::Renderer>(line);
    marksman.isHidden = true;

    battle().state = GameManager::GameState::TurnPlayback;
    marksman.showMe();
    EXPECT_EQ(AudioLog::OfKind(Kind::Play).size(), 1u);
    EXPECT_TRUE(line->enabled());
    EXPECT_FALSE(marksman.isHidden);
    marksman.showMe();
    EXPECT_EQ(AudioLog::OfKind(Kind::Play).size(), 1u) << "only an enemy not yet seen is called";
}

}  // namespace
