/*
 * Keeps a per-frame list of controls that serves hit tests, caption lookups and drawing. The first
 * control of a frame makes BeginFrameIfNew shift the old list to lastFrame; later ones append to
 * the new list, and Fill draws it in that order. The layout calls read the mouse themselves and
 * return the outcome at once. Press state lives in one shared GuiState between frames, while a
 * slider's value stays with the caller, who must pass the returned value in again.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiQuadWriter.h"
#include "engine/ui/UiTextLayout.h"

namespace engine {
namespace {

constexpr int kCaptionPixels = 20;
constexpr float kBorder = 2;

enum class ControlKind { Button, Label, Slider };

struct Control {
    UiRect rect;  // screen pixels, origin bottom left
    std::string caption;
    ControlKind kind = ControlKind::Button;
    float fraction = 0;  // a slider's thumb along its track
};

struct GuiState {
    std::vector<Control> controls, lastFrame;
    // The frame that `controls` belongs to; -1 until a control is laid out. Readers compare it
    // with the current frame because the list is not emptied when a frame passes without controls.
    int frame = -1;
    bool pressArmed = false;
    // Meaningful only while pressArmed is set.
    Vector2 pressAt;
    bool sliderHeld = false;
};

// The state is built on first use, so it does not depend on the initialization order of other
// statics.
GuiState& G() {
    static GuiState state;
    return state;
}

// Starts the frame's list on its first control, keeping the last frame's for hit tests.
void BeginFrameIfNew() {
    GuiState& g = G();
    if (g.frame == Time::frameCount()) return;
    // Only the directly preceding frame's list is kept: controls of frame 10 are carried into
    // frame 11, but dropped if the next control comes in frame 13.
    g.lastFrame = g.frame == Time::frameCount() - 1 ? std::move(g.controls) : std::vector<Control>{};
    g.controls.clear();
    g.frame = Time::frameCount();
    // The release frame must not disarm, or a button laid out in it would miss its click.
    if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) g.pressArmed = false;
}

const ResetRegistration kReset{"Immediate GUI", ResetScope::Process, [] { G() = GuiState{}; }};

// Flips y from top-down to bottom-up: on a screen 600 high, y 10 and height 40 give a rectangle
// from 550 to 590.
UiRect ScreenRect(float x, float y, float width, float height) {
    const float top = float(Screen::height()) - y;
    return UiRect(x, top - height, x + width, top);
}

}  // namespace

bool ImmediateGui::Button(float x, float y, float width, float height, std::string_view caption) {
    BeginFrameIfNew();
    GuiState& g = G();
    const UiRect rect = ScreenRect(x, y, width, height);
    // Recorded before the pointer is looked at, so the button is drawn and covers its area
    // whatever is returned.
    g.controls.push_back({rect, std::string(caption)});

    const Vector3 mouse = Input::mousePosition();
    const Vector2 pointer{mouse.x, mouse.y};
    if (Input::GetMouseButtonDown(0) && rect.Contains(pointer)) {
        g.pressArmed = true;
        g.pressAt = pointer;
    }
    // Every button of the frame sees the release; the press is forgotten in the frame after it.
    if (!Input::GetMouseButtonUp(0)) return false;
    // Both ends of the press are tested against this rectangle, so dragging from one button to
    // another clicks neither when they do not overlap.
    return g.pressArmed && rect.Contains(g.pressAt) && rect.Contains(pointer);
}

void ImmediateGui::Label(float x, float y, float width, float height, std::string_view text) {
    BeginFrameIfNew();
    G().controls.push_back({ScreenRect(x, y, width, height), std::string(text), ControlKind::Label});
}

float ImmediateGui::HorizontalSlider(float x, float y, float width, float height, float value, float min,
                                     float max) {
    BeginFrameIfNew();
    GuiState& g = G();
    const UiRect rect = ScreenRect(x, y, width, height);
    const Vector3 mouse = Input::mousePosition();
    const Vector2 pointer{mouse.x, mouse.y};
    if (Input::GetMouseButtonDown(0) && rect.Contains(pointer)) g.sliderHeld = true;
    if (!Input::GetMouseButton(0)) g.sliderHeld = false;
    // std::clamp needs ordered bounds; sorting them lets a caller pass min above max for a
    // reversed slider.
    float result = std::clamp(value, std::min(min, max), std::max(min, max));
    // A pointer 50 pixels into a track 200 wide gives 0.25, so a range of 0 to 10 yields 2.5.
    // Outside the rectangle the caller's clamped value stands.
    if (g.sliderHeld && rect.Contains(pointer) && width > 0)
        result = min + std::clamp((pointer.x - rect.xMin) / width, 0.0f, 1.0f) * (max - min);
    // An empty range would divide by zero, so its thumb rests at the start.
    const float fraction = max != min ? (result - min) / (max - min) : 0;
    g.controls.push_back({rect, {}, ControlKind::Slider, fraction});
    return result;
}

std::optional<Vector2> ImmediateGui::Find(std::string_view caption) {
    GuiState& g = G();
    const int now = Time::frameCount();
    if (g.frame != now && g.frame != now - 1) return std::nullopt;
    // The newer list comes first, and among equal captions the one laid out first wins.
    for (const auto* list : {&g.controls, &g.lastFrame})
        for (const Control& c : *list)
            if (c.kind == ControlKind::Button && c.caption == caption) return c.rect.center();
    return std::nullopt;
}

std::vector<std::string> ImmediateGui::Labels() {
    GuiState& g = G();
    const int now = Time::frameCount();
    std::vector<std::string> texts;
    if (g.frame != now && g.frame != now - 1) return texts;
    for (const Control& c : g.frame == now && !g.controls.empty() ? g.controls : g.lastFrame)
        if (c.kind == ControlKind::Label) texts.push_back(c.caption);
    return texts;
}

// Looking in lastFrame too covers controls not yet laid out again in the current frame.
bool ImmediateGui::Covers(Vector2 screen) {
    GuiState& g = G();
    const int now = Time::frameCount();
    if (g.frame != now && g.frame != now - 1) return false;
    for (const auto* list : {&g.controls, &g.lastFrame})
        for (const Control& c : *list)
            if (c.kind != ControlKind::Label && c.rect.Contains(screen)) return true;
    return false;
}

size_t ImmediateGui::controlCount() {
    const GuiState& g = G();
    // The list may still hold an older frame's controls, hence 0 rather than its size.
    return g.frame == Time::frameCount() ? g.controls.size() : 0;
}

void ImmediateGui::Fill(UiDrawList& list) {
    const GuiState& g = G();
    if (g.frame != Time::frameCount() || g.controls.empty()) return;
    UiQuadWriter out(list);
    out.BeginWidget(UiAffine{}, nullptr, 1);
    const UiRect uv(0, 0, 1, 1);
    for (const Control& c : g.controls) {
        UiRect inner = c.rect;
        if (c.kind != ControlKind::Label) {
            // The light plate goes in first and the dark one over it, leaving a border of kBorder
            // pixels. Labels skip both and keep their full rectangle for text.
            out.Quad(nullptr, c.rect, uv, Color(0.85f, 0.85f, 0.85f, 1));
            inner = UiRect(c.rect.xMin + kBorder, c.rect.yMin + kBorder, c.rect.xMax - kBorder,
                           c.rect.yMax - kBorder);
            out.Quad(nullptr, inner, uv, Color(0.18f, 0.18f, 0.2f, 0.96f));
        }
        if (c.kind == ControlKind::Slider) {
            // The knob is 10 pixels wide, so it travels the inner width less 10: a slider 200 wide
            // has 196 inside and 186 of travel, which puts fraction 0.5 at 93. The floor of 0
            // stops it from running backwards in a narrow slider.
            const float thumb = inner.xMin + c.fraction * std::max(inner.width() - 10, 0.0f);
            const UiRect knob(thumb, inner.yMin, thumb + 10, inner.yMax);
            out.Quad(nullptr, knob, uv, Color(0.85f, 0.6f, 0.2f, 1));
            continue;
        }

        UiTextSettings settings;
        settings.regular = &UiFont::Get(UiFont::kDefaultName).Face(kCaptionPixels);
        // Label passes a width of 0 for text that must not wrap, so the floor of 1 keeps wrapping
        // on in a tiny control.
        settings.wrapWidth = std::max(inner.width(), 1.0f);
        settings.alignment = c.kind == ControlKind::Label ? UiTextAlignment::Left : UiTextAlignment::Center;
        settings.markup = false;
        UiTextLayoutResult layout;
        UiTextLayout::Layout(c.caption, settings, layout);
        // A button's block is centred in it; a label's hangs from the rectangle's top left.
        const float top = c.kind == ControlKind::Label ? inner.yMax : inner.center().y + layout.size.y * 0.5f;
        const Vector2 origin{inner.xMin, top};
        for (const UiGlyphQuad& q : layout.glyphs) {
            std::array<Vector2, 4> corners;
            for (size_t i = 0; i < 4; ++i) corners[i] = q.corners[i] + origin;
            out.Quad(q.texture, corners,
                     {Vector2{q.uv.xMin, q.uv.yMin}, Vector2{q.uv.xMax, q.uv.yMin},
                      Vector2{q.uv.xMax, q.uv.yMax}, Vector2{q.uv.xMin, q.uv.yMax}},
                     Color::white());
        }
    }
}

}  // namespace engine
