/*
 * Checks floating markers from their spawn to their return to a pool. The tests ask the overlay
 * for a marker, change what its placement depends on (its spawn time, its active flag, the object
 * it follows), call Pass() by hand and then read back position, depth and pool flag. Control runs
 * in two stages: a marker first turns inactive, and a Pass() that finds it inactive hands it back
 * and drops it from the list. The last test leaves the overlay out and runs whole frames on a
 * floor marker from PathMarkers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PresentationFixture.h"
#include "ai/EnemyCharacter.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "grid/PathMarkers.h"
#include "grid/PathNodeGraphic.h"
#include "presentation/markers/OverlayElement.h"
#include "shell/PooledObject.h"

namespace {
// The placeholder makes a marker without a label fail the text comparison with a readable message
// instead of a null dereference.
std::string TextOf(OverlayElement* marker) {
    auto* label = marker->gameObject()->GetComponent<engine::Label>();
    return label ? label->text : "<no label>";
}
// The PooledObject is dereferenced unchecked, so pass only markers that carry one.
bool InPlay(OverlayElement* marker) {
    return marker->GetComponent<PooledObject>()->inPlay;
}
}  // namespace

TEST_F(PresentationTest, TickersShowTheirKindInColourAndRiseOverTheirLife) {
    struct Case {
        OverlayElement* marker;
        const char* text;
        float scale;
    } cases[] = {
        {overlay->SpawnHitTicker(engine::Vector3(0, 0, 10), 42), "<color='orange'>42</color>", 10},
        {overlay->SpawnCritHitTicker(engine::Vector3(0, 0, 10), 97), "<color='red'>97</color>", 12},
        {overlay->SpawnGrazeHitTicker(engine::Vector3(0, 0, 10), 5), "<color='yellow'>5</color>", 8},
        {overlay->SpawnHealTicker(engine::Vector3(0, 0, 10), 30), "<color='green'>30</color>", 8},
        {overlay->SpawnMissTicker(engine::Vector3(0, 0, 10), "MISS"), "<color='white'>MISS</color>", 8},
    };
    // All five tickers are alive together by now, since the table's initialisers spawned them.
    // None has been through a Pass() yet, so the checks below see what spawning alone set up.
    for (const Case& c : cases) {
        ASSERT_NE(c.marker, nullptr);
        EXPECT_EQ(TextOf(c.marker), c.text);
        EXPECT_FLOAT_EQ(c.marker->transform().localScale().x, c.scale);
        EXPECT_EQ(c.marker->movementType, OverlayElement::BloomOnWorld);
        // The lifetime is only known to lie between 1 and 2 seconds, which is why the steps
        // further down work from the marker's own value rather than a fixed time.
        EXPECT_GE(c.marker->lifetime, 1.0f);
        EXPECT_LE(c.marker->lifetime, 2.0f);
        EXPECT_EQ(c.marker->gameObject()->layer(), 15);
        // Placed in the frame of its spawn, at the centre of the canvas.
        EXPECT_NEAR(c.marker->transform().localPosition().x, 0, 0.01f);
        EXPECT_NEAR(c.marker->transform().localPosition().y, 0, 0.01f);
    }
    OverlayElement* hit = cases[0].marker;
    // Half its life later it has risen 20 screen pixels: 10 canvas units on a 1536-pixel screen.
    hit->spawnTime = engine::Time::realtimeSinceStartup() - hit->lifetime / 2;
    overlay->Pass();
    EXPECT_NEAR(hit->transform().localPosition().y, 10, 0.05f);
}

TEST_F(PresentationTest, AnExpiredMarkerIsPlacedOnceMoreThenGoesBackToItsPool) {
    OverlayElement* ticker = overlay->SpawnHitTicker(engine::Vector3(0, 0, 10), 10);
    ASSERT_NE(ticker, nullptr);
    // Backdating the spawn ages the marker without waiting. The extra 0.01 s puts it just past its
    // end.
    ticker->spawnTime = engine::Time::realtimeSinceStartup() - ticker->lifetime - 0.01f;
    overlay->Pass();
    EXPECT_FALSE(ticker->isActive);
    EXPECT_TRUE(InPlay(ticker)) << "the last placement comes before the hand-back";
    // A full life is a rise of 20 canvas units, twice the 10 seen at half life. Overshooting by
    // 0.01 s on the shortest life of 1 s adds at most 0.01 / 1 * 20 = 0.2, which the 0.3 tolerance
    // covers.
    EXPECT_NEAR(ticker->transform().localPosition().y, 20, 0.3f);
    overlay->Pass();
    EXPECT_FALSE(InPlay(ticker));
    EXPECT_TRUE(overlay->overlayElements.empty()) << "a marker back in its pool leaves the list";
    EXPECT_FALSE(ticker->GetComponent<engine::Label>()->enabled()) << "a resting marker draws nothing";
}

TEST_F(PresentationTest, DepthsAreReusedOnceMarkersGoBackSoTheListStaysSmall) {
    // A long mission's worth of tickers, each gone before the next volley.
    for (int volley = 0; volley < 30; ++volley) {
        std::vector<OverlayElement*> shown;
        for (int i = 0; i < 5; ++i) shown.push_back(overlay->SpawnHitTicker(engine::Vector3(0, 0, 10), i));
        // Slots step the depth down by 0.2: the first ticker lies at 9.8, the fifth at 9.0. If the
        // slots of an earlier volley stayed taken, the next one would start at 8.8 and fail here.
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_NEAR(shown[i]->zDepth, 10 - 0.2f * float(i + 1), 1e-4f) << "volley " << volley;
        // Clearing the flag by hand skips the expiry stage, so the single Pass() below is enough
        // to hand all five back.
        for (OverlayElement* m : shown) m->isActive = false;
        overlay->Pass();
    }
    EXPECT_TRUE(overlay->overlayElements.empty());
    // Hit tickers are drawn from the pool named "missTicker". Thirty volleys of five make 150
    // spawns, so a bound of 12 holds only if copies are reused.
    EXPECT_LE(pools->pooledObjects["missTicker"].size(), 12u) << "the pool never had to grow";
    // A marker still in play keeps its slot; the next one takes the first free one.
    OverlayElement* a = overlay->SpawnHitTicker(engine::Vector3(0, 0, 10), 1);
    OverlayElement* b = overlay->SpawnHitTicker(engine::Vector3(0, 0, 10), 2);
    a->isActive = false;
    overlay->Pass();
    OverlayElement* c = overlay->SpawnHitTicker(engine::Vector3(0, 0, 10), 3);
    // b keeps the second slot, 10 - 0.4 = 9.6, although the first is free again; c then fills that
    // first slot at 9.8 instead of going behind b.
    EXPECT_NEAR(b->zDepth, 9.6f, 1e-4f);
    EXPECT_NEAR(c->zDepth, 9.8f, 1e-4f);
    ASSERT_EQ(overlay->overlayElements.size(), 2u);
    // Icons placed before the count sit one step forward of a ticker of the same slot.
    OverlayElement* room = overlay->SpawnRoomIntelIcon(engine::Vector3(0, 0, 10));
    // Two markers are listed, so a ticker would now take the third slot at 9.4. The icon gets 9.6,
    // the same depth as b.
    EXPECT_NEAR(room->zDepth, 10 - 0.2f * 2, 1e-4f);
}

TEST_F(PresentationTest, AMarkerFollowsItsObjectAndScreenOffsetsScaleToTheCanvas) {
    engine::Object* grenade = engine::Object::Create("Grenade");
    grenade->transform().setPosition(engine::Vector3(0, -0.3f, 10));
    OverlayElement* timer = overlay->SpawnGrenadeTimer(2, *grenade);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(TextOf(timer), "<color=#ff6f00>2s</color>");
    overlay->Pass();
    // The grenade lies 0.3 below the point that maps to the canvas centre, yet its timer lands on
    // the centre: the marker is placed above the object's origin, not on it.
    EXPECT_NEAR(timer->transform().localPosition().x, 0, 0.01f);
    EXPECT_NEAR(timer->transform().localPosition().y, 0, 0.01f);
    const float before = timer->transform().localPosition().x;
    grenade->transform().setPosition(engine::Vector3(1, -0.3f, 10));
    overlay->Pass();
    EXPECT_GT(timer->transform().localPosition().x, before + 10) << "it moved with the grenade";

    // The finger hovers 20 screen pixels (10 canvas units) above its point, bobbing up to 30 more.
    OverlayElement* finger = overlay->SpawnTutorialArrow(engine::Vector3(0, 0, 10));
    overlay->Pass();
    EXPECT_GE(finger->transform().localPosition().y, 10 - 0.01f);
    EXPECT_LE(finger->transform().localPosition().y, 40 + 0.01f);
    EXPECT_FLOAT_EQ(finger->zDepth, 1);

    // Markers that stay in place are never moved by the manager.
    OverlayElement* pinned = overlay->SpawnTargetIcon();
    pinned->movementType = OverlayElement::StayInPlace;
    pinned->transform().setLocalPosition(engine::Vector3(123, 45, 1));
    // This point would map to the canvas centre, so a manager that placed the marker after all
    // would visibly pull it away from (123, 45).
    pinned->worldPosition = engine::Vector3(0, 0, 10);
    overlay->Pass();
    EXPECT_EQ(pinned->transform().localPosition(), engine::Vector3(123, 45, 1));
    EXPECT_FALSE(pinned->GetComponent<engine::Sprite>()->enabled()) << "planning icons start switched off";
}

TEST_F(PresentationTest, AMarkerItsOwnerSwitchesOnAgainComesBackWhileItsPoolHasNotReusedIt) {
    auto* enemy = engine::Object::Create("Enemy")->AddComponent<EnemyCharacter>();
    OverlayElement* icon = overlay->SpawnEnemyUAVRevealIcon(*enemy);
    ASSERT_NE(icon, nullptr);
    icon->isActive = false;
    overlay->Pass();
    EXPECT_FALSE(InPlay(icon));
    // Nothing else was spawned since the hand-back, so the pooled copy is still this icon and the
    // next Pass() can take it into play again.
    icon->isActive = true;
    overlay->Pass();
    EXPECT_TRUE(InPlay(icon));
    // Coming back must add one entry, not a duplicate, and the icon gets the first slot's depth
    // again.
    ASSERT_EQ(overlay->overlayElements.size(), 1u);
    EXPECT_EQ(overlay->overlayElements.front().element.get(), icon);
    EXPECT_NEAR(icon->zDepth, 9.8f, 1e-4f);
}

#include "presentation/markers/HealthBar.h"

TEST_F(PresentationTest, AHealthBarShowsTheShownHealthAndEndsForGoodAtZero) {
    auto* enemy = engine::Object::Create("Enemy")->AddComponent<EnemyCharacter>();
    enemy->transform().setPosition(engine::Vector3(0, -2, 10));
    enemy->life.maxHealth = 200;
    enemy->life.visualHealth = 150;
    HealthBar* bar = overlay->SpawnHealthBar(*enemy);
    ASSERT_NE(bar, nullptr);
    // The bar's x scale is the health in percent: 150 of 200 gives 75, and 50 of 200 gives 25
    // further down.
    EXPECT_FLOAT_EQ(bar->bar->transform().localScale().x, 75);
    EXPECT_FLOAT_EQ(bar->zDepth, 10);
    // 25 screen pixels above the point over his head: 12.5 canvas units.
    EXPECT_NEAR(bar->transform().localPosition().y, 12.5f, 0.01f);
    enemy->life.visualHealth = 50;
    overlay->Pass();
    EXPECT_FLOAT_EQ(bar->bar->transform().localScale().x, 25);
    enemy->life.visualHealth = 0;
    overlay->Pass();
    EXPECT_FALSE(bar->isActive);
    overlay->Pass();
    EXPECT_FALSE(InPlay(bar));
    enemy->life.visualHealth = 100;
    overlay->Pass();
    // Unlike the reveal icon, whose owner sets isActive again, a bar is not revived by a change in
    // the health it shows.
    EXPECT_FALSE(bar->isActive) << "it does not come back when the health rises again";
}

TEST_F(PresentationTest, ReleasingAPooledMarkerHandsItBackWhereAPlainOneIsDestroyed) {
    OverlayElement* wedge = overlay->SpawnDoorWedgeIcon(engine::Vector3(0, 0, 10), engine::Color(1, 0, 0, 1));
    ASSERT_NE(wedge, nullptr);
    EXPECT_EQ(wedge->GetComponent<engine::Sprite>()->color, engine::Color(1, 0, 0, 1));
    OverlayManager::Release(wedge);
    overlay->Pass();
    // The reference reads false once its object is destroyed, so running a frame after taking it
    // shows whether the release destroyed the marker or only pooled it.
    engine::Ref<OverlayElement> pooled(wedge);
    RunFrames(1);
    ASSERT_TRUE(pooled) << "the copy stays in its pool";
    EXPECT_FALSE(InPlay(wedge));

    engine::Ref<OverlayElement> plain(engine::Object::Create("Plain")->AddComponent<OverlayElement>());
    OverlayManager::Release(plain.get());
    RunFrames(1);
    EXPECT_FALSE(plain);
}

// The rotation marker on the floor pulses by growing, and must stay a flat tile a fraction of a cell wide
// at every point of its pulse (a uniform scale on the tile itself made a white cell-sized cube of it).
TEST_F(PresentationTest, ARotationMarkerStaysAFlatSmallTileThroughItsPulse) {
    PathNodeGraphic* marker = PathMarkers::Spawn("pathNodeRotation", {1, -0.4f, 1}, {-90, 0, 0});
    ASSERT_TRUE(marker);
    float widest = 0;
    for (int f = 0; f < 40; ++f) {
        RunFrames(1);
        for (engine::Renderer* r : marker->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
            const engine::Vector3 size = r->bounds().size();
            EXPECT_LT(size.y, 0.05f) << "frame " << f;
            // The resting width of 0.25 may grow by half, to 0.375, with 0.001 of slack for
            // rounding.
            EXPECT_LE(std::max(size.x, size.z), 0.25f * 1.5f + 1e-3f) << "frame " << f;
            widest = std::max(widest, std::max(size.x, size.z));
        }
    }
    // Without this lower bound a tile that did not pulse at all would pass the checks above.
    EXPECT_GT(widest, 0.3f) << "the tile does not grow with the pulse";
    PathMarkers::Return(marker);
}
