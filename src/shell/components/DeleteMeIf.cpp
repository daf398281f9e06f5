/*
 * Destroys its object in Awake when isJtf2 equals the menu's flag.
 */
#include "shell/components/DeleteMeIf.h"

#include "campaign/MenuLinks.h"
#include "engine/core/Object.h"

void DeleteMeIf::Awake() {
    if (isJtf2 == MenuLinks::DebugMans()) engine::Object::Destroy(gameObject());
}
