/*
 * Builds a dark layer that takes input and switches it on or off by polling the pickers and the
 * full-screen view once a frame, so none of them has to notify it.
 */
#include "menus/touch/workbench/RurozPickerDim.h"

#include "engine/core/Object.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "shell/ShellSceneKit.h"

RurozPickerDim* RurozPickerDim::Create(engine::Object* uiRoot) {
    engine::Object* layer = ShellSceneKit::AddChild(uiRoot, "PickerDim");
    layer->AddComponent<engine::Panel>()->depth = kDepth;
    // From the screen's bottom to the header's lower edge (the header stays usable: its BACK closes the
    // picker), wider than any screen.
    engine::Sprite* dim = ShellSceneKit::AddSprite(layer, "Dimmer", "White", 4000, 688,
                                                   engine::Color(0.02f, 0.03f, 0.05f, 0.82f), {0, -40, 0});
    dim->receivesInput = true;
    // Starts disabled, so it holds no taps before LateUpdate has seen an open picker.
    dim->setEnabled(false);
    auto* self = layer->AddComponent<RurozPickerDim>();
    self->dim_ = engine::Ref<engine::Sprite>(dim);
    return self;
}

void RurozPickerDim::LateUpdate() {
    const bool open = (RurozEquipmentpicker::IsActive() || RurozColorpicker::IsActive()) &&
                      !RurozFullscreenView::ActiveInstance();
    // Touches the sprite only when the state changes, not on each frame.
    if (dim_ && dim_->enabled() != open) dim_->setEnabled(open);
}
