/*
 * Checks the layout checker by building small layouts and counting what it reports about them.
 * Each row of the table holds a builder, the finding to look for and how many times it must turn
 * up. For each row the root is emptied, the builder fills it through the fixture's helpers, one
 * frame runs, and the breaches that begin with the finding are counted. Rows that must be reported
 * stand beside close variants that must not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiLayoutCheck.h"

namespace {

class UiLayoutCheckTest : public UiTest {
public:
    // Public because the builders hold a UiLayoutCheckTest&. C++ refuses them the protected `root`
    // through that type, even inside a test derived from the fixture. AddSprite is re-exported
    // below for the same reason.
    engine::Object* Root() const { return root; }
    using UiTest::AddSprite;
    engine::Label* AddLabel(const std::string& name, const std::string& text, float x, float y, int size,
                            engine::Object* parent = nullptr, int depth = 5) {
        engine::Object* o = engine::Object::Create(name, parent ? parent : root);
        o->transform().setLocalPosition({x, y, 0});
        auto* l = o->AddComponent<engine::Label>();
        l->text = text;
        l->fontSize = size;
        l->alignment = engine::UiTextAlignment::Center;
        l->depth = depth;
        return l;
    }
    // A button: a white plate with the toolkit's button on it.
    engine::Object* AddButton(const std::string& name, float x, float y, float width, float height) {
        // Depth 1 keeps the plate below the captions, whose default depth is 5.
        engine::Sprite* plate = AddSprite(name, x, y, width, height, 1);
        plate->gameObject()->AddComponent<engine::Button>();
        return plate->gameObject();
    }

protected:
    // The breaches of the frame, those that begin with `what` among them.
    static int Count(const std::string& what) {
        // The frame has to run after the layout is built and before Breaches() is read.
        RunFrames(1);
        int n = 0;
        // rfind with position 0 can match only at the start, so this is a prefix test that adds 1
        // or 0. Breaches of other kinds are ignored and do not fail a case.
        for (const std::string& b : engine::UiLayoutCheck::Breaches()) n += b.rfind(what, 0) == 0;
        return n;
    }
};

// What the check learnt, each with the layout it must name and its near neighbour it must leave alone.
TEST_F(UiLayoutCheckTest, NamesCutCaptionsTextsAtTheEdgeCoveredHeadersAndPlatesDressedOnlyBesideThem) {
    struct Case {
        const char* layout;
        const char* finding;
        std::function<void(UiLayoutCheckTest&)> build;
        int expected;
    };
    const Case cases[] = {
        {"a caption wider than its button", "text cut by its button",
         [](UiLayoutCheckTest& t) {
             // The caption is a child of the plate, centred on it: twelve characters at size 20 do
             // not fit a width of 80, while "GO" in the next case does.
             t.AddLabel("Caption", "THROW AND GO", 0, 0, 20, t.AddButton("B", 0, 0, 80, 80));
         },
         1},
        {"a caption on its button", "text cut by its button",
         [](UiLayoutCheckTest& t) { t.AddLabel("Caption", "GO", 0, 0, 20, t.AddButton("B", 0, 0, 80, 80)); },
         0},
        {"a name beside a small dot", "text cut by its button",
         [](UiLayoutCheckTest& t) {
             // Also a child of its button, but centred 60 to the right of a dot that reaches only
             // 10 from its own centre, so the text is beside the dot and not cut by it.
             t.AddLabel("Name", "KABUL", 60, 0, 20, t.AddButton("Dot", 0, 0, 20, 20));
         },
         0},
        {"a text reaching the left edge", "text at the screen's edge",
         [](UiLayoutCheckTest& t) {
             engine::Label* l = t.AddLabel("Far", "-135", -640, 0, 20);
             // With pivot x at 0 the position is the text's left end. The canvas is 1280 wide
             // around 0, so its left edge is -640: this text starts 0 in, the next ones 6 and 12
             // in, and only the last is far enough.
             l->pivot = {0, 0.5f};
         },
         1},
        {"a text six pixels in", "text at the screen's edge",
         [](UiLayoutCheckTest& t) {
             engine::Label* l = t.AddLabel("Near", "-135", -634, 0, 20);
             l->pivot = {0, 0.5f};
         },
         1},
        {"a text a margin in", "text at the screen's edge",
         [](UiLayoutCheckTest& t) {
             engine::Label* l = t.AddLabel("Near", "-135", -628, 0, 20);
             l->pivot = {0, 0.5f};
         },
         0},
        {"an icon over a corner of a header", "widget over a header's text",
         [](UiLayoutCheckTest& t) {
             // The parent named "DoorHeader" is what differs from the next case, where the same
             // title hangs straight from the root and the same icon is accepted.
             t.AddLabel("Title", "CHOOSE A DOOR", 0, 0, 24, engine::Object::Create("DoorHeader", t.Root()));
             t.AddSprite("Icon", 80, 10, 20, 20, 9)->spriteName = "Cross";
         },
         1},
        {"the same icon over a plain text's corner", "widget over a header's text",
         [](UiLayoutCheckTest& t) {
             t.AddLabel("Title", "CHOOSE A DOOR", 0, 0, 24);
             t.AddSprite("Icon", 80, 10, 20, 20, 9)->spriteName = "Cross";
         },
         0},
        {"a plate with its caption beside it", "button that shows only its plate",
         [](UiLayoutCheckTest& t) {
             t.AddButton("Box", 0, 0, 30, 30);
             // Here and in the next case the caption is a sibling of the plate, not its child.
             // This one is centred 70 away from a plate that reaches 15, the next lies on its
             // plate, so position has to decide.
             t.AddLabel("Caption", "USE UAV", 70, 0, 20);
         },
         1},
        {"a plate with its caption on it", "button that shows only its plate",
         [](UiLayoutCheckTest& t) {
             t.AddButton("Box", 0, 0, 160, 40);
             t.AddLabel("Caption", "USE UAV", 0, 0, 20);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Runs from the last child to the first, so removing one does not shift those still to
        // come. The test comes before the decrement: three children give 2, 1, 0, and an empty
        // root gives no pass.
        for (size_t i = root->childCount(); i-- > 0;) engine::Object::DestroyImmediate(root->GetChild(i));
        c.build(*this);
        EXPECT_EQ(Count(c.finding), c.expected)
            << engine::UiLayoutCheck::Report(c.layout, engine::UiLayoutCheck::Breaches());
    }
}

}  // namespace
