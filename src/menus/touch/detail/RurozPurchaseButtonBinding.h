#pragma once
#include <functional>

namespace engine {
class Object;
}
class RurozDetailPanel;

// How a shop panel's buy button buys. The buying screens own the purchase event and install, once at
// start-up, what puts it on the button ("PurchasableButton", for the panel's entry) and what switches it
// off when the button equips instead. Until they are installed the button shows but buys nothing.
class RurozPurchaseButtonBinding {
public:
    RurozPurchaseButtonBinding() = delete;
    using Bind_ = std::function<void(RurozDetailPanel& panel, engine::Object& button)>;
    using Disable_ = std::function<void(engine::Object& button)>;

    // Wiring, kept for the process like registered types.
    static void Install(Bind_ bind, Disable_ disable);
    static void Bind(RurozDetailPanel& panel, engine::Object& button);
    static void Disable(engine::Object& button);
};
