/*
 * Answers whether a picker or the full-screen view is open, and closes them in a fixed order with
 * the pickers first.
 */
#include "menus/touch/workbench/RurozModalViews.h"

#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"

bool RurozModalViews::AnyOpen() {
    return RurozEquipmentpicker::IsActive() || RurozColorpicker::IsActive() ||
           RurozFullscreenView::ActiveInstance();
}

bool RurozModalViews::CloseTopmost() {
    if (RurozEquipmentpicker::IsActive()) {
        RurozEquipmentpicker::Show(false, nullptr, nullptr);
    } else if (RurozColorpicker::IsActive()) {
        RurozColorpicker::Hide();
    } else if (!RurozFullscreenView::ActiveInstance()) {
        return false;
    }
    // Also reached after a picker was closed, so a single call leaves the full-screen view too.
    if (RurozFullscreenView* view = RurozFullscreenView::ActiveInstance()) view->SetFullscreen(false);
    return true;
}
