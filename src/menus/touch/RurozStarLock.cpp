/*
 * Compares the player's stars with `requiredStars`: enough of them hides the lock panel, too few
 * hide the children and show the panel.
 */
#include "menus/touch/RurozStarLock.h"

#include "engine/ui/Label.h"
#include "menus/touch/RurozHelper.h"
#include "shell/PlayerValues.h"

void RurozStarLock::Apply() {
    engine::Object* lock = lockPanel.get();
    if (PlayerValues::totalStars >= requiredStars) {
        if (lock) lock->SetActive(false);
        return;
    }
    // The lock panel may itself be a child, so it is switched on last.
    for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->SetActive(false);
    if (!lock) return;
    if (auto* text = RurozHelper::GetComponent<engine::Label>(lock, "NumStarsText"))
        text->text = std::to_string(requiredStars);
    lock->SetActive(true);
}
