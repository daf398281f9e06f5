/*
 * Ties the widget toolkit's component types to the names by which the ComponentRegistry knows
 * them. It is one flat list, run once per process, and a component missing from it cannot be
 * created by name from a layout through this registration.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/DragContents.h"
#include "engine/ui/DraggablePanel.h"
#include "engine/ui/HoverScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTexture.h"

namespace engine {

void UiComponents::Register() {
    // The flag is never cleared, so the list is not run a second time.
    static bool done = false;
    if (done) return;
    done = true;

    // The names are written out rather than derived from the types. Layouts refer to components by
    // these strings, so renaming a class leaves them working, while changing a string breaks the
    // layouts that use it.
    ComponentRegistry::Register<UiRoot>("UiRoot");
    ComponentRegistry::Register<UiCamera>("UiCamera");
    ComponentRegistry::Register<Widget>("Widget");
    ComponentRegistry::Register<Panel>("Panel");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<Sprite>("Sprite");
    ComponentRegistry::Register<UiTexture>("UiTexture");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<HoverScale>("HoverScale");
    ComponentRegistry::Register<Checkbox>("Checkbox");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollBar>("ScrollBar");
    ComponentRegistry::Register<ColorTween>("ColorTween");
    ComponentRegistry::Register<DraggablePanel>("DraggablePanel");
    ComponentRegistry::Register<DragContents>("DragContents");
}

}  // namespace engine
