/*
 * Walks the object trees under the registered roots into one flat, sorted list of widget entries,
 * which hit testing reads from the back and drawing from the front. Both collect the entries
 * afresh, so they agree on what lies on top. A single process-wide state holds the roots, the
 * reused entries, the draw list and the frame numbers that limit input to one pass per frame and
 * let a list built outside a frame be handed out again. Immediate-mode controls take part
 * separately: they are asked first in hit tests and drawn last.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiQuadWriter.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Passed down the walk by value, so a panel affects its own object and the objects below it but
// not its siblings. Alpha and clip build up through nested panels, while depth and order are those
// of the nearest one.
struct PanelContext {
    float alpha = 1;
    int depth = 0;
    int order = 0;
    bool clipped = false;
    UiRect clip;
};

struct SystemState {
    std::vector<Ref<UiRoot>> roots;
    std::vector<UiWidgetEntry> entries;  // reused every pass
    UiDrawList drawList;
    int drawListFrame = -1;
    int inputFrame = -1;
    int panelCounter = 0;
    int widgetCounter = 0;
};

SystemState& S() {
    static SystemState* state = new SystemState();  // outlives static destruction, like the world
    return *state;
}

// The upright box around the mapped rectangle. Under rotation it is larger than the shape itself:
// a 100 x 100 square turned by 45 degrees gives about 141 x 141. A rotated panel therefore clips
// to this box, not to its slanted edges.
UiRect Bounds(const UiAffine& map, const UiRect& r) {
    Vector2 p[4] = {map.Apply({r.xMin, r.yMin}), map.Apply({r.xMax, r.yMin}), map.Apply({r.xMax, r.yMax}),
                    map.Apply({r.xMin, r.yMax})};
    UiRect b(p[0].x, p[0].y, p[0].x, p[0].y);
    for (const Vector2& q : p) {
        b.xMin = std::min(b.xMin, q.x);
        b.yMin = std::min(b.yMin, q.y);
        b.xMax = std::max(b.xMax, q.x);
        b.yMax = std::max(b.yMax, q.y);
    }
    return b;
}

void Visit(Object& o, const UiAffine& parentMap, PanelContext context, bool isRoot) {
    SystemState& s = S();
    if (!o.activeSelf()) return;
    // A nested root is a tree of its own, collected from its own registration.
    if (!isRoot && o.GetComponent<UiRoot>()) return;
    UiAffine map = isRoot ? parentMap : parentMap * UiAffine::FromLocal(o.transform());
    // Panels are handled before widgets so that a panel also governs widgets on its own object,
    // whatever the order of the components.
    for (auto& c : o.components()) {
        auto* panel = dynamic_cast<Panel*>(c.get());
        if (!panel || !panel->isActiveAndEnabled()) continue;
        context.alpha *= panel->alpha;
        context.depth = panel->depth;
        context.order = ++s.panelCounter;
        if (panel->clipping) {
            UiRect clip = Bounds(map, panel->clipRect());
            // Until a first clip is set the context's rectangle means nothing, so it is replaced,
            // not intersected.
            context.clip = context.clipped ? UiRect::Intersect(context.clip, clip) : clip;
            context.clipped = true;
        }
    }
    for (auto& c : o.components()) {
        auto* widget = dynamic_cast<Widget*>(c.get());
        if (!widget || !widget->isActiveAndEnabled()) continue;
        widget->PrepareGeometry();
        UiWidgetEntry& e = s.entries.emplace_back();
        e.widget = widget;
        e.localToScreen = map;
        e.clip = context.clip;
        e.clipped = context.clipped;
        e.alpha = context.alpha;
        e.panelDepth = context.depth;
        e.panelOrder = context.order;
        e.depth = widget->depth;
        e.order = ++s.widgetCounter;
    }
    for (size_t i = 0; i < o.childCount(); ++i) Visit(*o.GetChild(i), map, context, false);
}

}  // namespace

const std::vector<UiWidgetEntry>& UiSystem::CollectWidgets() {
    SystemState& s = S();
    s.entries.clear();
    s.panelCounter = 0;
    s.widgetCounter = 0;
    // Roots may be registered from a handler while we walk; index, don't iterate.
    for (size_t i = 0; i < s.roots.size(); ++i) {
        UiRoot* root = s.roots[i].get();
        if (!root || !root->isActiveAndEnabled()) continue;
        Visit(*root->gameObject(), root->CanvasToScreenMap(), PanelContext{}, true);
    }
    // Panel order comes before widget depth, so panels of equal depth never interleave: a widget
    // of depth 50 in the first panel still lies under one of depth 1 in the second. Widgets under
    // no panel have order 0 and come before panels of depth 0, whose orders start at 1. The widget
    // order is unique, which leaves no ties for the unstable sort.
    std::sort(s.entries.begin(), s.entries.end(), [](const UiWidgetEntry& a, const UiWidgetEntry& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.panelOrder != b.panelOrder) return a.panelOrder < b.panelOrder;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    return s.entries;
}

Widget* UiSystem::WidgetAt(Vector2 screen) {
    if (ImmediateGui::Covers(screen)) return nullptr;
    const auto& entries = CollectWidgets();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->alpha < 0.001f) continue;
        if (it->clipped && !it->clip.Contains(screen)) continue;
        if (!it->widget->IsHitTarget()) continue;
        // The point is taken back into the widget's own space, so a rotated widget is hit by its
        // true shape. A widget whose map has no inverse, such as one with zero scale, cannot be
        // hit.
        UiAffine inverse;
        if (!it->localToScreen.Invert(inverse)) continue;
        if (it->widget->localRect().Contains(inverse.Apply(screen))) return it->widget;
    }
    return nullptr;
}

bool UiSystem::IsPointerOverUi() {
    Vector3 mouse = Input::mousePosition();
    // An immediate-mode control over the point is UI too, though no widget answers there.
    return ImmediateGui::Covers({mouse.x, mouse.y}) || WidgetAt({mouse.x, mouse.y}) != nullptr;
}

const UiDrawList& UiSystem::BuildDrawList() {
    SystemState& s = S();
    CollectWidgets();
    s.drawList.Clear();
    UiQuadWriter writer(s.drawList);
    for (const UiWidgetEntry& e : s.entries) {
        if (e.alpha <= 0) continue;
        if (e.clipped && !Bounds(e.localToScreen, e.widget->localRect()).Overlaps(e.clip)) continue;
        writer.BeginWidget(e.localToScreen, e.clipped ? &e.clip : nullptr, e.alpha);
        e.widget->Fill(writer);
    }
    ImmediateGui::Fill(s.drawList);
    // A list built inside a frame may point at widgets the frame's end destroys: build afresh after it.
    s.drawListFrame = World::inFrame() ? -1 : Time::frameCount();
    return s.drawList;
}

const UiDrawList* UiSystem::FrameDrawList() {
    SystemState& s = S();
    // While the frame is still running the stamp stays at -1, so each call then builds again.
    if (s.drawListFrame != Time::frameCount()) BuildDrawList();
    return &s.drawList;
}

void UiSystem::Register(UiRoot* root) {
    SystemState& s = S();
    Input::SetPointerOverUiQuery(&UiSystem::IsPointerOverUi);
    s.roots.erase(std::remove_if(s.roots.begin(), s.roots.end(), [](const Ref<UiRoot>& r) { return !r; }),
                  s.roots.end());
    if (std::find(s.roots.begin(), s.roots.end(), Ref<UiRoot>(root)) == s.roots.end())
        s.roots.emplace_back(root);
}

void UiSystem::Unregister(UiRoot* root) {
    SystemState& s = S();
    s.roots.erase(std::remove_if(s.roots.begin(), s.roots.end(),
                                 [root](const Ref<UiRoot>& r) { return !r || r.get() == root; }),
                  s.roots.end());
    if (!s.roots.empty()) return;
    // With the last root gone (a scene change, a test's end) nothing carries over to the next UI; the
    // frame counter may even start again from zero.
    s.drawList.Clear();
    s.drawListFrame = -1;
    s.inputFrame = -1;
    UiInput::Reset();
}

size_t UiSystem::rootCount() {
    SystemState& s = S();
    return size_t(
        std::count_if(s.roots.begin(), s.roots.end(), [](const Ref<UiRoot>& r) { return bool(r); }));
}

void UiSystem::ProcessInputOncePerFrame() {
    SystemState& s = S();
    if (s.inputFrame == Time::frameCount()) return;
    // Stamped before processing, so a handler that gets back here in the same frame does not start
    // a second pass.
    s.inputFrame = Time::frameCount();
    UiInput::Process();
}

namespace {
void ResetUiSystem() {
    S() = SystemState();
    UiInput::Reset();
}
const ResetRegistration kReset{"UI system", ResetScope::Process, ResetUiSystem};
}  // namespace

}  // namespace engine
