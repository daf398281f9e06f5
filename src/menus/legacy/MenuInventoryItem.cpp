/*
 * Looks up the thumbnail's widgets by child name; a missing child or component leaves that
 * reference null, and the background sprite comes from the object itself.
 */
#include "menus/legacy/MenuInventoryItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"

void MenuInventoryItem::Bind() {
    engine::Object& o = *gameObject();
    auto find = [&o]<class T>(const char* name, engine::Ref<T>& out) {
        engine::Object* child = o.FindDescendant(name);
        out = child ? child->GetComponent<T>() : nullptr;
    };
    find(kNameLabel, nameLabel);
    find(kOwnedLabel, ownedLabel);
    find(kIcon, itemIcon);
    background = o.GetComponent<engine::Sprite>();
}
