/*
 * Turns a tap into an opened recolour picker, for a soldier or for the workbench's gun.
 */
#include "menus/touch/squad/RurozStartColorpicker.h"

#include "engine/ui/Button.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"

void RurozStartColorpicker::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozStartColorpicker>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozStartColorpicker::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    // Ignores the tap that ends a scroll, and any tap while sliding is off. The picker turns
    // sliding off while it is open for a soldier.
    if (root && (root->hasScrolled || !root->enableSliding)) return;
    // Show is static and acts on the registered picker, so this button's own picker is registered
    // first.
    if (picker) picker->SetActiveInstance();
    if (soldierID != 0) {
        RurozEquipmentpicker::Show(true, soldierID, preview.get());
        return;
    }
    // Without a workbench the view stays null.
    RurozFullscreenView* view =
        workbench ? RurozHelper::GetComponent<RurozFullscreenView>(workbench->gameObject(), "Fullscreen")
                  : nullptr;
    RurozEquipmentpicker::Show(true, workbench.get(), view);
}

void RurozStartColorpicker::OnColorChange(engine::Color aColor) {
    if (workbench) workbench->SetColor(aColor);
}
