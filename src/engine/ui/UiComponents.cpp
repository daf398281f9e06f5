#include "engine/ui/UiComponents.h"

#include <array>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/HoverScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTexture.h"

namespace engine {
namespace {

// An enumeration by value name or number; anything else keeps the default with a warning.
template <class E, size_t N>
void ReadEnum(const FieldReader& f, const char* key, E& out, const std::array<std::string_view, N>& names) {
    const nlohmann::json* v = f.Raw(key);
    if (!v) return;
    if (v->is_string()) {
        for (size_t i = 0; i < N; ++i)
            if (names[i] == v->get<std::string>()) {
                out = E(i);
                return;
            }
    } else if (v->is_number_integer() && v->get<int64_t>() >= 0 && v->get<int64_t>() < int64_t(N)) {
        out = E(v->get<int>());
        return;
    }
    Log::Warning(std::string("ui: field \"") + key + "\" has no such value; default kept");
}

void ReadWidget(Widget& w, const FieldReader& f) {
    f.Read("pivot", w.pivot);
    f.Read("width", w.width);
    f.Read("height", w.height);
    f.Read("depth", w.depth);
    f.Read("color", w.color);
    f.Read("receivesInput", w.receivesInput);
}

constexpr std::array<std::string_view, 2> kDirections{"Horizontal", "Vertical"};

void ReadButtonMessages(Button& b, const FieldReader& f) {
    const nlohmann::json* list = f.Raw("messages");
    if (!list) return;
    if (!list->is_array()) return Log::Warning("ui: field \"messages\" is not a list; none kept");
    constexpr std::array<std::string_view, 5> triggers{"OnPress", "OnRelease", "OnClick", "OnHover",
                                                       "OnLeave"};
    for (const nlohmann::json& m : *list) {
        Button::Message message;
        FieldReader entry(m, "Button.messages");
        ReadEnum(entry, "trigger", message.trigger, triggers);
        entry.Read("target", message.targetName);
        entry.Read("function", message.function);
        if (entry.Has("argument")) {
            std::string argument;
            entry.Read("argument", argument);
            message.argument = argument;
        }
        if (message.function.empty()) {
            Log::Warning("ui: a button message without a \"function\" is skipped");
            continue;
        }
        b.messages.push_back(std::move(message));
    }
}

}  // namespace

void UiComponents::Register() {
    static bool done = false;
    if (done) return;
    done = true;

    ComponentRegistry::Register<UiRoot>(
        "UiRoot", [](UiRoot& r, const FieldReader& f) { f.Read("manualHeight", r.manualHeight); });
    ComponentRegistry::Register<Widget>("Widget", [](Widget& w, const FieldReader& f) { ReadWidget(w, f); });
    ComponentRegistry::Register<Panel>("Panel", [](Panel& p, const FieldReader& f) {
        f.Read("alpha", p.alpha);
        f.Read("depth", p.depth);
        f.Read("clipping", p.clipping);
        f.Read("clipCenter", p.clipCenter);
        f.Read("clipSize", p.clipSize);
    });
    ComponentRegistry::Register<Label>("Label", [](Label& l, const FieldReader& f) {
        ReadWidget(l, f);
        f.Read("text", l.text);
        f.Read("fontSize", l.fontSize);
        f.Read("font", l.font);
        ReadEnum(f, "overflow", l.overflow,
                 std::array<std::string_view, 3>{"ResizeFreely", "ResizeHeight", "ClampContent"});
        ReadEnum(f, "alignment", l.alignment, std::array<std::string_view, 3>{"Left", "Center", "Right"});
        f.Read("maxLineCount", l.maxLineCount);
        f.Read("spacingY", l.spacingY);
        f.Read("supportEncoding", l.supportEncoding);
    });
    ComponentRegistry::Register<Sprite>("Sprite", [](Sprite& s, const FieldReader& f) {
        ReadWidget(s, f);
        std::string atlas;
        f.Read("atlas", atlas);
        if (!atlas.empty()) s.atlas = &UiAtlas::Get(atlas);
        f.Read("spriteName", s.spriteName);
        ReadEnum(f, "spriteType", s.type, std::array<std::string_view, 3>{"Simple", "Sliced", "Filled"});
        ReadEnum(f, "fillDirection", s.fillDirection, kDirections);
        f.Read("fillAmount", s.fillAmount);
        f.Read("invertFill", s.invertFill);
        f.Read("fillCenter", s.fillCenter);
        f.Read("pixelSize", s.pixelSize);
    });
    ComponentRegistry::Register<UiTexture>("UiTexture", [](UiTexture& t, const FieldReader& f) {
        ReadWidget(t, f);
        std::vector<float> uv;
        f.Read("uvRect", uv);
        if (uv.size() == 4) t.uvRect = {uv[0], uv[1], uv[2], uv[3]};
    });
    ComponentRegistry::Register<Button>("Button", [](Button& b, const FieldReader& f) {
        bool enabled = true;
        f.Read("isEnabled", enabled);
        b.setIsEnabled(enabled);
        f.Read("tweenTargetPath", b.tweenTargetPath);
        f.Read("stateColors", b.stateColors);
        f.Read("hoverTint", b.hoverTint);
        f.Read("pressedTint", b.pressedTint);
        f.Read("disabledTint", b.disabledTint);
        ReadButtonMessages(b, f);
    });
    ComponentRegistry::Register<HoverScale>("HoverScale", [](HoverScale& h, const FieldReader& f) {
        f.Read("hover", h.hover);
        f.Read("pressed", h.pressed);
        f.Read("duration", h.duration);
        f.Read("tweenTargetPath", h.tweenTargetPath);
    });
    ComponentRegistry::Register<Checkbox>("Checkbox", [](Checkbox& c, const FieldReader& f) {
        f.Read("startsChecked", c.startsChecked);
        f.Read("group", c.group);
        f.Read("optionCanBeNone", c.optionCanBeNone);
        f.Read("checkmarkPath", c.checkmarkPath);
    });
    ComponentRegistry::Register<Slider>("Slider", [](Slider& s, const FieldReader& f) {
        ReadEnum(f, "direction", s.direction, kDirections);
        f.Read("numberOfSteps", s.numberOfSteps);
        f.Read("foregroundPath", s.foregroundPath);
        f.Read("thumbPath", s.thumbPath);
        float value = s.value();
        f.Read("value", value);
        s.setValue(value);
    });
    ComponentRegistry::Register<ScrollBar>("ScrollBar", [](ScrollBar& s, const FieldReader& f) {
        ReadEnum(f, "direction", s.direction, kDirections);
        f.Read("foregroundPath", s.foregroundPath);
        float value = s.value(), size = s.barSize();
        f.Read("value", value);
        f.Read("barSize", size);
        s.setValue(value);
        s.setBarSize(size);
    });
    ComponentRegistry::Register<ColorTween>("ColorTween", [](ColorTween& t, const FieldReader& f) {
        f.Read("from", t.from);
        f.Read("to", t.to);
        f.Read("duration", t.duration);
        f.Read("delay", t.delay);
        f.Read("ignoreTimeScale", t.ignoreTimeScale);
        ReadEnum(f, "style", t.style, std::array<std::string_view, 3>{"Once", "Loop", "PingPong"});
        f.Read("targetPath", t.targetPath);
    });
}

}  // namespace engine
