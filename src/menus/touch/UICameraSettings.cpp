/*
 * Writes five input switches to a UI camera once, in Awake; nothing here applies them again if
 * `uiCamera` is assigned later.
 */
#include "menus/touch/UICameraSettings.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/UiCamera.h"

void UICameraSettings::Awake() {
    if (!uiCamera) uiCamera = engine::Ref<engine::UiCamera>(gameObject()->GetComponent<engine::UiCamera>());
    engine::UiCamera* camera = uiCamera.get();
    // Without a camera only the warning is left to do.
    if (!camera) {
        engine::Log::Warning("UI camera settings: no UI camera on " + gameObject()->name());
        return;
    }
    camera->allowMultiTouch = true;
    camera->useMouse = true;
    camera->useKeyboard = true;
    camera->useTouch = false;
    camera->useController = false;
}
