#include "shell/components/DeleteMeIf.h"

#include "engine/core/Object.h"
#include "campaign/MenuLinks.h"

void DeleteMeIf::Awake() {
    if (isJtf2 == MenuLinks::DebugMans()) engine::Object::Destroy(gameObject());
}
