#include "menus/touch/news/RurozEmailUrBrosEvent.h"

#include "engine/ui/Button.h"
#include "menus/touch/workbench/RurozFullscreenView.h"

void RurozEmailUrBrosEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozEmailUrBrosEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozEmailUrBrosEvent::OnClick() {
    // Where a mail would be composed, the edition only looks whether the model view covers the screen.
    if (!enabled() || RurozFullscreenView::ActiveInstance()) return;
}
