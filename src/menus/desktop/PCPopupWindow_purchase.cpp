// The dialog's quantity panel (buying or selling catalogue entries) and gun-sale panel.
#include <string>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCPopupWindow.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

engine::Ref<RurozListDataItem> PCPopupWindow::currData;
int PCPopupWindow::selectedGun = 0;
bool PCPopupWindow::sellingAttachments = false;
// Opening a panel sets it to 1, and the two quantity buttons keep it between 1 and 99.
int PCPopupWindow::currQuantity = 1;
bool PCPopupWindow::isSelling = false;
bool PCPopupWindow::isSellingGun = false;
// Read from the inventory when a sale opens; a purchase doesn't use it.
int PCPopupWindow::numOwned = 0;

namespace {
// Colour parts run from 0 to 1, so 242 becomes about 0.95. The `f` suffix matters: a whole-number
// division would give 0.
const engine::Color kArrowOn(242 / 255.f, 111 / 255.f, 33 / 255.f, 1);
const engine::Color kArrowOff(50 / 255.f, 50 / 255.f, 50 / 255.f, 1);

void SetText(const engine::Ref<engine::Label>& l, const std::string& text) {
    if (engine::Label* label = l.get()) label->text = text;
}

// The scene object's name, where there is one, is the key for the displayed text; otherwise the
// entry's own name serves.
std::string ObjectName(const RurozListDataItem& item) {
    return item.gameObject() ? item.gameObject()->name() : item.name;
}

// The fitted parts in the order a sale counts and returns them, with their colours.
std::vector<std::pair<const std::string*, int>> Parts(const RurozGunSaveInfo& g) {
    // The list holds pointers into `g`, so it must not outlive that gun. Pricing, the check for
    // parts and their return to the inventory all walk this list, which keeps the three in step
    // when a kind of part is added.
    return {{&g.gasId, g.gasColor},        {&g.gripId, g.gripColor},     {&g.irId, g.irColor},
            {&g.lightId, g.lightColor},    {&g.sightsId, g.sightsColor}, {&g.suppId, g.suppColor},
            {&g.triggerId, g.triggerColor}};
}

PCMarketplacePage* Page() {
    return PCMarketplacePage::instance();
}
}  // namespace

int PCPopupWindow::BuyTotal(const RurozListDataItem& data, int quantity) {
    return PCMarketplacePage::BuyPrice(data) * quantity;
}

int PCPopupWindow::SaleTotal(const RurozListDataItem& data, int quantity) {
    // Multiplies before dividing, so the fraction is dropped once for the whole sale: 3 units at
    // 12 give 36 / 5 = 7, where rounding each unit first would give 6.
    return data.silverCost * quantity / 5;
}

// `panel` must be one of this window's own three members, not a copy, because the loop below picks
// it out by address.
void PCPopupWindow::ShowPanel(const engine::Ref<engine::Object>& panel) {
    justShowed = true;
    // With no OK action left over from an earlier message, Escape can only reach the cancel action
    // set next.
    onOK = {};
    // Escape cancels the panel as its cancel button does.
    onCancel = [] {
        // The window is looked up when the action runs, not captured, so nothing happens if it has
        // gone by then.
        if (PCPopupWindow* w = instance()) w->CancelPurchase();
    };
    for (const engine::Ref<engine::Object>* p : {&purchaseStuff, &nonPurchaseStuff, &sellStuff})
        if (engine::Object* o = p->get()) o->SetActive(p == &panel);
    // The message's own two buttons are hidden, since a panel is answered through Purchase,
    // SellGun or CancelPurchase.
    for (const engine::Ref<engine::Object>* b : {&okButton, &cancelButton})
        if (engine::Object* o = b->get()) o->SetActive(false);
    if (engine::Object* body = windowBody()) body->SetActive(true);
}

void PCPopupWindow::ShowPurchaseStuff(RurozListDataItem* data) {
    PCPopupWindow* w = instance();
    // Leaves the dialog's state untouched when there is nothing to show or nowhere to show it.
    if (!w || !data) return;
    isSelling = false;
    isSellingGun = false;
    w->displaySilver();
    w->ShowPanel(w->purchaseStuff);
    currData = data;
    currQuantity = 1;
    SetText(w->purchaseButtonText, "PURCHASE");
    SetText(w->purchaseBodyText,
            "Would you like to purchase " + LocStrings::strings[ObjectName(*data)] + "?");
    // Comes last because it reads the mode, the entry and the quantity set above.
    w->ShowQuantity();
}

void PCPopupWindow::ShowSellStuff(RurozListDataItem* data) {
    PCPopupWindow* w = instance();
    if (!w || !data) return;
    isSelling = true;
    isSellingGun = false;
    w->displaySilver();
    w->ShowPanel(w->purchaseStuff);
    currData = data;
    currQuantity = 1;
    // The count is taken once, here; the right arrow's limit and the refresh after the sale both
    // go by it. It is looked up by the entry's own name, as the removal is.
    numOwned = RurozData::Instance()->CreateInventoryObject()->HasItem(data->name);
    SetText(w->purchaseButtonText, "SELL");
    SetText(w->purchaseBodyText, "Would you like to sell " + LocStrings::strings[ObjectName(*data)] + "?");
    w->ShowQuantity();
}

