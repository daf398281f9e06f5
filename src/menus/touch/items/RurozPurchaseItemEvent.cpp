/*
 * Turns a tap on a buy button into a purchase of the linked entry. Awake hooks the button to
 * OnClick, which checks the tap and the balance and then either opens the message box or, for a
 * first squad, buys at once. Both ways end in BuyTheThing, which takes its quantity from the
 * static RurozMessageBox::currQty. Which of the two links is set, panel or squadSelect, decides
 * the colour, the redraw and the squad rules.
 */
#include "menus/touch/items/RurozPurchaseItemEvent.h"

#include <cctype>
#include <string>
#include <utility>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozUISlider.h"
#include "platform_sdk/Hublane.h"
#include "shell/LocStrings.h"

namespace {
std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that itself contains `what` is
    // not expanded again. `what` must not be empty, or the loop would never end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

void RurozPurchaseItemEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozPurchaseItemEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozPurchaseItemEvent::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    // Without a menu root the tap counts as a tap and not as a slide.
    if (!started || !enabled() || (root && !root->NotScrolling()) || !dataItem) return;
    RurozData* hub = RurozData::Instance();
    const auto& loc = LocStrings::strings;
    auto tooLittle = [&] {
        RurozMessageBox::Show(loc["insufficientSilver"], loc["youCannotAffordNoIAP"], RurozMsg::OKOnly,
                              nullptr, loc["ok"], nullptr, loc["ok"], nullptr, 0, false, false);
    };
    if (squadSelect.screen) {
        // A squad is bought once: taps that land while the screen slides on to its recruitment buy nothing.
        const std::string objectName =
            dataItem->gameObject() ? dataItem->gameObject()->name() : dataItem->name;
        if (hub->CreateInventoryObject()->HasItem(objectName) > 0 && !dataItem->multiPurchase) return;
        // With 200 silver and a squad costing 1100 with accessories, 1200 covers it: the balance
        // becomes 1200 and the purchase follows. With 50 silver, 1050 falls short and nothing is
        // granted.
        if (squadSelect.anySquadOwned && !squadSelect.anySquadOwned()) {
            // The first squad comes with 1000 silver, granted only with a purchase that then goes through.
            if (hub->Silver() + 1000 < dataItem->SilverCostWithAccessories()) return tooLittle();
            // No box is shown on this path, so the quantity BuyTheThing reads has to be set here;
            // it could still hold the number from an earlier box.
            RurozMessageBox::currQty = 1;
            hub->Silver(hub->Silver() + 1000);
            BuyTheThing();
            return;
        }
    }
    if (hub->Silver() < dataItem->silverCost) return tooLittle();
    const std::string objectName = dataItem->gameObject() ? dataItem->gameObject()->name() : dataItem->name;
    std::string itemName = loc[objectName];
    if (itemName.empty()) itemName = objectName;
    RurozMessageBox::Show(
        loc[dataItem->multiPurchase ? "howMany" : "purchase?"],
        ReplaceAll(loc["likeToPurchase"], "{itemName}", itemName), RurozMsg::OKCancel,
        [self = engine::Ref<RurozPurchaseItemEvent>(this)] {
            if (self) self->BuyTheThing();
        },
        Upper(loc["buy"]), nullptr, Upper(loc["cancel"]), dataItem.get(), 1, false, true);
}

void RurozPurchaseItemEvent::BuyTheThing() {
    if (!dataItem) return;
    if (dataItem->isGun && dataItem->fallowbyContentSet > 0)
        Hublane::Event("{hublane:event.buyexpansionweapon:buys any expansion pack weapon}");
    // Copied once, so the loops below run a fixed number of times even if the box's quantity
    // changes during a purchase.
    const int quantity = RurozMessageBox::currQty;
    if (panel.panel) {
        const int color = panel.selectedColor ? panel.selectedColor() : 0;
        for (int i = 0; i < quantity; ++i) dataItem->OnPurchase(color, false);
        if (panel.refreshPurchaseData) panel.refreshPurchaseData();
    } else if (squadSelect.screen) {
        for (int i = 0; i < quantity; ++i) dataItem->OnPurchase(0, false);
    }
}

RurozPurchaseItemEvent* RurozPurchaseItemEvent::AttachToPanel(engine::Object& button,
                                                              engine::Component& panel,
                                                              RurozListDataItem* entry,
                                                              std::function<int()> selectedColor,
                                                              std::function<void()> refreshPurchaseData) {
    // Reusing the component keeps a single click listener on the button. It is enabled again
    // because Detach may have switched it off, and the squad link is cleared so that OnClick skips
    // the squad rules.
    auto* buy = button.GetComponent<RurozPurchaseItemEvent>();
    if (!buy) buy = button.AddComponent<RurozPurchaseItemEvent>();
    buy->setEnabled(true);
    buy->dataItem = entry;
    buy->panel = {&panel, std::move(selectedColor), std::move(refreshPurchaseData)};
    buy->squadSelect = {};
    return buy;
}

void RurozPurchaseItemEvent::Detach(engine::Object& button) {
    if (auto* buy = button.GetComponent<RurozPurchaseItemEvent>()) buy->setEnabled(false);
}
