/*
 * Checks how a Squad treats its soldiers as a group: how it binds them to team records, ticks and
 * ends their controllers, reveals enemies near an Intelligence soldier, and searches their
 * inventory slots. Each test places soldiers on an AsciiGrid, sets their state by hand, wraps them
 * with refs() and builds the Squad last, so the constructor sees the prepared state. The order
 * passed to refs() is the squad order, and the index and inventory checks depend on it. CountingAI
 * stands in for a real controller, so that ticks can be counted without any behaviour running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CombatantFixture.h"
#include "combat/CharacterAI.h"
#include "combat/IntimidatedStatus.h"
#include "combat/Squad.h"
#include "combat/TeamInfo.h"
#include "mission/GameRecording.h"
#include "mission/RecEventLookoutPing.h"
#include "support/AsciiGrid.h"

namespace {

using SquadTest = CombatantTest;
using Spec = CharacterInfo::EnumeratedSpec;

// A controller that counts its ticks.
struct CountingAI : CharacterAI {
    // Stays 0 for a soldier whom the squad passes over, which is how the tests tell a skipped tick
    // from a delivered one.
    int ticks = 0;
    void nextFrameTick() override { ++ticks; }
};

std::vector<engine::Ref<PlayerCharacter>> refs(std::initializer_list<PlayerCharacter*> pcs) {
    std::vector<engine::Ref<PlayerCharacter>> v;
    for (PlayerCharacter* pc : pcs) v.emplace_back(pc);
    return v;
}

TEST_F(SquadTest, BindingCopiesTheMemberRecordsWithFullHealth) {
    AsciiGrid grid({"...."});
    PlayerCharacter& a = soldier(grid.at(0, 0));
    PlayerCharacter& b = soldier(grid.at(1, 0));
    auto team = std::make_shared<TeamInfo>("Team");
    for (const char* last : {"Able", "Baker"}) {
        // Members match soldiers by position: Able goes to a at index 0 and Baker to b at index 1.
        auto member = std::make_shared<CharacterInfo>("Jo", last);
        member->health.rating = 40;
        team->addTeamMember(member);
    }
    // Dressed before the squad binds him: his health counted his vest.
    b.life.maxHealth = b.life.health = b.life.visualHealth = 255;
    // With true the squad binds the soldiers. Rating 40 gives 50 + 3 x 40 = 170 health, and this
    // replaces the 255 set above in all three health fields.
    Squad squad(refs({&a, &b}), team, true);
    EXPECT_EQ(b.orders.indexInSquad, 1);
    EXPECT_EQ(b.orders.mySquad.get(), &squad);
    EXPECT_EQ(b.life.maxHealth, 170);
    EXPECT_EQ(b.life.health, 170);
    EXPECT_EQ(b.life.visualHealth, 170) << "his bar shows the health he has, not above full";
    EXPECT_EQ(b.gameObject()->name(), "PC1 Jo Baker");
    b.record.myInfo->health.rating = 1;
    EXPECT_EQ(team->teamMembers[1]->health.rating, 40) << "the soldier holds a copy";

    // With false the soldiers are still renumbered, so a moves from index 0 to 1, but mySquad
    // keeps pointing at the first squad.
    Squad unbound(refs({&b, &a}), team, false);
    EXPECT_EQ(a.orders.indexInSquad, 1);
    EXPECT_EQ(a.orders.mySquad.get(), &squad);
}

TEST_F(SquadTest, IntelligenceLookoutPingsHiddenEnemiesWithinReachOnce) {
    AsciiGrid grid({"........"});
    // Pings are counted in currentTurnEvents, so the turn is opened before the squad ticks.
    GameRecording::BeginTurn();
    PlayerCharacter& intel = soldier(grid.at(0, 0), Spec::Intelligence, 4);
    intel.record.myInfo->special.rating = 68;  // reach 68 / 17 - 0.8 = 3.2 cells
    // At 3 cells this enemy is inside the reach of 3.2; the next one, at 4 cells, is outside it.
    EnemyCharacter& near = enemy(grid.at(3, 0));
    EnemyCharacter& far = enemy(grid.at(4, 0));
    near.look.isHidden = far.look.isHidden = true;
    Squad squad(refs({&intel}), nullptr, false);
    squad.runFrameTick();
    EXPECT_TRUE(near.look.isHidden) << "below level 5 there is no lookout";

    intel.record.myInfo->level = 5;
    squad.runFrameTick();
    // The second tick finds the near enemy already revealed and must add no further ping.
    squad.runFrameTick();
    EXPECT_FALSE(near.look.isHidden);
    EXPECT_TRUE(far.look.isHidden);
    size_t pings = 0;
    for (const auto& ev : *GameRecording::currentTurnEvents)
        if (auto* p = dynamic_cast<RecEventLookoutPing*>(ev.get())) {
            EXPECT_EQ(p->seenGuy.get(), &near);
            ++pings;
        }
    EXPECT_EQ(pings, 1u) << "a revealed enemy is not pinged again";
}

TEST_F(SquadTest, DownSoldiersTickOnlyUnderAControllerThatActsWhileDead) {
    AsciiGrid grid({"..."});
    PlayerCharacter& up = soldier(grid.at(0, 0));
    PlayerCharacter& down = soldier(grid.at(1, 0));
    PlayerCharacter& downActing = soldier(grid.at(2, 0));
    CountingAI upAI, downAI, actingAI;
    actingAI.actsWhileDead = true;
    up.orders.myAI = &upAI;
    down.orders.myAI = &downAI;
    downActing.orders.myAI = &actingAI;
    down.life.myCondition = downActing.life.myCondition = Character::condition::dbno;
    Squad squad(refs({&up, &down, &downActing}), nullptr, false);
    squad.beginRound();
    EXPECT_TRUE(upAI.takingAction);
    EXPECT_FALSE(downAI.takingAction) << "only soldiers in good condition start";
    // Set by hand, because beginRound starts only soldiers in good condition and this one is dbno.
    actingAI.takingAction = true;
    EXPECT_TRUE(squad.runFrameTick());
    EXPECT_EQ(upAI.ticks, 1);
    EXPECT_EQ(downAI.ticks, 0);
    EXPECT_EQ(actingAI.ticks, 1);

    squad.clearAIs();
    EXPECT_FALSE(up.orders.myAI);
    // The result tells whether a soldier is still acting; with the controllers cleared nobody is,
    // so it turns false.
    EXPECT_FALSE(squad.runFrameTick());
}

TEST_F(SquadTest, EndActionsSkipsSoldiersOutOfTheGame) {
    AsciiGrid grid({".."});
    PlayerCharacter& alive = soldier(grid.at(0, 0));
    PlayerCharacter& dead = soldier(grid.at(1, 0));
    // Lasts one turn, so the end of the actions removes it from the living soldier, while the dead
    // one keeps his.
    alive.addStatusEffect(std::make_shared<IntimidatedStatus>(alive, 10, 1));
    dead.addStatusEffect(std::make_shared<IntimidatedStatus>(dead, 10, 1));
    dead.life.myCondition = Character::condition::dead;
    CountingAI ai;
    alive.orders.myAI = &ai;
    ai.takingAction = true;
    Squad squad(refs({&alive, &dead}), nullptr, false);
    EXPECT_EQ(squad.ActiveCharacters(), std::vector<PlayerCharacter*>{&alive});
    EXPECT_TRUE(squad.isMemberInCell(grid.at(0, 0)));
    EXPECT_FALSE(squad.isMemberInCell(grid.at(1, 0)));
    squad.endActions();
    EXPECT_FALSE(ai.takingAction);
    EXPECT_TRUE(alive.status.statusEffects.empty());
    EXPECT_EQ(dead.status.statusEffects.size(), 1u);
}

TEST_F(SquadTest, ConsumableSlotsFillAndEmptyInSquadOrder) {
    AsciiGrid grid({"...."});
    std::vector<PlayerCharacter*> pcs;
    for (int i = 0; i < 4; ++i) {
        pcs.push_back(&soldier(grid.at(i, 0)));
        // "none" marks an empty slot, so the squad starts with 8 empty slots before the two
        // medpacks go in.
        pcs.back()->gear.myLoadout.invSlot0 = pcs.back()->gear.myLoadout.invSlot1 = "none";
    }
    pcs[1]->gear.myLoadout.invSlot1 = "medpack";
    pcs[2]->gear.myLoadout.invSlot0 = "medpack";
    Squad squad(refs({pcs[0], pcs[1], pcs[2], pcs[3]}), nullptr, false);
    EXPECT_EQ(squad.hasInventoryItem("medpack"), 2);
    squad.useInventoryItem("medpack");
    // Soldier order comes before slot order: soldier 1 gives up his second slot before soldier 2
    // gives up his first.
    EXPECT_EQ(pcs[1]->gear.myLoadout.invSlot1, "none");
    EXPECT_EQ(pcs[2]->gear.myLoadout.invSlot0, "medpack");
    squad.addInventoryItem("flashbang");
    EXPECT_EQ(pcs[0]->gear.myLoadout.invSlot0, "flashbang");
    squad.useInventoryItem("grenade");  // absent: nothing changes
    // Of 8 slots, one still holds a medpack and one the flashbang, which leaves 6.
    EXPECT_EQ(squad.hasInventoryItem("none"), 6);
}

}  // namespace
