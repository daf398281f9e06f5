/*
 * Builds components, materials, sprite recipes and audio categories from JSON and checks which
 * values arrive, which keep their defaults and what is logged. Reading and writing both go through
 * a type's list of named fields, so the tests read a document, compare the object with a
 * default-constructed one or with its written form, and then search the log. The fixture registers
 * the render components and starts the log capture first; tests that need UI or audio types
 * register those themselves before creating them by name.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSpriteRecipe.h"
#include "support/EngineFixture.h"

using nlohmann::json;

namespace {

class FieldTableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderComponents::Register();
        engine::Log::StartCapture();
    }
};

}  // namespace

TEST_F(FieldTableTest, AComponentReadsItsListedFieldsAndABadOneKeepsItsDefault) {
    auto c = engine::ComponentRegistry::Create(
        "Light", json{{"type", "Light"}, {"intensity", 2.5}, {"range", "far"}, {"color", {1, 0, 0}}},
        "Scenes/Test: Lamp");
    auto* light = dynamic_cast<engine::Light*>(c.get());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->intensity, 2.5f);
    // Compared with a fresh Light instead of a literal, so the check still holds when the default
    // range changes.
    EXPECT_EQ(light->range, engine::Light().range);
    // The document lists three numbers; the missing alpha becomes 1.
    EXPECT_EQ(light->color, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(
        engine::Log::CaptureContains("Scenes/Test: Lamp: Light: field range is \"far\", not a number"));
}

TEST_F(FieldTableTest, WrittenFieldsReadBackTheSame) {
    engine::Light original;
    original.type = engine::LightType::Point;
    original.intensity = 0.25f;
    original.color = engine::Color(0.5f, 0.25f, 1, 0.75f);
    json written = engine::WriteFields(original);
    engine::Light read;
    engine::ReadFields(read, engine::FieldReader(written, "test"));
    // Comparing the two JSON forms covers all the fields that Light lists. The direct checks below
    // catch a field that is lost on both the way out and the way back. The fractions used are
    // exact in binary, so plain equality works.
    EXPECT_EQ(engine::WriteFields(read), written);
    EXPECT_EQ(read.type, engine::LightType::Point);
    EXPECT_EQ(read.color, original.color);
}

namespace {

// A plain struct is enough for ReadFields and WriteFields: they call VisitFields, which pairs each
// JSON key with its member. The defaults are not zero, so a field that was wrongly cleared would
// show.
struct Numbers {
    float speed = 1.5f;
    int32_t count = 7;
    engine::Vector3 offset{1, 2, 3};
    engine::Color tint = engine::Color::white();
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("speed", s.speed);
        visit("count", s.count);
        visit("offset", s.offset);
        visit("tint", s.tint);
    }
};

}  // namespace

// A conversion of an out-of-range number to float or int would be undefined: such a value is refused
// like a wrong type.
TEST_F(FieldTableTest, NumbersOutsideTheirTypeKeepTheDefault) {
    struct Case {
        const char* document;
        const char* field;
    };
    // The largest float is about 3.4e38, so 1e39 and 1e40 do not fit, and 3e9 is above the int32
    // limit of 2147483647 whether written as a real or a whole number. 18446744073709551615 is
    // 2^64 - 1 and would turn into -1 if it were simply cut to 32 bits. In the two lists one bad
    // element refuses the whole list, so offset stays 1, 2, 3.
    for (const Case& c :
         {Case{R"({"speed": 1e40})", "speed"}, Case{R"({"speed": -1e40})", "speed"},
          Case{R"({"count": 3e9})", "count"}, Case{R"({"count": 3000000000})", "count"},
          Case{R"({"count": -3000000000})", "count"}, Case{R"({"count": 18446744073709551615})", "count"},
          Case{R"({"offset": [0, 1e39, 0]})", "offset"}, Case{R"({"tint": [1, 1, 1, -1e300]})", "tint"}}) {
        engine::Log::StartCapture();
        Numbers n;
        engine::ReadFields(n, engine::FieldReader(json::parse(c.document), "Doc"));
        // Comparing the full written form also shows that the other fields were left alone.
        EXPECT_EQ(engine::WriteFields(n), engine::WriteFields(Numbers{})) << c.document;
        EXPECT_TRUE(engine::Log::CaptureContains(std::string("Doc: field ") + c.field + " is"))
            << c.document << ": " << engine::Log::TakeCapture();
    }
    // The other side of the limits: -3.4e38 still fits a float and -2147483648 is exactly the
    // smallest int32, so both must be taken. The LL suffix keeps the literal in a 64-bit type.
    Numbers edge;
    engine::ReadFields(edge, engine::FieldReader(json{{"speed", -3.4e38}, {"count", -2147483648LL}}, "Doc"));
    EXPECT_EQ(edge.speed, -3.4e38f);
    EXPECT_EQ(edge.count, std::numeric_limits<int32_t>::min());
}

// Codecs: enumeration names, setters, rectangles, resources by name and lists of nested objects.
TEST_F(FieldTableTest, CustomFieldsReadWithTheSamePolicy) {
    engine::UiComponents::Register();
    // An enumeration may be given by name or by number: alignment 2 reads as Right. Writing gives
    // the name in both cases, as the checks on the written form show.
    auto label = engine::ComponentRegistry::Create(
        "Label", json::parse(R"({"overflow": "ClampContent", "alignment": 2, "width": 40})"), "Doc");
    auto* l = dynamic_cast<engine::Label*>(label.get());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->overflow, engine::Label::Overflow::ClampContent);
    EXPECT_EQ(l->alignment, engine::UiTextAlignment::Right);
    EXPECT_EQ(l->width, 40);
    json written = engine::WriteFields(*l);
    EXPECT_EQ(written["overflow"], "ClampContent");
    EXPECT_EQ(written["alignment"], "Right");

    // An unknown name and a number past the last value each keep their own default, and the text
    // field of the same document is still read.
    auto bad = engine::ComponentRegistry::Create(
        "Label", json::parse(R"({"overflow": "Squeeze", "alignment": 3, "text": "kept"})"), "Doc");
    auto* b = dynamic_cast<engine::Label*>(bad.get());
    EXPECT_EQ(b->overflow, engine::Label::Overflow::ResizeFreely);
    EXPECT_EQ(b->alignment, engine::UiTextAlignment::Left);
    EXPECT_EQ(b->text, "kept");
    EXPECT_TRUE(engine::Log::CaptureContains("Doc: Label: field overflow has no value \"Squeeze\""));
    EXPECT_TRUE(engine::Log::CaptureContains("Doc: Label: field alignment is not one of its names"));

    auto bar = engine::ComponentRegistry::Create("ScrollBar",
                                                 json::parse(R"({"value": 2, "barSize": "big"})"), "Doc");
    auto* s = dynamic_cast<engine::ScrollBar*>(bar.get());
    EXPECT_EQ(s->value(), 1.0f);  // through the setter, which clamps
    EXPECT_EQ(s->barSize(), engine::ScrollBar().barSize());

    // Of four entries two survive: the number 7 is no object and the third entry has no function.
    // The log counts positions in the document, 1 and 2, while messages[1] in the result is the
    // document's fourth entry. That one gives only a function, so its trigger is the default
    // OnClick and its argument stays empty.
    auto button = engine::ComponentRegistry::Create("Button", json::parse(R"({"messages": [
        {"trigger": "OnPress", "target": "Menu", "function": "Open", "argument": "left"},
        7, {"target": "Menu"}, {"function": "Close"}]})"),
                                                    "Doc");
    auto* btn = dynamic_cast<engine::Button*>(button.get());
    ASSERT_EQ(btn->messages.size(), 2u);
    EXPECT_EQ(btn->messages[0].trigger, engine::Button::Trigger::OnPress);
    EXPECT_EQ(btn->messages[0].targetName, "Menu");
    EXPECT_EQ(btn->messages[0].argument, std::optional<std::string>("left"));
    EXPECT_EQ(btn->messages[1].function, "Close");
    EXPECT_EQ(btn->messages[1].trigger, engine::Button::Trigger::OnClick);
    EXPECT_FALSE(btn->messages[1].argument.has_value());
    EXPECT_TRUE(engine::Log::CaptureContains("Doc: Button: field messages[1] is not an object; skipped"));
    EXPECT_TRUE(engine::Log::CaptureContains("Doc: Button: field messages[2] has no function; skipped"));

    auto camera =
        engine::ComponentRegistry::Create("Camera", json::parse(R"({"rect": [0, 0, 1], "depth": 3})"), "Doc");
    auto* cam = dynamic_cast<engine::Camera*>(camera.get());
    // Three numbers do not make a rectangle, so the whole default stays instead of a mix of old
    // and new values; depth from the same document is still set.
    EXPECT_EQ(cam->rect, engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(cam->depth, 3);
    EXPECT_TRUE(engine::Log::CaptureContains("Doc: Camera: field rect is [0,0,1], not a list of 4 numbers"));
    EXPECT_EQ(engine::WriteFields(*cam)["rect"], json::parse("[0, 0, 1, 1]"));

    auto mesh = engine::ComponentRegistry::Create("MeshFilter", json{{"mesh", "Sphere"}}, "Doc");
    // A resource name that finds nothing leaves the pointer null, so the log line is the only
    // trace of the name that was asked for.
    EXPECT_EQ(dynamic_cast<engine::MeshFilter*>(mesh.get())->sharedMesh, nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("Doc: MeshFilter: field mesh names no mesh \"Sphere\""));
}

// Outside documents that are not component fields follow the same policy: a damaged member is logged
// with the document and field and keeps its default; nothing throws out of the load.
TEST_F(FieldTableTest, DamagedDocumentsKeepDefaultsAndNameTheField) {
    // The override supplies the text that Load reads under this name. 5000000000 is too large for
    // a 32-bit int, and the other damaged members each hold a number too large for a float.
    engine::Resources::SetOverride("Material/Huge", R"({"renderQueue": 5000000000, "floats": {"_Glow": 1e40},
        "textureScale": [1e39, 1], "colors": {"_Color": [1, 1, 1e40]}})");
    std::shared_ptr<engine::Material> m;
    EXPECT_NO_THROW(m = engine::Materials::Load("Material/Huge"));
    EXPECT_EQ(m->renderQueue, 2000);
    // A float property has no default to fall back on, so a refused one is left out of the
    // material altogether.
    EXPECT_FALSE(m->HasProperty("_Glow"));
    EXPECT_EQ(m->mainTextureScale(), engine::Vector2(1, 1));
    EXPECT_EQ(m->color(), engine::Color::white());
    for (const char* field : {"'renderQueue'", "'floats._Glow'", "'textureScale'", "'colors._Color'"})
        EXPECT_TRUE(engine::Log::CaptureContains(std::string("material Material/Huge: field ") + field))
            << field;

    engine::UiSpriteRecipe recipe;
    // 4294967297 is 2^32 + 1 and would become a believable 1 if cut to 32 bits, so it must be
    // refused by its range. The layer itself is kept although all its listed members except the
    // shape are damaged.
    EXPECT_NO_THROW(recipe = engine::UiSpriteRecipe::FromJson(json::parse(R"({
        "size": [5000000000, 8], "border": [1, 2, 3, 1e40],
        "layers": [{"shape": "star", "radius": 1e40, "points": 4294967297, "area": [0, 0, 1, 1e300],
                    "color": [1, 0, 0, 1e39], "text": 5, "vertical": "yes"}]})"),
                                                              "Flag"));
    EXPECT_EQ(recipe.width, engine::UiSpriteRecipe().width);
    EXPECT_EQ(recipe.border, engine::UiSpriteRecipe().border);
    ASSERT_EQ(recipe.layers.size(), 1u);
    const engine::UiShapeLayer& layer = recipe.layers[0];
    EXPECT_EQ(layer.radius, engine::UiShapeLayer().radius);
    EXPECT_EQ(layer.points, engine::UiShapeLayer().points);
    EXPECT_EQ(layer.area, engine::UiShapeLayer().area);
    EXPECT_EQ(layer.color, engine::UiShapeLayer().color);
    // These are the names used in the log, not always the JSON keys: the key "color" is reported
    // as "colour".
    for (const char* field :
         {"\"size\"", "\"border\"", "radius", "points", "area", "colour", "text", "vertical"})
        EXPECT_TRUE(engine::Log::CaptureContains(std::string("sprite recipe \"Flag\": ")) &&
                    engine::Log::CaptureContains(field))
            << field;

    engine::AudioController::RegisterTypes();
    std::unique_ptr<engine::Component> audio;
    EXPECT_NO_THROW(audio =
                        engine::ComponentRegistry::Create("AudioController", json::parse(R"({"categories": [
        {"name": 4}, "Voice", {"name": "SFX", "volume": 1e40, "pitch": 0.5}, {"name": "Voice", "volume": 0.25}]})"),
                                                          "Audio"));
    auto* controller = dynamic_cast<engine::AudioController*>(audio.get());
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->categories().size(), 3u);
    // The first two entries have no usable name and are skipped, so index 0 is the document's
    // third entry, SFX. Its volume of 1e40 is refused and stays 1, while its pitch of 0.5 is
    // taken. The log reports it as categories[2], its position in the document.
    EXPECT_EQ(controller->categories()[0].volume(), 1.0f);
    EXPECT_EQ(controller->categories()[0].pitch(), 0.5f);
    EXPECT_EQ(controller->categories()[2].name(), "Voice");
    EXPECT_EQ(controller->categories()[2].volume(), 0.25f);
    EXPECT_TRUE(
        engine::Log::CaptureContains("Audio: AudioController: field categories[0] has no name; skipped"));
    EXPECT_TRUE(
        engine::Log::CaptureContains("Audio: AudioController: field categories[1] has no name; skipped"));
    EXPECT_TRUE(engine::Log::CaptureContains("Audio: AudioController.categories[2]: field volume is"));
}
