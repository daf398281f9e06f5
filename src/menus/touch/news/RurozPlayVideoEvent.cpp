/*
 * Plays a clip when the button on the same object is clicked, unless the menu is being scrolled.
 */
#include "menus/touch/news/RurozPlayVideoEvent.h"

#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/MovieManager.h"

void RurozPlayVideoEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozPlayVideoEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozPlayVideoEvent::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    // With no slider present the click counts as not scrolling; an empty id plays nothing.
    if ((root && !root->NotScrolling()) || videoId.empty()) return;
    MovieManager::PlayFullScreenMovie("Video/" + videoId + ".mp4", engine::Color(0, 0, 0, 1), true);
}