// Tests the next quantity, not the current one. With 100 silver and a price of 30, a quantity of 3
// can't grow, since 4 would cost 120. When selling, the limit is the number owned, and in both
// modes the quantity stops at 99.
bool PCPopupWindow::CanAddOne() const {
    const RurozListDataItem* data = currData.get();
    if (!data || currQuantity > 98) return false;
    if (isSelling) return numOwned >= currQuantity + 1;
    return RurozData::Instance()->Silver() >= BuyTotal(*data, currQuantity + 1);
}

// Redraws the number, the total and both arrows after a change. The arrows are only coloured here;
// QuantityUp and QuantityDown check the limits themselves, so a click on a grey arrow changes
// nothing.
void PCPopupWindow::ShowQuantity() {
    const RurozListDataItem* data = currData.get();
    if (!data) return;
    SetText(purchaseQtyText, std::to_string(currQuantity));
    SetText(purchaseSilverText,
            std::to_string(isSelling ? SaleTotal(*data, currQuantity) : BuyTotal(*data, currQuantity)));
    if (currQuantity > 1)
        showLeftPurchaseArrowOn();
    else
        showLeftPurchaseArrowOff();
    if (CanAddOne())
        showRightPurchaseArrowOn();
    else
        showRightPurchaseArrowOff();
}

void PCPopupWindow::QuantityUp() {
    if (!CanAddOne()) return;
    ++currQuantity;
    ShowQuantity();
}

void PCPopupWindow::QuantityDown() {
    if (currQuantity < 2) return;
    --currQuantity;
    ShowQuantity();
}

// Confirms the quantity panel for both modes, as `isSelling` decides. The panels close first, even
// when no entry is selected; in that case nothing else happens.
void PCPopupWindow::Purchase() {
    RurozListDataItem* data = currData.get();
    if (engine::Object* o = purchaseStuff.get()) o->SetActive(false);
    if (engine::Object* o = sellStuff.get()) o->SetActive(false);
    if (engine::Object* body = windowBody()) body->SetActive(false);
    if (!data) return;
    RurozData* hub = RurozData::Instance();
    if (isSelling) {
        // The credit is worked out for the whole quantity at once, so it equals the total the
        // panel showed; the units are then removed one by one.
        hub->Silver(hub->Silver() + SaleTotal(*data, currQuantity));
        RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
        for (int i = 0; i < currQuantity; ++i) inventory->Remove(data->name);
        hub->SaveAll();
    } else {
        for (int i = 0; i < currQuantity; ++i)
            if (!data->OnPurchase(0, false)) break;  // refused: nothing more is charged
    }
    PCMarketplacePage* page = Page();
    if (page) page->showStats(data);
    currData = {};
    // The list is rebuilt only when the last unit was sold, for example 3 of 3; after selling 2 of
    // 3 the entry still belongs there.
    if (page && isSelling && currQuantity >= numOwned) page->refreshCurrentCategory();
    if (page) page->updateSilver();
    ZiruvOrava::SaveToDisk();
    hideSilver();
    // Cleared only now because the refresh test above still needs it.
    isSelling = false;
}

// Closes either panel without trading anything and forgets the entry, the gun and the mode. Escape
// arrives here too, through the action set by ShowPanel.
void PCPopupWindow::CancelPurchase() {
    selectedGun = 0;
    currData = {};
    isSelling = false;
    isSellingGun = false;
    if (engine::Object* o = purchaseStuff.get()) o->SetActive(false);
    if (engine::Object* o = sellStuff.get()) o->SetActive(false);
    if (engine::Object* body = windowBody()) body->SetActive(false);
    hideSilver();
}

// Gives the full value, not the credit: callers divide the sum by 5. A base gun of 1000 with parts
// of 150 and 50 is worth 1200 with its parts, so it credits 240, or 200 without them. A base or
// part that has no catalogue entry adds 0.
int PCPopupWindow::GetGunValue(const RurozGunSaveInfo& gun, bool include) {
    RurozData* hub = RurozData::Instance();
    const RurozListDataItem* base = hub->Get("Guns", gun.baseGunId, false);
    int value = base ? base->silverCost : 0;
    if (!include) return value;
    for (const auto& [id, color] : Parts(gun)) {
        if (id->empty()) continue;
        // A fitted part is stored by id, while the catalogue is searched by name, so the id is
        // translated first; an empty name counts as no entry.
        const std::string name = RurozWorkbenchDetailsPanel::GetDataFromAttachmentID(*id);
        if (const RurozListDataItem* part = name.empty() ? nullptr : hub->Get("Attachments", name, false))
            value += part->silverCost;
    }
    return value;
}

