/*
 * Tests small pieces of a combatant on the shared CombatantTest fixture: a flash that grows and
 * switches itself off, components filled from JSON, the contact call, the equipment list, the face
 * mask and the grenade toss. Sounds are checked through the entries AudioLog keeps, and the timed
 * toss by running frames. RegisterRecords has to come before components are created by name, and
 * the battle's state is set before showMe.
 */
#include <gtest/gtest.h>

#include "CombatantFixture.h"
#include "combat/Blammo.h"
#include "combat/BodyPart.h"
#include "combat/CombatRegistration.h"
#include "combat/ContactVoice.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunAttachment.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/render/LineRenderer.h"
#include "support/AsciiGrid.h"

namespace {

// One step of 0.5 must stop the scale at endGoal instead of growing past it, and must leave the
// object inactive. Init comes before Grow.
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
    // Comparing the written JSON covers the fields in Blammo's field table. One that was written
    // but not read back would keep its default in the copy and differ here, unless the two values
    // happened to be equal.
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
    ContactVoice::Play(battle());
    EXPECT_TRUE(AudioLog::OfKind(Kind::Play).empty()) << "no soldier, no call";

    AsciiGrid grid({".."});
    soldier(grid.at(0, 0)).look.voiceType = "Alpha";
    soldier(grid.at(1, 0)).look.voiceType = "Bravo";
    ContactVoice::Play(battle());
    std::vector<engine::AudioLogEntry> calls = AudioLog::OfKind(Kind::Play);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "AlphaContact");
    EXPECT_FLOAT_EQ(calls[0].value, 0.7f);
    // The delay is held to a range, not one value: from 0.1 to 0.2 after Play.
    EXPECT_GE(calls[0].delay, 0.1f);
    EXPECT_LE(calls[0].delay, 0.2f);
}

TEST_F(CombatantTest, PlaybackShowingANewEnemyCallsContactAndLightsAMarksmansSightLine) {
    using engine::AudioLog;
    using Kind = engine::AudioLogEntry::Kind;
    AsciiGrid grid({"..."});
    soldier(grid.at(0, 0)).look.voiceType = "Alpha";
    EnemyCharacter& marksman = enemy(grid.at(2, 0));
    marksman.isMarksman = true;
    auto* line = make<engine::LineRenderer>("Sight line");
    line->setEnabled(false);
    marksman.mySightLine = engine::Ref<engine::Renderer>(line);
    // showMe calls contact on the change from hidden to shown: the first call finds this flag set
    // and clears it, so the second stays silent.
    marksman.look.isHidden = true;

    battle().state = GameManager::GameState::TurnPlayback;
    marksman.showMe();
    EXPECT_EQ(AudioLog::OfKind(Kind::Play).size(), 1u);
    EXPECT_TRUE(line->enabled());
    EXPECT_FALSE(marksman.look.isHidden);
    marksman.showMe();
    EXPECT_EQ(AudioLog::OfKind(Kind::Play).size(), 1u) << "only an enemy not yet seen is called";
}

}  // namespace

namespace {

TEST_F(CombatantTest, TheEquipmentListHoldsTheGunItsPartsAndTheWornPiecesInOrder) {
    AsciiGrid grid({"."});
    PlayerCharacter& s = soldier(grid.at(0, 0));
    EXPECT_FALSE(s.gear.allEquipment) << "none until it is built";
    s.SetupEquipmentList();
    ASSERT_TRUE(s.gear.allEquipment);
    EXPECT_TRUE(s.gear.allEquipment->empty()) << "nothing held or worn";

    auto* gun = make<Gun>("Gun");
    auto* sights = make<GunAttachment>("Sights");
    auto* grip = make<GunAttachment>("Grip");
    // The sights are stored before the grip, yet the grip is expected first in the list: the order
    // comes from the slots, not from the order of fitting.
    gun->attachments[Gun::SightsSlot] = sights;
    gun->attachments[Gun::GripSlot] = grip;
    s.gear.myGun = gun;
    auto* vest = make<TorsoWear>("Vest");
    auto* helmet = make<Helmet>("Helmet");
    s.gear.myVest = vest;
    s.gear.myHelmet = helmet;
    // Building again must replace the earlier list, and the uniform and facegear he lacks must
    // leave no null entries between vest and helmet.
    s.SetupEquipmentList();
    std::vector<EquipmentPiece*> listed;
    for (const auto& piece : *s.gear.allEquipment) listed.push_back(piece.get());
    EXPECT_EQ(listed, (std::vector<EquipmentPiece*>{gun, grip, sights, vest, helmet}))
        << "the gun, its parts by slot, then vest, uniform, facegear and helmet as worn";
}

TEST_F(CombatantTest, TheFaceMaskShowsOnlyWhenAsked) {
    AsciiGrid grid({"."});
    PlayerCharacter& s = soldier(grid.at(0, 0));
    s.showFacemask();
    EXPECT_TRUE(s.look.isShowingFacemask) << "without a mask the flag is set all the same";
    engine::Object* mask = engine::Object::Create("Mask", s.gameObject());
    mask->SetActive(false);
    s.look.facemask = mask;
    // The first call set the flag, so it is cleared here; otherwise the last check would pass even
    // if the second call did nothing.
    s.look.isShowingFacemask = false;
    s.showFacemask();
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_TRUE(s.look.isShowingFacemask);
}

// The toss holds the grenade in the hand for 1.8 s, then lets it go where the four-argument form says; the
// force waits as data for a physics step.
TEST_F(CombatantTest, ATossedGrenadeLeavesTheHandAfterItsDelay) {
    AsciiGrid grid({"."});
    PlayerCharacter& s = soldier(grid.at(0, 0));
    // Each pass has its own hand and grenade but the same soldier, so the second starts clean only
    // because the first took the waiting force.
    for (bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "with a release point" : "from the hand");
        engine::Object* hand = engine::Object::Create("Hand", s.gameObject());
        hand->transform().setPosition({1, 1.5f, 2});
        engine::Object* grenade = engine::Object::Create("Grenade", hand);
        const engine::Vector3 force{0, 200, 300};
        // Only x and z of the release point count: given {6, 0, 7}, the grenade is let go at (6,
        // 1.5, 7), keeping the height of the hand.
        if (custom)
            s.tossGrenade(*grenade, force, {1, 0, 0}, {6, 0, 7});
        else
            s.tossGrenade(*grenade, force, {1, 0, 0});
        RunFrames(100);  // 1.67 s
        EXPECT_EQ(grenade->parent(), hand) << "still held";
        EXPECT_EQ(s.TakePendingGrenadeForce(), engine::Vector3::zero());
        // In all 110 frames of 1/60 s make 1.83 s, just past the 1.8 s delay that the first 100
        // fell short of.
        RunFrames(10);
        EXPECT_EQ(grenade->parent(), nullptr) << "released";
        const engine::Vector3 at = grenade->transform().position();
        EXPECT_FLOAT_EQ(at.x, custom ? 6.f : 1.f);
        EXPECT_FLOAT_EQ(at.y, 1.5f) << "at its present height";
        EXPECT_FLOAT_EQ(at.z, custom ? 7.f : 2.f);
        EXPECT_EQ(s.TakePendingGrenadeForce(), force);
        EXPECT_EQ(s.TakePendingGrenadeForce(), engine::Vector3::zero()) << "taken once";
    }
}

}  // namespace
