/*
 * Binds the row to the widgets below its own object by child name, and to the background on the
 * object itself; a child that is not found leaves its reference empty.
 */
#include "menus/legacy/MainMenu_MarketplaceButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void MainMenu_MarketplaceButton::Bind() {
    engine::Object& o = *gameObject();
    auto find = [&o]<class T>(const char* name, engine::Ref<T>& out) {
        engine::Object* child = o.FindDescendant(name);
        out = child ? child->GetComponent<T>() : nullptr;
    };
    find(kGold, gold);
    find(kSilver, silver);
    find(kItemName, itemName);
    find(kItemPrice, itemPrice);
    find(kNumOwned, numOwned);
    background = o.GetComponent<engine::Sprite>();
}
