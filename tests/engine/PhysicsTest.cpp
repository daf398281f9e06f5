/*
 * Checks ray, sphere and line queries against box colliders in a scene. Box puts each collider on
 * an object of its own, then a test casts through the scene and compares the hit's distance,
 * point, normal and object with values worked out by hand. The queries are not handed any
 * colliders, so each box made earlier in the same test still takes part, which is why tests with
 * several setups move them apart along x.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using engine::BoxCollider;
using engine::Object;
using engine::Physics;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Vector3;

namespace {

// Compares each component on its own, so a failure shows which axis is off. `what` names the table
// row, since the rows share the same source lines.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class PhysicsTest : public EngineTest {
protected:
    // A collider on an object of its own at `position`.
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(),
                            int layer = 0, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        o->transform().setPosition(position);
        o->setLayer(layer);
        BoxCollider* box = o->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // Turns a miss into the name "none", so that tables can list hits and misses in one column.
    // The ray's length is fixed at 100.
    static std::string HitName(Vector3 origin, Vector3 direction, int32_t mask,
                               QueryTriggers triggers = QueryTriggers::Hit) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, direction, 100, mask, hit, triggers)) return "none";
        return hit.gameObject()->name();
    }
};

// A 2 x 2 x 2 box centred at (0, 0, 5): its faces lie at x, y = +-1 and z = 4, 6.
TEST_F(PhysicsTest, RayAgainstABox) {
    Box("box", {0, 0, 5}, {2, 2, 2});
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
        bool hits;
        float distance;
        Vector3 normal;
    };
    // The slanted row, traced: x must go from -3 to -1, which is half of the direction (4, 0, 1),
    // so the distance is 0.5 * sqrt(17) = 2.0615528. There z is 5.5, still within the face. A ray
    // that starts inside the box reports no hit, not even on its way out.
    const Case cases[] = {
        {"front face", {0, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
        {"direction of any length", {0.5f, -0.5f, 0}, {0, 0, 3}, 100, true, 4, {0, 0, -1}},
        {"back face from behind", {0, 0, 10}, {0, 0, -1}, 100, true, 4, {0, 0, 1}},
        {"side face, slanted", {-3, 0, 5}, {4, 0, 1}, 100, true, 2.0615528f, {-1, 0, 0}},
        {"exactly at the limit", {0, 0, 0}, {0, 0, 1}, 4, true, 4, {0, 0, -1}},
        {"along a face's plane touches it", {1, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
        {"beyond the limit", {0, 0, 0}, {0, 0, 1}, 3.99f, false, 0, {}},
        {"from inside", {0, 0, 5}, {0, 0, 1}, 100, false, 0, {}},
        {"parallel beside it", {1.01f, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
        {"parallel past a face", {0, 1.5f, 5}, {1, 0, 0}, 100, false, 0, {}},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, 100, false, 0, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, false, 0, {}},
        {"unlimited", {0, 0, -1e6f}, {0, 0, 1}, Physics::kUnlimited, true, 1e6f + 4, {0, 0, -1}},
        {"a limit that is not a number", {0, 0, 0}, {0, 0, 1}, std::nanf(""), false, 0, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // Mask -1 has all 32 bits set and so admits each layer. The assertion ends the test on a
        // wrong result, because the checks below need a filled hit.
        ASSERT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, -1, hit), c.hits) << c.what;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f) << c.what;
        ExpectNear(hit.normal, c.normal, c.what);
        // Distance is measured in world units, not in multiples of the direction, so the direction
        // is normalized before it is scaled.
        ExpectNear(hit.point, c.origin + c.direction.normalized() * c.distance, c.what);
        EXPECT_EQ(hit.gameObject()->name(), "box");
    }
}

TEST_F(PhysicsTest, BoxesFollowTheirObjectsTransform) {
    // Turned a quarter about y, a long box lies across the ray.
    BoxCollider* turned = Box("turned", {0, 0, 10}, {4, 2, 2});
    // The side of length 4 now runs along z, so the near face is at 10 - 2 = 8; without the turn
    // it would be at 9.
    turned->transform().setEulerAngles({0, 90, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, -1, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-5f);
    ExpectNear(hit.normal, {0, 0, -1}, "turned");

    // Scale and centre are in the object's units: a centre of (0, 0, 1) at scale 3 lies 3 units on.
    BoxCollider* scaled = Box("scaled", {5, 0, 10}, {2, 2, 2});
    scaled->transform().setLocalScale({1, 1, 3});
    scaled->center = {0, 0, 1};
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, 100, -1, hit));
    EXPECT_NEAR(hit.distance, 10, 1e-5f);  // faces at z = 13 +- 3

    // A child of a moved and scaled parent.
    Object* parent = Object::Create("parent");
    parent->transform().setPosition({-5, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});
    // The local z of 2 doubles to 4 under the parent's scale, and the unit box becomes 2 units
    // deep, so its near face is at 4 - 1 = 3.
    Box("child", {}, Vector3::one(), 0, parent)->transform().setLocalPosition({0, 0, 2});
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {0, 0, 1}, 100, -1, hit));
    EXPECT_NEAR(hit.distance, 3, 1e-5f);
    EXPECT_EQ(hit.gameObject()->name(), "child");

    // A tilted plate of no thickness: the hit lies in its plane and the normal is its turned up axis.
    BoxCollider* plate = Box("plate", {20, 0, 0}, {10, 0, 10});
    plate->transform().setEulerAngles({30, 20, 0});
    // Both faces of the plate coincide, so the normal has to be the one facing the ray, which
    // comes from above. The start is off centre in z, so the tilt affects the distance.
    ASSERT_TRUE(Physics::Raycast({20, 10, 1}, {0, -1, 0}, 100, -1, hit));
    EXPECT_NEAR(plate->transform().InverseTransformPoint(hit.point).y, 0, 1e-4f);
    ExpectNear(hit.normal, plate->transform().up(), "plate");
    // The ray falls straight down from y = 10, so x and z keep their values and y drops by the
    // distance.
    ExpectNear(hit.point, {20, 10 - hit.distance, 1}, "plate");
}

TEST_F(PhysicsTest, LayerMasksChooseWhatTheRaySees) {
    // Along +z: layer 12 nearest, then 10, then 8.
    Box("layer12", {0, 0, 2}, Vector3::one(), 12);
    Box("layer10", {0, 0, 4}, Vector3::one(), 10);
    Box("layer8", {0, 0, 6}, Vector3::one(), 8);
    // Bit n of the mask stands for layer n. 1280 is 1024 + 256, layers 10 and 8, and layer 10 is
    // nearer. 2304 is 2048 + 256, layers 11 and 8, and nothing is on layer 11. -257 has all bits
    // but bit 8, so the nearest box wins.
    struct Case {
        int32_t mask;
        const char* hit;
    } const cases[] = {
        {256, "layer8"}, {1280, "layer10"}, {2304, "layer8"}, {4096, "layer12"}, {0x1100, "layer12"},
        {65536, "none"}, {0, "none"},       {-1, "layer12"},  {-257, "layer12"}, {1024 | 256, "layer10"},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, c.mask), c.hit) << "mask " << c.mask;
    // A 32-bit mask has no bit for layers outside 0 to 31, and shifting by such a count is
    // undefined in C++, so even the full mask must not admit them.
    EXPECT_FALSE(Physics::InMask(32, -1));
    EXPECT_FALSE(Physics::InMask(-1, -1));
}

TEST_F(PhysicsTest, DisabledInactiveAndIgnoredTriggerCollidersAreSkipped) {
    // The boxes stand in the order of their distance, so a collider that was wrongly kept would
    // hide the ones behind it and show up by name.
    BoxCollider* disabled = Box("disabled", {0, 0, 2});
    BoxCollider* inactive = Box("inactive", {0, 0, 4});
    Object* hidden = Object::Create("hidden parent");
    Box("under inactive parent", {0, 0, 6}, Vector3::one(), 0, hidden);
    BoxCollider* trigger = Box("trigger", {0, 0, 8});
    Box("solid", {0, 0, 10});

    // These changes come after the colliders were added, so the queries must go by the current
    // state. The box under `hidden` is itself active and is skipped only because of its parent.
    disabled->setEnabled(false);
    inactive->gameObject()->SetActive(false);
    hidden->SetActive(false);
    trigger->isTrigger = true;
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, -1), "trigger") << "triggers are hit unless ignored";
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, -1, QueryTriggers::Ignore), "solid");

    disabled->setEnabled(true);
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, -1), "disabled");
}

TEST_F(PhysicsTest, RaycastAllListsEveryHitNearestFirst) {
    // Made out of order, so that the sorted result cannot come from the order of creation. The box
    // on layer 9 lies between two expected hits and must be left out by mask 256.
    for (float z : {9.0f, 3.0f, 12.0f, 6.0f})
        Box("at " + std::to_string(int(z)), {0, 0, z}, Vector3::one(), 8);
    Box("other layer", {0, 0, 4.5f}, Vector3::one(), 9);
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10, 256);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.gameObject()->name());
    // The near faces are half a unit before the centres: 8.5 for "at 9", within the length of 10,
    // and 11.5 for "at 12".
    EXPECT_EQ(names, (std::vector<std::string>{"at 3", "at 6", "at 9"})) << "at 12 starts beyond 10";
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-5f);
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, -1}, 10, 256).empty());
}

TEST_F(PhysicsTest, SphereCastMeetsFacesEdgesAndCorners) {
    Box("box", {0, 0, 5}, {2, 2, 2});  // faces at x, y = +-1 and z = 4, 6
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float radius;
        float distance;  // negative: no hit
        Vector3 point, normal;
    };
    // Of the squared radius 0.25, the offsets in x and y use 0.09 each and leave 0.07 for z. The
    // sphere's centre therefore stops about 0.2646 before z = 4, after about 3.7354.
    const float corner = 4 - std::sqrt(0.07f);  // the sphere reaches (1, 1, 4) with 0.3 to spare in x and y
    // The distance is how far the sphere's centre travels, the point lies on the box and the
    // normal runs from that point to the centre. For the edge from the side, the gap of 0.3 in y
    // leaves sqrt(0.25 - 0.09) = 0.4 in x, so the centre stops at x = -1.4 after 3.6 units. A
    // sphere that already overlaps the box, here reaching z = 4.1, gives no hit.
    const Case cases[] = {
        {"face", {0, 0, 0}, {0, 0, 1}, 0.5f, 3.5f, {0, 0, 4}, {0, 0, -1}},
        {"grazing an edge", {1.5f, 0, 0}, {0, 0, 1}, 0.5f, 4, {1, 0, 4}, {1, 0, 0}},
        {"just missing an edge", {1.51f, 0, 0}, {0, 0, 1}, 0.5f, -1, {}, {}},
        {"a corner",
         {1.3f, 1.3f, 0},
         {0, 0, 1},
         0.5f,
         corner,
         {1, 1, 4},
         Vector3{0.3f, 0.3f, corner - 4} / 0.5f},
        {"an edge from the side", {-5, 1.3f, 5}, {1, 0, 0}, 0.5f, 3.6f, {-1, 1, 5}, {-0.8f, 0.6f, 0}},
        {"no radius is a ray", {0, 0, 0}, {0, 0, 1}, 0, 4, {0, 0, 4}, {0, 0, -1}},
        {"overlapping at the start", {0, 0, 3.6f}, {0, 0, 1}, 0.5f, -1, {}, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool hits = Physics::SphereCast(c.origin, c.radius, c.direction, 100, -1, hit);
        ASSERT_EQ(hits, c.distance >= 0) << c.what;
        if (!hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f) << c.what;
        ExpectNear(hit.point, c.point, c.what);
        ExpectNear(hit.normal, c.normal, c.what);
    }
    RaycastHit hit;
    // The sphere touches the face only after 3.5 units.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 3.4f, -1, hit)) << "beyond the length";
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100, 256, hit)) << "layer 0 is not in 256";
}

TEST_F(PhysicsTest, LinecastStopsAtTheSegmentsEnd) {
    Box("box", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    // The arguments are two end points, not a direction and a length, so swapping them reverses
    // the cast and finds the face at z = 6.
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, -1, hit));
    ExpectNear(hit.point, {0, 0, 4}, "forwards");
    ASSERT_TRUE(Physics::Linecast({0, 0, 10}, {0, 0, 0}, -1, hit));
    ExpectNear(hit.point, {0, 0, 6}, "backwards");
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.9f}, -1, hit)) << "short of the box";
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}, -1, hit)) << "an empty segment";
}

TEST_F(PhysicsTest, CollidersComeFromDocumentsAndClones) {
    BoxCollider::Register();
    auto made = engine::ComponentRegistry::Create(
        "BoxCollider",
        nlohmann::json{{"center", {1, 2, 3}}, {"size", {4, 0, 6}}, {"isTrigger", true}, {"enabled", false}});
    ASSERT_TRUE(made);
    auto* box = dynamic_cast<BoxCollider*>(made.get());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->center, (Vector3{1, 2, 3}));
    EXPECT_EQ(box->size, (Vector3{4, 0, 6}));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FALSE(box->enabled());

    Object* original = Object::Create("original");
    original->setLayer(8);
    // The component is moved into the object, which leaves `made` empty. It was made disabled, so
    // it is enabled before the clone is taken; otherwise the copy would not be hit.
    original->AddComponent(std::move(made))->setEnabled(true);
    Object* copy = Object::Instantiate(*original);
    copy->transform().setPosition({0, 0, 20});
    RaycastHit hit;
    // Mask 256 admits only layer 8, so the hit also shows that the clone took over the layer. The
    // original spans z = 0 to 6 on the same line, behind the copy as seen from z = 30. The box has
    // no height, and the ray runs exactly in its plane y = 2.
    ASSERT_TRUE(Physics::Raycast({1, 2, 30}, {0, 0, -1}, 100, 256, hit));
    EXPECT_EQ(hit.gameObject(), copy);
    EXPECT_NEAR(hit.distance, 4, 1e-5f);  // the copy's box spans z = 20 + 3 +- 3
}

}  // namespace
