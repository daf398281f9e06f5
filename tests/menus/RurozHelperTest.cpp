/*
 * Checks the static helpers that search an object tree by name, collect components, measure bounds
 * and set layers. Each test builds its own small tree, and most use Child to do so; a Marker with
 * a number tells which object a search has found.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Primitives.h"
#include "menus/touch/RurozHelper.h"
#include "support/EngineFixture.h"

using engine::Object;

namespace {

class Marker : public engine::Component {
public:
    int id = 0;
};

// An id of 0 means that no Marker is added, which gives the lookups objects without the component.
Object* Child(Object* parent, const std::string& name, int id = 0) {
    Object* o = Object::Create(name, parent);
    if (id) o->AddComponent<Marker>()->id = id;
    return o;
}

class RurozHelperTest : public EngineTest {};

}  // namespace

TEST_F(RurozHelperTest, GetChildPrefersDirectChildThenEarliestSubtree) {
    Object* root = Object::Create("Root");
    Object* first = Child(root, "First");
    // The match lies three levels below First, deeper than the one under Second, so a
    // level-by-level search would return the wrong object.
    Object* deepInFirst = Child(Child(Child(first, "A"), "B"), "Target", 1);
    Object* second = Child(root, "Second");
    Child(second, "Target", 2);  // shallower, but in a later subtree
    EXPECT_EQ(RurozHelper::GetChild(root, "Target"), deepInFirst);

    // Added last, yet it wins over both earlier matches, because direct children are tried before
    // any subtree.
    Object* direct = Child(root, "Target", 3);
    EXPECT_EQ(RurozHelper::GetChild(root, "Target"), direct);
    EXPECT_EQ(RurozHelper::GetChild(root, "Root"), nullptr) << "the parent itself is no candidate";
    EXPECT_EQ(RurozHelper::GetChild(root, "Nowhere"), nullptr);
    EXPECT_EQ(RurozHelper::GetChild(nullptr, "Target"), nullptr);
}

TEST_F(RurozHelperTest, GetChildSearchesInactiveObjects) {
    Object* root = Object::Create("Root");
    Object* hidden = Child(root, "Hidden");
    hidden->SetActive(false);
    // The searched object is itself active under an inactive parent, so the search has to pass
    // through the inactive one.
    Object* inside = Child(hidden, "Inside");
    EXPECT_EQ(RurozHelper::GetChild(root, "Inside"), inside);
}

TEST_F(RurozHelperTest, ComponentLookups) {
    Object* root = Object::Create("Root");
    root->AddComponent<Marker>()->id = 1;
    Object* a = Child(root, "A", 2);
    Child(a, "Deep", 3);
    Child(root, "B", 4);
    Child(root, "Plain");

    ASSERT_NE(RurozHelper::GetComponent<Marker>(root, "Deep"), nullptr);
    EXPECT_EQ(RurozHelper::GetComponent<Marker>(root, "Deep")->id, 3);
    // Plain exists without a Marker and Missing does not exist at all; both give null, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(RurozHelper::GetComponent<Marker>(root, "Plain"), nullptr);
    EXPECT_EQ(RurozHelper::GetComponent<Marker>(root, "Missing"), nullptr);

    std::vector<int> order;
    for (Marker* m : RurozHelper::GetComponents<Marker>(root)) order.push_back(m->id);
    // The root's own component comes first, then each subtree in full before the next: Deep (3)
    // precedes B (4), although B is nearer the root.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RurozHelperTest, ChildBoundsAlwaysHoldTheOrigin) {
    Object* model = Object::Create("Model");
    Object* part = engine::Primitives::Create(engine::PrimitiveType::Cube, "Part", model);
    part->transform().setPosition({10.f, 0.f, 0.f});
    Object* hidden = engine::Primitives::Create(engine::PrimitiveType::Cube, "Hidden", model);
    hidden->transform().setPosition({-50.f, 0.f, 0.f});
    hidden->SetActive(false);

    engine::Bounds box = RurozHelper::GetChildBounds(model);
    EXPECT_FLOAT_EQ(box.min().x, 0.f) << "the box stretches to the origin, and the inactive cube is left out";
    // The cube is one unit wide and centred at 10, so it spans 9.5 to 10.5. The lower end reads 0
    // and not 9.5 because of the origin, and the hidden cube would have pulled it down to -50.5.
    EXPECT_FLOAT_EQ(box.max().x, 10.5f);
    EXPECT_FLOAT_EQ(box.min().y, -0.5f);

    Object* empty = Object::Create("Empty");
    // With nothing to measure, only the point at the origin is left, so the size is zero.
    EXPECT_EQ(RurozHelper::GetChildBounds(empty).size(), engine::Vector3::zero());
}

TEST_F(RurozHelperTest, SetChildLayersReachesEveryDescendant) {
    Object* root = Object::Create("Root");
    Object* leaf = Child(Child(root, "A"), "Leaf");
    // The object passed in changes its layer too, not just what hangs below it.
    RurozHelper::SetChildLayers(root, 9);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(leaf->layer(), 9);
}
