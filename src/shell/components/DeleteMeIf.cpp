#include "shell/components/DeleteMeIf.h"

#include "engine/core/Object.h"
#include "menus/desktop/legacy/MainMenu_Controller.h"

void DeleteMeIf::Awake() {
    if (isJtf2 == MainMenu_Controller::currDebugMans) engine::Object::Destroy(gameObject());
}
