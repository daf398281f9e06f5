/*
 * Drives the UI in tests by finding widgets through their object's name and injecting pointer
 * events. A widget is tapped at its screen centre; if the object, widget or centre is missing, the
 * tap answers false and injects nothing.
 */
#include "support/UiDriver.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

using engine::InputEvent;

engine::Widget* UiDriver::FindWidget(const std::string& name) {
    engine::Object* o = engine::Object::Find(name);
    return o ? o->GetComponent<engine::Widget>() : nullptr;
}

std::optional<engine::Vector2> UiDriver::WidgetCenter(const std::string& name) {
    engine::Widget* w = FindWidget(name);
    return w ? w->ScreenCenter() : std::nullopt;
}

// Runs no frame itself, unlike TapAt, so the caller decides when frames pass.
void UiDriver::PointerDown(engine::Vector2 screen) {
    engine::Input::Inject({InputEvent::Type::PointerDown, screen});
}

void UiDriver::PointerUp(engine::Vector2 screen) {
    engine::Input::Inject({InputEvent::Type::PointerUp, screen});
}

void UiDriver::PointerMove(engine::Vector2 screen) {
    engine::Input::Inject({InputEvent::Type::PointerMove, screen});
}

// Press and release go into separate frames, so a frame runs with the pointer held down in
// between.
void UiDriver::TapAt(engine::Vector2 screen) {
    PointerMove(screen);
    PointerDown(screen);
    engine::World::RunFrame();
    PointerUp(screen);
    engine::World::RunFrame();
}

bool UiDriver::TapWidgetOn(engine::Object* object) {
    auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
    auto centre = widget ? widget->ScreenCenter() : std::nullopt;
    if (!centre) return false;
    TapAt(*centre);
    return true;
}

bool UiDriver::TapWidget(const std::string& name) {
    auto centre = WidgetCenter(name);
    if (!centre) return false;
    TapAt(*centre);
    return true;
}
