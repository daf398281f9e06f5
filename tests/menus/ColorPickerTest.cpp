/*
 * Drives the touch colour picker through its shared instance, its sliders and simulated touches,
 * and checks what reaches the callbacks, the soldier's record and the settings store. A colour
 * enters through Show or the equipment picker, is changed by a slider or SetColor, and is then
 * kept by OnConfirm or undone by Hide. The tests work on one picker at a time, so one that must
 * open afresh is first given frames to close. Swatches are read from the store as the picker comes
 * up and written back when its object is destroyed, so the checks on saved swatches follow
 * DestroyImmediate.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ScrollBar.h"
#include "menus/WorkbenchFixture.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "shell/ZiruvOrava.h"
#include "support/TempDir.h"

using engine::Color;
using Type = EquipmentPiece::EquipmentType;

namespace {

class ColorPickerTest : public WorkbenchTest {
protected:
    static RurozColorpicker* Picker() { return RurozColorpicker::Instance(); }
    // Searches by name below the picker's object, so a picker must exist before this is called.
    static engine::ScrollBar* Slider(const char* name) {
        return RurozHelper::GetComponent<engine::ScrollBar>(Picker()->gameObject(), name);
    }
    static void OpenWorkbench() {
        AddGun(5, "Prefab_SOPMOD");
        OpenBench(5);
    }
    // Lets a closing picker shrink away, so the next opening starts afresh.
    static void CloseAndSettle() {
        RurozColorpicker::Hide();
        RunFrames(30);
    }
    // Matches may overlap, because the search resumes one character after the last hit: "aa" is
    // counted twice in "aaa".
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

// In a soldier's record 0 stands for the model's own colour, so a slider colour that packed to 0
// would be lost as a choice. The sweep therefore includes both ends of each slider.
TEST_F(ColorPickerTest, SliderColoursNeverPackToZero) {
    OpenWorkbench();
    std::vector<Color> updates, confirms;
    RurozColorpicker::Show(
        Color::black(), [&](Color c) { confirms.push_back(c); }, [&](Color c) { updates.push_back(c); });
    // Opening on black (a piece on its default colour) puts every slider at its low end.
    EXPECT_EQ(Slider("SliderHue")->value(), 0.f);
    EXPECT_EQ(Slider("SliderSaturation")->value(), 0.f);
    EXPECT_EQ(Slider("SliderBrightness")->value(), 0.f);
    EXPECT_EQ(Picker()->CurrentColor(), Color::black());
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), Color::black()) << "the last report is the start colour itself";

    // The sweep starts at 0, 0, 0, where the sliders already stand after opening on black. Without
    // this move nothing would be reported for that first combination, and the colour would still
    // be the black start colour, which packs to 0.
    Slider("SliderBrightness")->setValue(0.5f);  // a slider reports only a position that changed
    for (float hue : {0.f, 0.17f, 0.5f, 0.83f, 1.f})
        for (float sat : {0.f, 0.6f, 1.f})
            for (float bright : {0.f, 0.01f, 1.f}) {
                SCOPED_TRACE(testing::Message() << hue << " " << sat << " " << bright);
                Slider("SliderHue")->setValue(hue);
                Slider("SliderSaturation")->setValue(sat);
                Slider("SliderBrightness")->setValue(bright);
                const Color c = Picker()->CurrentColor();
                EXPECT_GT(RurozColorpicker::ColorToInt(c), 0);
                // With red held at 1/255 or more and green and blue at 20/255 or more, the darkest
                // slider colour still packs to 0x011414, well clear of 0.
                EXPECT_GE(c.r, 1.f / 255.f);
                EXPECT_GE(c.g, 20.f / 255.f);
                EXPECT_GE(c.b, 20.f / 255.f);
                EXPECT_EQ(updates.back(), c);
            }
    // Hue 0 at full saturation and brightness would be (1, 0, 0), but the floor lifts green and
    // blue to 20/255.
    Slider("SliderHue")->setValue(0);
    Slider("SliderSaturation")->setValue(1);
    Slider("SliderBrightness")->setValue(1);
    EXPECT_EQ(Picker()->CurrentColor(), Color(1, 20.f / 255.f, 20.f / 255.f, 1)) << "a slider-made pure red";

    // Confirming hands on the start colour (as the cancel does), then the chosen one.
    Picker()->OnConfirm();
    ASSERT_EQ(confirms.size(), 2u);
    EXPECT_EQ(confirms[0], Color::black());
    EXPECT_EQ(confirms[1], Color(1, 20.f / 255.f, 20.f / 255.f, 1));
}

// Opening a clothing piece must not repaint it, and a cancel puts back the very integer the record held:
// 0 and -1 both mean the model's own colour, and -1 must not come back as white.
TEST_F(ColorPickerTest, ACancelledClothingColourLeavesTheRecordAsItWas) {
    OpenWorkbench();
    RurozSaveDataSquaddie* soldier = RurozData::Instance()->GetSquaddie(1);
    ASSERT_NE(soldier, nullptr);
    // The pointer to member lets one loop read and write whichever colour field belongs to the
    // piece.
    struct Piece {
        Type type;
        int32_t RurozSaveDataSquaddie::*field;
    };
    const Piece pieces[] = {{Type::Uniform, &RurozSaveDataSquaddie::uniformColor},
                            {Type::BodyArmor, &RurozSaveDataSquaddie::vestColor},
                            {Type::Helmet, &RurozSaveDataSquaddie::helmetColor}};
    for (const Piece& piece : pieces)
        for (int32_t stored : {0, -1, 0x336699, 0xFFFFFF}) {
            SCOPED_TRACE(testing::Message() << int(piece.type) << " stored " << stored);
            // The three fields get different values, so that a write landing in another piece's
            // field shows up.
            soldier->uniformColor = 0x010203, soldier->vestColor = 0x040506, soldier->helmetColor = 0x070809;
            soldier->*piece.field = stored;
            // Copied after the tested field is set, so that piece's copy is the stored integer and
            // the other two are the fillers.
            const int32_t uniform = soldier->uniformColor, vest = soldier->vestColor,
                          helmet = soldier->helmetColor;

            RurozEquipmentpicker::Show(true, 1, nullptr);
            ASSERT_TRUE(RurozEquipmentpicker::Instance()->SetType(piece.type));
            ASSERT_TRUE(RurozColorpicker::IsActive());
            EXPECT_EQ(Picker()->startColor, RurozColorpicker::IntToColor(stored)) << "never red";
            EXPECT_EQ(soldier->*piece.field, stored) << "opening alone changes nothing";

            // SetColor takes the colour as given, without the floor the sliders apply, so pure red
            // packs to 0xFF0000 and not to 0xFF1414.
            Picker()->SetColor(Color::red());
            EXPECT_EQ(soldier->*piece.field, 0xFF0000) << "the model follows the picker at once";
            // Hiding without a confirm is the cancel. Repacking the start colour would not be
            // enough here: -1 opens as white, which packs to 0xFFFFFF.
            CloseAndSettle();
            EXPECT_EQ(soldier->uniformColor, uniform);
            EXPECT_EQ(soldier->vestColor, vest);
            EXPECT_EQ(soldier->helmetColor, helmet);

            // Confirming without a change keeps the integer too.
            RurozEquipmentpicker::Show(true, 1, nullptr);
            ASSERT_TRUE(RurozEquipmentpicker::Instance()->SetType(piece.type));
            // The confirm reports the start colour and then the current one. With no change the
            // two are equal, and storing either as a packed colour would turn -1 into 0xFFFFFF.
            Picker()->OnConfirm();
            RunFrames(30);
            EXPECT_EQ(soldier->*piece.field, stored);
        }

    // A confirmed slider colour is stored.
    soldier->vestColor = -1;
    RurozEquipmentpicker::Show(true, 1, nullptr);
    ASSERT_TRUE(RurozEquipmentpicker::Instance()->SetType(Type::BodyArmor));
    Slider("SliderHue")->setValue(0.6f);
    const int chosen = RurozColorpicker::ColorToInt(Picker()->CurrentColor());
    Picker()->OnConfirm();
    RunFrames(30);
    EXPECT_EQ(soldier->vestColor, chosen);
    EXPECT_GT(chosen, 0);
}

// A list that shrank since the swatches were saved: only the swatches it holds are read, with one warning,
// and the next save writes the count it really has.
TEST_F(ColorPickerTest, AStoredCountAboveTheListLoadsOnlyTheListsSwatches) {
    ZiruvOrava::SetInt("colorpicker_swatch_count", 15);
    for (int i = 0; i < 15; ++i) ZiruvOrava::SetInt("colorpicker_swatch_" + std::to_string(i), 0x102030 + i);
    // Empties the log, so that the count below covers just what is logged while the workbench
    // opens.
    engine::Log::TakeCapture();
    OpenWorkbench();
    const std::string log = engine::Log::TakeCapture();
    EXPECT_EQ(Count(log, "stored swatches"), 1u) << log;
    ASSERT_EQ(Picker()->colorList.size(), 10u);
    EXPECT_EQ(Picker()->swatchList.size(), 10u);
    // Entry 9 is the last that fits a list of ten, and 0x102030 + 9 is 0x102039. Entries 10 to 14
    // have no slot.
    const Color last = RurozColorpicker::IntToColor(0x102030 + 9);
    EXPECT_EQ(Picker()->colorList[9], last);
    // The store held 0x102030 for entry 0, yet the slot is black: a stored value does not displace
    // the default.
    EXPECT_EQ(Picker()->colorList[0], Color(0, 0, 0, 1)) << "the first swatch is always the default colour";
    // Destroying the picker saves its swatches, so the count is read afterwards, when 10 has
    // replaced 15.
    engine::Object::DestroyImmediate(Picker()->gameObject());
    EXPECT_EQ(ZiruvOrava::GetInt("colorpicker_swatch_count"), 10);
}

TEST_F(ColorPickerTest, SwatchesComeBackFromTheStoreInASecondProcess) {
    TempDir dir;
    const auto file = dir / "settings.db";
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    OpenWorkbench();
    // A dropped star stores the HSB of its colour; the store keeps it to 1/255 per component.
    const Color stored = RurozColorpicker::IntToColor(0x3399CC);
    Picker()->colorList[3] = stored;
    // Times 255 these are 51, 153 and 204, or 0x33, 0x99 and 0xCC, so this slot packs to the same
    // integer as slot 3.
    Picker()->colorList[7] = {0.2f, 0.6f, 0.8f, 1};
    engine::Object::DestroyImmediate(Picker()->gameObject());
    ASSERT_TRUE(engine::SettingsStore::Save());
    // The fallback of -5 tells a stored 0 from a key that was not written.
    EXPECT_EQ(ZiruvOrava::GetInt("colorpicker_swatch_0", -5), 0);
    EXPECT_EQ(ZiruvOrava::GetInt("colorpicker_swatch_3"), 0x3399CC);
    EXPECT_EQ(ZiruvOrava::GetInt("colorpicker_swatch_7"), 51 * 65536 + 153 * 256 + 204);
    // Comes after the save and before the fork, so that the child's values come from opening the
    // file and not from a store it inherited.
    engine::SettingsStore::ResetForTests();

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child has its own copy of the test's memory, so a failed EXPECT in it would not reach
    // the parent; it answers with an exit code instead. _exit ends it at once, without running
    // inherited exit handlers or returning into the test runner.
    if (pid == 0) {
        // The order matters: inherited state is reset before the fixture is set up again, and the
        // store is open before the workbench, because the picker loads its swatches as it comes
        // up.
        engine::ResetRegistry::ResetAll();
        SetUp();
        if (!engine::SettingsStore::Open(file)) _exit(2);
        OpenWorkbench();
        RurozColorpicker* picker = RurozColorpicker::Instance();
        if (!picker || picker->colorList.size() != 10) _exit(3);
        if (picker->colorList[3] != stored) _exit(4);
        // After the trip through the store the components are whole steps of 1/255, so the
        // comparison uses those fractions and not the literals 0.2, 0.6 and 0.8.
        if (picker->colorList[7] != Color(51 / 255.f, 153 / 255.f, 204 / 255.f, 1)) _exit(5);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // WEXITSTATUS has a meaning only after a normal exit, so a child ended by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2 store, 3 picker, 4 swatch 3, 5 swatch 7";
}

}  // namespace

namespace {

TEST_F(ColorPickerTest, TheStarDroppedOnASwatchStoresItsColourButNotOnTheDefaultSwatch) {
    OpenWorkbench();
    RurozColorpicker::Show(
        Color(0.2f, 0.4f, 0.8f, 1), [](Color) {}, [](Color) {});
    RunFrames(30);  // the picker grows in
    const Color star = Picker()->CurrentColor();
    const Color first = Picker()->colorList[0];
    struct Case {
        const char* target;
        bool stores;
    };
    for (Case c : {Case{"Swatch3", true}, Case{"Swatch0", false}, Case{"lblHue", false}}) {
        SCOPED_TRACE(c.target);
        const Color before3 = Picker()->colorList[3];
        // Both centres are screen positions taken before the press, which is why the picker must
        // have finished growing. The frames between the pointer events let it handle press, move
        // and release in turn.
        const auto from = UiDriver::WidgetCenter("PreviewStar");
        const auto to = UiDriver::WidgetCenter(c.target);
        ASSERT_TRUE(from && to);
        UiDriver::PointerDown(*from);
        RunFrames(1);
        ASSERT_NE(Picker()->dragStar(), nullptr) << "pressing the star lifts a copy";
        UiDriver::PointerMove(*to);
        RunFrames(2);
        UiDriver::PointerUp(*to);
        RunFrames(2);
        EXPECT_EQ(Picker()->dragStar(), nullptr) << "the copy goes on release";
        EXPECT_EQ(Picker()->colorList[0], first);
        // The slot receives hue, saturation and brightness in its r, g and b. A star of (0.2, 0.4,
        // 0.8) is stored as about (0.611, 0.75, 0.8).
        if (c.stores)
            EXPECT_EQ(Picker()->colorList[3], RurozColorpicker::ToHsb(star));
        else
            EXPECT_EQ(Picker()->colorList[3], before3);
        // The star keeps its colour from case to case, so a wrong store into slot 3 would go
        // unnoticed if the slot still held the first result. This filler makes it visible.
        Picker()->colorList[3] = {0.1f, 0.1f, 0.1f, 1};
    }
}

}  // namespace

namespace {

// Opening lays both halves over the bottom 250 units of the screen: the sliders on the left half, the
// swatches on the right, every child placed by name from the box's top left corner.
TEST_F(ColorPickerTest, OpeningLaysOutTheSliderAndSwatchHalves) {
    OpenWorkbench();
    RurozColorpicker::Show(
        Color::red(), [](Color) {}, [](Color) {});
    RunFrames(30);
    // With no child name it gives the box's own position. A child that is not found yields 9999,
    // which fails the comparisons instead of dereferencing null.
    auto at = [](const char* box, const char* child) {
        engine::Object* b = RurozHelper::GetChild(Picker()->gameObject(), box);
        engine::Object* o = child ? RurozHelper::GetChild(b, child) : b;
        return o ? o->transform().localPosition() : engine::Vector3{9999, 9999, 9999};
    };
    // The screen is 768 units high whatever its pixels, and the width follows its shape: 1024 by
    // 768 pixels give w = 1024 and half = 512. The lower edge is at -384, so the boxes' top is at
    // -134.
    const float w = 768.f * float(engine::Screen::width()) / float(engine::Screen::height());
    const float half = w / 2, bottom = -384 + 250;
    const struct {
        const char* box;
        const char* child;
        engine::Vector3 expected;
    } places[] = {
        {"SliderBox", nullptr, {-half, bottom, -1057}},
        {"SwatchBox", nullptr, {0, bottom, -1057}},
        {"SliderBox", "Background", {half / 2, -125, 0}},
        {"SliderBox", "PreviewStar", {half, 0, 0}},
        {"SliderBox", "SliderHue", {25, -75, -2}},
        {"SliderBox", "SliderSaturation", {25, -144, -2}},
        {"SliderBox", "SliderBrightness", {25, -213, -2}},
        {"SliderBox", "lblHue", {75, -45, -2}},
        {"SliderBox", "lblBrightness", {75, -183, -2}},
        {"SwatchBox", "FarBackground", {half / 2, 0, -2}},
        {"SwatchBox", "lblDrag", {half / 2, 14 - 170, -2}},
        {"SwatchBox", "SwatchStart", {half / 2, -85, -15}},
        {"SwatchBox", "ConfirmButton", {half / 2, -220, -2}},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(std::string(p.box) + "/" + (p.child ? p.child : ""));
        engine::Vector3 got = at(p.box, p.child);
        EXPECT_NEAR(got.x, p.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, p.expected.y, 1e-3f);
        EXPECT_NEAR(got.z, p.expected.z, 1e-3f);
    }
    // Looked up through its box, because the slider half has a child called Background too.
    engine::Object* background =
        RurozHelper::GetChild(RurozHelper::GetChild(Picker()->gameObject(), "SwatchBox"), "Background");
    EXPECT_NEAR(background->transform().localScale().x, half, 1e-3f);
    EXPECT_NEAR(background->transform().localScale().y, 250, 1e-3f);
    // Ten swatches in two rows of five.
    ASSERT_EQ(Picker()->swatchList.size(), 10u);
    // Columns and rows are both 68 apart. Swatch 7 is in column 7 % 5 = 2 of the second row, at
    // (-10, -24).
    const float xs[] = {-146, -78, -10, 58, 126};
    for (size_t i = 0; i < 10; ++i) {
        engine::Vector3 p = Picker()->swatchList[i]->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, xs[i % 5]) << i;
        EXPECT_FLOAT_EQ(p.y, i < 5 ? 44.f : -24.f) << i;
    }

    // The sliders keep one size from opening to opening, on another screen shape too.
    engine::Object* hue = RurozHelper::GetChild(Picker()->gameObject(), "SliderHue");
    const engine::Vector3 first = hue->transform().localScale();
    CloseAndSettle();
    // Lays the sliders out for a box of another size, 1000 by 250, between two openings. A scale
    // built on the previous one would drift from the first.
    Picker()->SetSliderDimensions({-500, 0, 0}, {500, 250, 0});
    RurozColorpicker::Show(
        Color::red(), [](Color) {}, [](Color) {});
    RunFrames(30);
    EXPECT_FLOAT_EQ(hue->transform().localScale().x, first.x);
    EXPECT_FLOAT_EQ(hue->transform().localScale().y, first.y);
}

}  // namespace

namespace {

// A scene with twelve default colours lays out twelve swatches in rows of 5, 5 and 2 and stores twelve.
TEST_F(ColorPickerTest, TwelveDefaultColoursMakeTwelveSwatches) {
    engine::Object* holder = engine::Object::Create("TwelveHolder");
    holder->SetActive(false);  // the picker wakes with its scene's colours set
    RurozColorpicker* picker = RurozColorpicker::Create(holder);
    // The colours must be in place before the object is activated, since the swatches are made
    // from them as the picker wakes.
    picker->defaultColors.assign(12, Color(0.2f, 0.4f, 0.6f, 1));
    holder->SetActive(true);
    ASSERT_EQ(RurozColorpicker::Instance(), picker);
    ASSERT_EQ(picker->swatchList.size(), 12u);
    // Index 11 is row 11 / 5 = 2, column 11 % 5 = 1, so x is -146 + 68 = -78 and y is 44 - 2 * 68
    // = -92.
    const struct {
        size_t index;
        float x, y;
    } cases[] = {{0, -146, 44}, {4, 126, 44}, {5, -146, -24}, {10, -146, -92}, {11, -78, -92}};
    for (const auto& c : cases) {
        engine::Vector3 p = picker->swatchList[c.index]->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.index;
    }
    engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(ZiruvOrava::GetInt("colorpicker_swatch_count", 0), 12);
}

}  // namespace
