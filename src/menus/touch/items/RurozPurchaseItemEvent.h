#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozListDataItem;

// The buy button of the touch menus ("PurchasableButton" on the item detail panel, the buy and recruit
// buttons of the squad screen). A tap checks the balance against the entry's price, asks in the message
// box (with a quantity for entries bought in numbers) and on OK buys that many through the entry's own
// purchase, which charges, records and saves. A new player's first squad is recruited without a question.
class RurozPurchaseItemEvent : public engine::Component {
public:
    // The detail panel that owns the button: the colour chosen on it, and its redraw after a purchase.
    struct PanelLink {
        engine::Ref<engine::Component> panel;
        std::function<int()> selectedColor;
        std::function<void()> refreshPurchaseData;
    };
    // The squad selection screen that owns the button, and whether the player owns any squad yet.
    struct SquadSelectLink {
        engine::Ref<engine::Component> screen;
        std::function<bool()> anySquadOwned;
    };

    engine::Ref<RurozListDataItem> dataItem;
    PanelLink panel;
    SquadSelectLink squadSelect;
    // Set once the button has had its first frame; taps before that are ignored.
    bool started = false;

    void OnClick();
    // Buys RurozMessageBox::currQty units: the box's OK action.
    void BuyTheThing();

    // Makes a detail panel's button buy the panel's entry: the event is added once and re-aimed on every
    // later call. The panel hands in its chosen colour and its redraw.
    static RurozPurchaseItemEvent* AttachToPanel(engine::Object& button, engine::Component& panel,
                                                 RurozListDataItem* entry, std::function<int()> selectedColor,
                                                 std::function<void()> refreshPurchaseData);
    // Switches a button's buying off (the panel's button equips instead).
    static void Detach(engine::Object& button);

protected:
    void Awake() override;
    void Update() override { started = true; }
};
