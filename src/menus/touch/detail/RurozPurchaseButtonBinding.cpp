/*
 * Keeps two process-wide callables that Install replaces and that Bind and Disable forward to,
 * doing nothing while they are empty.
 */
#include "menus/touch/detail/RurozPurchaseButtonBinding.h"

namespace {

// A function-local static is constructed on first use, so Install can run during static
// initialisation too.
RurozPurchaseButtonBinding::Bind_& BindFn() {
    static RurozPurchaseButtonBinding::Bind_ f;
    return f;
}
RurozPurchaseButtonBinding::Disable_& DisableFn() {
    static RurozPurchaseButtonBinding::Disable_ f;
    return f;
}

}  // namespace

void RurozPurchaseButtonBinding::Install(Bind_ bind, Disable_ disable) {
    BindFn() = std::move(bind);
    DisableFn() = std::move(disable);
}

void RurozPurchaseButtonBinding::Bind(RurozDetailPanel& panel, engine::Object& button) {
    if (BindFn()) BindFn()(panel, button);
}

void RurozPurchaseButtonBinding::Disable(engine::Object& button) {
    if (DisableFn()) DisableFn()(button);
}
