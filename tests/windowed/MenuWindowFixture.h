// A window test fixture for the touch menus: frames, pointer input and taps by widget name that wait for the
// menu's slides to settle.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "WindowedFixture.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/RurozUISlider.h"
#include "support/UiDriver.h"

namespace windowed {

template <class Base>
class MenuWindowFixture : public WindowedFixture<Base> {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_NO_FATAL_FAILURE(this->Frame());
    }
    void Mouse(engine::InputEvent::Type type, engine::Vector2 at, int button = 0) {
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        e.button = button;
        engine::Input::Inject(e);
        Frames(1);
    }
    // Frames until no tab slides on its own any more.
    void Settle() {
        Frames(2);
        for (int i = 0; i < 2000; ++i) {
            bool moving = false;
            for (auto& tab : RurozUISlider::Instance()->tabs) moving = moving || tab->autoScroll;
            if (!moving) break;
            Frames(1);
        }
        Frames(2);
    }
    void Tap(const std::string& widget) {
        auto at = UiDriver::WidgetCenter(widget);
        ASSERT_TRUE(at) << widget;
        Mouse(engine::InputEvent::Type::PointerDown, *at);
        Mouse(engine::InputEvent::Type::PointerUp, *at);
        Settle();
    }
};

}  // namespace windowed