// Looks only at whether an id is filled in, not at whether the catalogue knows the part. With
// `include` false the answer is always false.
bool PCPopupWindow::HasAttachments(const RurozGunSaveInfo& gun, bool include) {
    if (!include) return false;
    for (const auto& [id, color] : Parts(gun))
        if (!id->empty()) return true;
    return false;
}

void PCPopupWindow::ShowSellGunStuff(const RurozGunSaveInfo& data) {
    PCPopupWindow* w = instance();
    if (!w) return;
    isSelling = true;
    isSellingGun = true;
    w->displayGunSilver();
    w->ShowPanel(w->sellStuff);
    // Only the gun's number is kept; the toggle and the sale each look the gun up again in the
    // save.
    selectedGun = data.gunIndex;
    currQuantity = 1;
    // Each opening starts with the parts excluded, to match the unchecked box and the lower price
    // set below.
    sellingAttachments = false;
    SetText(w->sellBodyText, "Would you like to sell " + data.customName + "?");
    SetText(w->sellSilverText, std::to_string(GetGunValue(data, false) / 5));
    // A gun without parts has nothing to choose, so the box and its text are hidden.
    const bool parts = HasAttachments(data, true);
    if (engine::Sprite* box = w->sellAttachmentsToggle.get()) {
        box->gameObject()->SetActive(parts);
        box->spriteName = "UI_ICON_checkbox_unchecked";
        box->width = 36;
        box->height = 36;
    }
    if (engine::Label* l = w->sellAttachmentsText.get()) l->gameObject()->SetActive(parts);
}

void PCPopupWindow::ButtonPressed(const std::string& buttonId) {
    if (buttonId != "AttachmentsToggle") return;
    // The gun is looked up before the flag changes, so if it can't be found the box, the flag and
    // the price stay as they were.
    const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(selectedGun);
    if (!gun) return;
    sellingAttachments = !sellingAttachments;
    if (engine::Sprite* box = sellAttachmentsToggle.get())
        box->spriteName = sellingAttachments ? "UI_ICON_checkbox_checked" : "UI_ICON_checkbox_unchecked";
    SetText(sellSilverText, std::to_string(GetGunValue(*gun, sellingAttachments) / 5));
}

// Sells the gun chosen by ShowSellGunStuff: credits the silver, returns the parts not included,
// removes the gun and saves. If the number matches no gun, nothing is credited, but the panel
// still closes and the state is still reset.
void PCPopupWindow::SellGun() {
    if (engine::Object* o = sellStuff.get()) o->SetActive(false);
    if (engine::Object* body = windowBody()) body->SetActive(false);
    RurozData* hub = RurozData::Instance();
    const RurozGunSaveInfo* found = RurozSaveDataGuns::GunSave().Find(selectedGun);
    if (found) {
        // Works on a copy, so the gun's data stays usable whatever its removal below does to the
        // stored entry.
        const RurozGunSaveInfo gun = *found;
        hub->Silver(hub->Silver() + GetGunValue(gun, sellingAttachments) / 5);
        // Parts left out of the price go back to the inventory in their own colours; parts
        // included in it go with the gun.
        if (!sellingAttachments) {
            RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
            for (const auto& [id, color] : Parts(gun)) {
                if (id->empty()) continue;
                const std::string name = RurozWorkbenchDetailsPanel::GetDataFromAttachmentID(*id);
                if (!name.empty()) inventory->AddItem(name, "Attachments", color);
            }
        }
        if (auto* guns = dynamic_cast<RurozSaveDataGuns*>(hub->GetSave("GunDatabase"))) guns->Remove(gun);
        hub->SaveAll();
    }
    // 0 means no gun, so a later toggle or sale can't pick up this one's number.
    selectedGun = 0;
    sellingAttachments = false;
    isSellingGun = false;
    isSelling = false;
    if (PCMarketplacePage* page = Page()) {
        page->refreshCurrentCategory();
        page->updateSilver();
    }
    ZiruvOrava::SaveToDisk();
    hideSilver();
}

void PCPopupWindow::showLeftPurchaseArrowOn() {
    if (leftArrowBackground) leftArrowBackground->color = kArrowOn;
}
void PCPopupWindow::showLeftPurchaseArrowOff() {
    if (leftArrowBackground) leftArrowBackground->color = kArrowOff;
}
void PCPopupWindow::showRightPurchaseArrowOn() {
    if (rightArrowBackground) rightArrowBackground->color = kArrowOn;
}
void PCPopupWindow::showRightPurchaseArrowOff() {
    if (rightArrowBackground) rightArrowBackground->color = kArrowOff;
}

// The gun panel has a silver label of its own, so the amount is written there as well as on the
// common strip.
void PCPopupWindow::displayGunSilver() {
    SetText(gunSilverText, std::to_string(RurozData::Instance()->Silver()));
    displaySilver();
}
