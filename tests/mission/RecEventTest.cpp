/*
 * Records playback events for one soldier and one enemy on a row of six cells, executes them and
 * checks what is shown against what was simulated. record() adds an event to the current turn
 * through GameRecording, and playBack() executes that turn's events in order; effects land in
 * PlaybackShow and in the characters' visual fields. Events that last, such as a drink or a throw,
 * are driven directly with start() and tick(). The turn and the shown effects are static state, so
 * a test with several rounds begins a new turn, and clears the effects where it counts them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "combat/CombatantFixture.h"
#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Grenade.h"
#include "combat/equipment/Gun.h"
#include "engine/render/MeshRenderer.h"
#include "mission/Bomb.h"
#include "mission/GameRecording.h"
#include "mission/PlaybackShow.h"
#include "mission/RecEventAnimStateChange.h"
#include "mission/RecEventBecomeConfused.h"
#include "mission/RecEventBombTimeChange.h"
#include "mission/RecEventChugDrink.h"
#include "mission/RecEventGrenadeDamage.h"
#include "mission/RecEventHideCharacter.h"
#include "mission/RecEventMedpackUsed.h"
#include "mission/RecEventMoraleBoostEnd.h"
#include "mission/RecEventMoraleBoostStart.h"
#include "mission/RecEventRevealBomb.h"
#include "mission/RecEventRevive.h"
#include "mission/RecEventThrowGrenade.h"
#include "mission/RecEventToggleGhost.h"
#include "support/AsciiGrid.h"

namespace {

using Cue = PlaybackShow::Cue;

class RecEventTest : public CombatantTest {
protected:
    // Both characters start at 60 of 100, which leaves room to show a heal, a clamp at the maximum
    // and damage. Simulated and shown health begin equal, so a later difference comes from
    // playback.
    void SetUp() override {
        CombatantTest::SetUp();
        grid = std::make_unique<AsciiGrid>(std::vector<std::string>{"......"});
        a = &soldier(grid->at(0, 0));
        e = &enemy(grid->at(4, 0));
        for (Character* c : {static_cast<Character*>(a), static_cast<Character*>(e)}) {
            c->life.maxHealth = 100;
            c->life.health = 60;
            c->life.visualHealth = 60;
        }
    }

    // Records the event as the simulation does, then plays the turn's events back in order.
    template <class E, class... Args>
    E& record(Args&&... args) {
        // An event added outside a turn is dropped, so a turn is opened if none is running. The
        // cast is valid because the event just added is the last in the list. The returned
        // reference is to the recorded event itself, which lets a test see later changes to it.
        if (!GameRecording::currentTurnEvents) GameRecording::BeginTurn();
        GameRecording::AddEvent(std::make_unique<E>(std::forward<Args>(args)...));
        return static_cast<E&>(*GameRecording::currentTurnEvents->back());
    }
    // Executes the whole turn at once with no frames in between, so the tests see the result of
    // all its events together.
    static void playBack() {
        battle().state = GameManager::GameState::TurnPlayback;
        for (auto& event : *GameRecording::currentTurnEvents) event->execute();
    }
    // An empty name counts every effect of the cue; otherwise the name must match as well.
    static int count(Cue cue, const std::string& name = "") {
        int n = 0;
        for (const PlaybackShow::Effect& fx : PlaybackShow::effects)
            if (fx.cue == cue && (name.empty() || fx.name == name)) ++n;
        return n;
    }
    static GameManager& battle() { return *GameManager::m; }

    std::unique_ptr<AsciiGrid> grid;
    PlayerCharacter* a = nullptr;
    EnemyCharacter* e = nullptr;
};

// Uses GameRecording directly at first, since record() would open a turn. Outside a turn, AddEvent
// adds nothing, AddTimerEvent returns null and no event list comes into being.
TEST_F(RecEventTest, EventsAreDroppedOutsideARecordedTurnAndStampedWithTheirTickInOne) {
    GameRecording::AddEvent(std::make_unique<RecEventMedpackUsed>(*a, 5));
    EXPECT_EQ(GameRecording::AddTimerEvent(std::make_unique<RecEventThrowGrenade>()), nullptr);
    EXPECT_FALSE(GameRecording::currentTurnEvents);

    GameRecording::BeginTurn();
    GameRecording::currentFrame = 17;
    RecEventMedpackUsed& heal = record<RecEventMedpackUsed>(*a, 5);
    EXPECT_EQ(heal.startFrame, 17);
    EXPECT_EQ(GameRecording::currentTurnEvents->size(), 1u);
    // Recording alone leaves the shown health as it was; the heal appears when the event is
    // executed.
    EXPECT_EQ(a->life.visualHealth, 60);
}

// Each kind changes only what it shows: the simulated health, condition and flags stay as recorded.
TEST_F(RecEventTest, HealthShownByHealsRevivalsAndDamageLeavesSimulatedHealthAlone) {
    // The recording is kept as a function so that it runs inside the loop, after BeginTurn;
    // recorded earlier, the event would belong to another turn.
    struct Case {
        const char* what;
        std::function<void()> rec;
        int shownAfter;
    };
    // All cases start from a shown 60: the medpack's 70 would give 130 and is cut to 100, while
    // the revival keeps 130. Damage of 25 and 15 gives 35 and 45.
    const Case cases[] = {
        {"a medpack stops at the maximum", [&] { record<RecEventMedpackUsed>(*a, 70); }, 100},
        {"a revival is not clamped", [&] { record<RecEventRevive>(*a, 70); }, 130},
        {"a grenade lowers the shown health", [&] { record<RecEventGrenadeDamage>(*a, 25, true); }, 35},
        {"a gunshot lowers it", [&] { record<RecEventGunshot>(*e, *a, 15, "graze"); }, 45},
        {"a pellet lowers it", [&] { record<RecEventTakeDamage>(*e, *a, 15, ""); }, 45},
        {"a miss shows no damage", [&] { record<RecEventGunshot>(*e, *a, 0, ""); }, 60},
    };
    for (const Case& c : cases) {
        // The shown health carries over from one case to the next, so it is put back before each.
        a->life.visualHealth = 60;
        GameRecording::BeginTurn();
        PlaybackShow::clear();
        c.rec();
        playBack();
        EXPECT_EQ(a->life.visualHealth, c.shownAfter) << c.what;
        EXPECT_EQ(a->life.health, 60) << c.what;
        EXPECT_EQ(a->life.myCondition, Character::condition::good) << c.what;
    }
}

// With showTickers off, the gunshot's "crit" is missing, while the pellet's "graze", the grenade's
// "hit" and the "heal" still appear.
TEST_F(RecEventTest, TickersFollowTheSettingOnlyForGunshots) {
    RecEventGunshot::showTickers = false;
    record<RecEventGunshot>(*e, *a, 15, "crit");
    record<RecEventTakeDamage>(*e, *a, 10, "graze");
    record<RecEventGrenadeDamage>(*a, 5, false);
    record<RecEventMedpackUsed>(*a, 5);
    playBack();
    EXPECT_EQ(count(Cue::Ticker, "crit"), 0);
    EXPECT_EQ(count(Cue::Ticker, "graze"), 1);
    EXPECT_EQ(count(Cue::Ticker, "hit"), 1);
    EXPECT_EQ(count(Cue::Ticker, "heal"), 1);
    // Damage tickers may start anywhere from 2 to 2.5 above the soldier's position, so a band is
    // checked instead of one height. The heal's ticker is left out of this check.
    const float feet = a->transform().position().y;
    for (const PlaybackShow::Effect& fx : PlaybackShow::effects)
        if (fx.cue == Cue::Ticker && fx.name != "heal") {
            EXPECT_GE(fx.position.y - feet, 2.0f);
            EXPECT_LE(fx.position.y - feet, 2.5f);
        }
}

// The number of rifle flashes depends on the playback time: 3 at 4.7 s, 2 at 4.8 s and 1 at 4.9 s,
// with a single tracer each time.
TEST_F(RecEventTest, ASoldiersRifleFlashesExtraWhileTheTurnLeavesTimeAndAShotgunMissShowsNoImpact) {
    Gun* rifle = make<Gun>("Rifle");
    a->gear.myGun = rifle;
    for (auto [t, flashes] : {std::pair{4.7f, 3}, {4.8f, 2}, {4.9f, 1}}) {
        // A new turn and cleared effects keep the previous shot's event and flashes out of this
        // pass's count.
        GameRecording::BeginTurn();
        PlaybackShow::clear();
        PlaybackShow::playbackSeconds = t;
        record<RecEventGunshot>(*a, *e, 10, "");
        playBack();
        EXPECT_EQ(count(Cue::MuzzleFlash), flashes) << "at " << t << " s";
        EXPECT_EQ(count(Cue::Tracer), 1);
    }
    // The same gun now acts as a shotgun, and damage 0 makes the shot a miss. It still flashes
    // once and sets playShotgun, but draws neither ray nor tracer.
    rifle->myType = GunTypes::shotgun;
    GameRecording::BeginTurn();
    PlaybackShow::clear();
    record<RecEventGunshot>(*a, *e, 0, "");
    playBack();
    EXPECT_EQ(count(Cue::MuzzleFlash), 1);
    EXPECT_EQ(count(Cue::ShotRay), 0);
    EXPECT_EQ(count(Cue::Tracer), 0);
    EXPECT_TRUE(a->body.playShotgun);
}

// Pose 5 gives way to the recorded 0, while pose 3 has to play out. For the enemy the whole event
// is skipped: its crouch stays 0 although 2 was recorded.
TEST_F(RecEventTest, AnOverridePoseThatMustPlayOutIsNotCutShort) {
    record<RecEventAnimStateChange>(0, -1, *a);
    PlaybackShow::lookOf(*a).overrideMode = 5;
    PlaybackShow::lookOf(*e).overrideMode = 3;
    record<RecEventAnimStateChange>(0, 2, *e);
    playBack();
    EXPECT_EQ(PlaybackShow::findLook(*a)->overrideMode, 0);
    EXPECT_EQ(PlaybackShow::findLook(*a)->crouchMode, 0) << "-1 leaves the crouch alone";
    EXPECT_EQ(PlaybackShow::findLook(*e)->overrideMode, 3);
    EXPECT_EQ(PlaybackShow::findLook(*e)->crouchMode, 0);
}

// The log event is queued when the stun is recorded, before any playback. Playing it back adds
// none, and neither does recording the end of the stun, so the count stays at 2 for two stunned
// enemies.
TEST_F(RecEventTest, EachStunCountsOnceAndItsEndNothing) {
    EnemyCharacter& other = enemy(grid->at(5, 0));
    record<RecEventBecomeConfused>(*e, true);
    record<RecEventBecomeConfused>(other, true);
    EXPECT_EQ(GameManager::logEvents.size(), 2u);
    EXPECT_EQ(GameManager::logEvents[0].tag, "{hublane:event.stun:an enemy is stunned}");
    playBack();
    EXPECT_TRUE(e->body.isFlashed);
    EXPECT_TRUE(PlaybackShow::findLook(other)->confused);

    GameRecording::BeginTurn();
    record<RecEventBecomeConfused>(*e, false);
    playBack();
    EXPECT_EQ(GameManager::logEvents.size(), 2u);
    EXPECT_FALSE(e->body.isFlashed);
    EXPECT_FALSE(PlaybackShow::findLook(*e)->confused);
}

TEST_F(RecEventTest, CharacterLooksGhostHidingAndStatusIcons) {
    // The renderer is added before setMyRenderers is called, so that the soldier's list includes
    // it and the ghost materials reach it.
    auto* body = engine::Object::Create("Body", a->gameObject())->AddComponent<engine::MeshRenderer>();
    a->setMyRenderers();
    record<RecEventToggleGhost>(*a, true);
    record<RecEventMoraleBoostStart>(2);
    record<RecEventMoraleBoostStart>(7);  // no such soldier: ignored
    record<RecEventDbno>(*e);
    record<RecEventHideCharacter>(*a);
    playBack();
    ASSERT_TRUE(battle().ghostMats[0]);
    // The ghost look replaces the renderer's materials with the battle's two ghost materials, in
    // that order.
    EXPECT_EQ(body->sharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{battle().ghostMats[0], battle().ghostMats[1]}));
    EXPECT_FALSE(a->body.isGhost) << "the simulation's ghost flag is its own";
    EXPECT_TRUE(PlaybackShow::statusIcons[2]);
    EXPECT_TRUE(PlaybackShow::findLook(*e)->down);
    // Being down is part of the shown look here; the simulated enemy is not down.
    EXPECT_FALSE(e->isDbno());
    EXPECT_TRUE(a->look.isHidden);
    EXPECT_TRUE(PlaybackShow::findLook(*a)->extracted);

    // The second turn undoes the first through opposite events: the boost's end clears icon 2, and
    // a revival takes the down look off the enemy.
    GameRecording::BeginTurn();
    record<RecEventMoraleBoostEnd>(2);
    record<RecEventRevive>(*e, 10);
    playBack();
    EXPECT_FALSE(PlaybackShow::statusIcons[2]);
    EXPECT_FALSE(PlaybackShow::findLook(*e)->down);
}

// The death is recorded first and the kill cam after it, from the same DeathAction. Recording the
// kill cam reaches back to the recorded death and marks it delayed, which is visible through
// `died` before anything is played.
TEST_F(RecEventTest, TheKillCamDelaysTheDeathItReplays) {
    DeathAction death(Character::damageType::bullet, a, *e, {0, 0, 0}, 1);
    RecEventDeath& died = record<RecEventDeath>(*e, death);
    record<RecEventKillcam>(death);
    EXPECT_TRUE(died.deathAction.delayed);
    playBack();
    ASSERT_TRUE(PlaybackShow::killcam);
    // The camera centres on the victim's cell, (4, 0), not on the shooter's.
    EXPECT_EQ(PlaybackShow::killcam->centreCell, &grid->at(4, 0));
    EXPECT_TRUE(PlaybackShow::findLook(*e)->dead);
    EXPECT_TRUE(PlaybackShow::findLook(*e)->death->delayed);
    EXPECT_TRUE(e->isAlive()) << "the simulated condition is untouched";
}

// Each time event keeps the value the bomb had when it was recorded, so playback shows 4.5 and
// then 4.0 although the bomb itself stands at 3.5 by then.
TEST_F(RecEventTest, BombTimerAndRevealShowWhatWasRecorded) {
    Bomb* bomb = make<Bomb>("Bomb");
    bomb->timeLeftToDefuse = 4.5f;
    record<RecEventBombTimeChange>(*bomb);
    bomb->timeLeftToDefuse = 4.0f;
    record<RecEventBombTimeChange>(*bomb);
    bomb->timeLeftToDefuse = 3.5f;
    record<RecEventRevealBomb>(*bomb);
    auto& events = *GameRecording::currentTurnEvents;
    // Executed one at a time, because after a full playback the second event would already have
    // overwritten the 4.5. The reveal leaves the shown time at 4.0.
    events[0]->execute();
    EXPECT_FLOAT_EQ(bomb->visualTimeLeftToDefuse, 4.5f);
    events[1]->execute();
    events[2]->execute();
    EXPECT_FLOAT_EQ(bomb->visualTimeLeftToDefuse, 4.0f);
    EXPECT_FLOAT_EQ(bomb->timeLeftToDefuse, 3.5f);
    ASSERT_EQ(PlaybackShow::shownBombs.size(), 1u);
}

// The second pass changes the pose to 5 in the middle of the drink. At its end the event sets the
// pose back to 0 if it is still its own 11; otherwise it leaves the newer one.
TEST_F(RecEventTest, TheDrinkShowsForItsLengthAndRestoresOnlyItsOwnPose) {
    EquipmentPiece* can = make<EquipmentPiece>("EnergyDrink");
    can->gameObject()->SetActive(false);
    for (bool overriddenMeanwhile : {false, true}) {
        RecEventChugDrink drink(*a, *can);
        drink.start();
        EXPECT_TRUE(can->gameObject()->activeSelf());
        EXPECT_EQ(PlaybackShow::findLook(*a)->overrideMode, 11);
        if (overriddenMeanwhile) PlaybackShow::lookOf(*a).overrideMode = 5;
        int frames = 0;
        // The limit of 1000 frames stops the loop if the drink never ends. The expected length is
        // 3.65 * 60 = 219 frames, with 2 either way for rounding.
        while (!drink.hasEnded && frames < 1000) {
            RunFrames(1);
            drink.tick();
            ++frames;
        }
        EXPECT_NEAR(frames, 3.65f * 60, 2) << "frames of 1/60 s";
        EXPECT_FALSE(can->gameObject()->activeSelf());
        EXPECT_EQ(PlaybackShow::findLook(*a)->overrideMode, overriddenMeanwhile ? 5 : 0);
        drink.start();
        EXPECT_FALSE(drink.hasEnded) << "a replay starts it anew";
        drink.tick();
    }
}

// Sets the playback clock by hand before each tick: wind-up at 0.5 s, grenade visible at 1 s, at
// its target by 2 s, explosion at the 2.5 s fuse. With canActuallyThrowGrenade false, the event
// ends at the first of these ticks and the grenade stays hidden.
TEST_F(RecEventTest, AThrowFliesToItsCellAndExplodesAtItsFuseUnlessTheThrowerFellFirst) {
    Grenade* grenade = make<Grenade>("Frag");
    grenade->gameObject()->SetActive(false);
    for (bool thrown : {true, false}) {
        PlaybackShow::clear();
        RecEventThrowGrenade throwing;
        throwing.thrower = a;
        throwing.thrownGrenade = grenade;
        throwing.targetCell = &grid->at(3, 0);
        throwing.timeToExplode = 2.5f;
        throwing.canActuallyThrowGrenade = thrown;
        throwing.start();
        // The throw's voice line plays at the start in both cases, before it matters whether the
        // grenade leaves the hand.
        EXPECT_EQ(count(Cue::Voice), 1);
        RunFrames(1);
        PlaybackShow::playbackSeconds = 0.5f;
        throwing.tick();
        EXPECT_EQ(PlaybackShow::findLook(*a)->overrideMode, 6) << "the wind-up starts either way";
        if (!thrown) {
            EXPECT_TRUE(throwing.hasEnded);
            EXPECT_FALSE(grenade->gameObject()->activeSelf());
            continue;
        }
        PlaybackShow::playbackSeconds = 1.0f;
        throwing.tick();
        EXPECT_TRUE(grenade->gameObject()->activeSelf());
        PlaybackShow::playbackSeconds = 2.0f;
        throwing.tick();
        engine::Vector3 target = grid->at(3, 0).position();
        EXPECT_NEAR(grenade->transform().position().x, target.x, 1e-4);
        // Arriving does not end the event: the grenade stays at its target until the fuse runs out
        // half a second later.
        EXPECT_FALSE(throwing.hasEnded);
        PlaybackShow::playbackSeconds = 2.5f;
        throwing.tick();
        EXPECT_TRUE(throwing.hasEnded);
        EXPECT_EQ(count(Cue::Particle, "frag"), 1);
        EXPECT_EQ(count(Cue::Sound, "FragExplosion"), 1);
    }
}

TEST_F(RecEventTest, AReplayRemovesOnlyTheLastingEffects) {
    record<RecEventGunshot>(*e, *a, 10, "");
    record<RecEventMedpackUsed>(*a, 5);
    playBack();
    // Makes sure the hit's particle exists first; otherwise the zero after clearForReplay would
    // prove nothing.
    ASSERT_EQ(count(Cue::Particle, "person"), 1);
    PlaybackShow::clearForReplay();
    EXPECT_EQ(count(Cue::Particle, "person"), 0);
    EXPECT_EQ(count(Cue::Particle, "guyHealed"), 1) << "the heal's sparkle is not registered for removal";
}

}  // namespace
