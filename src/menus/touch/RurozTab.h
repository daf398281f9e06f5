#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

class RurozUISlider;

// One tab of the touch menus: a scene object whose direct children are its panels, laid side by side
// along x. The tab object's local position follows `offset`; the root steps every tab each frame, and a
// tab glides, scrolls on its own towards `scrollTo`, and snaps onto the nearest panel when it comes to rest.
class RurozTab {
public:
    // The resting y of a shown tab, and the y a tab slides to when it leaves upwards or downwards.
    static constexpr float center = -5;
    static constexpr float outside = 968;
    // The panel the menu scene shows when it next starts (the launching panel of a mission, "MainPanel"
    // after the training). Kept for the whole process.
    static std::string lastPanel;

    RurozTab(RurozUISlider* root, engine::Object* tabObject);

    engine::Ref<engine::Object> tab;
    RurozUISlider* slider = nullptr;
    bool allowsSliding = true;
    engine::Vector2 offset{0, center};
    engine::Vector2 scrollTo{0, center};
    bool autoScroll = false;
    engine::Vector2 velocity;
    std::vector<float> sliderPos;
    float farLeft = 0;
    float width = 0;
    bool active = false;

    const std::string& name() const;
    // Re-measures the panels (after panels were added, removed or moved).
    void Refresh();
    // One frame of motion with the root's drag delta and release velocity (zero for a tab not dragged).
    void Step(engine::Vector2 aDelta, engine::Vector2 aVelocity, float dt);
    void Show();
    void Hide();
    // Slides to the panel of that name (nothing when the tab has none) or to an x.
    void ScrollTo(const std::string& aPanelName);
    void ScrollTo(float aX);
    // Puts the view on the panel of that name (or on an x) at once.
    void SetTo(const std::string& aPanelName);
    void SetTo(float aX);
    void ScrollIn(bool aFromTop);
    void ScrollOut(bool aToTop);
    void ScrollVertical(bool aFromOutside, bool aTop);

    // The panel of that name among the direct children; none when there is none.
    engine::Object* Panel(const std::string& aPanelName) const;
    // The view position within the tab.
    float ViewPosition() const { return -(offset.x + farLeft); }
    // The name of the panel nearest to the view position (the first of equal distances); "" without panels.
    std::string NearestPanel() const;

private:
    void ApplyPosition();
    void FinishAutoScroll();
    void Snap();
};
