#pragma once

#include "engine/core/Component.h"

// Keeps the player's changes on disk while the touch menus run. The menus write every change into the
// settings store at once (a purchase, a sale, an equip, a fitted part, a recruit, a name, a setting, the
// launch of a mission); this component flushes the store at the end of each frame in which something
// changed, and when the menu scene ends, so a kill or a crash loses nothing the player has done.
class RurozSaveKeeper : public engine::Component {
public:
    // Flushes now: answers whether the file holds every change. A failed flush is logged by the store
    // and tried again, at most once a second, while the menus run.
    static bool Flush();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float retryAt_ = 0;
};
