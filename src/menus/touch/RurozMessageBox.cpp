/*
 * Runs the menu's one message box: fills it, shows it and calls one of two stored actions when it
 * is answered. Show writes the texts, button layout and price into children found by name and
 * turns menu sliding off; Close hides the box and turns sliding on again. ShowPanel rests on Show,
 * with actions that scroll to named panels. The quantity, its limit, the price multiplier and the
 * affordability switch are static; Show sets them anew, so a caller that needs other values sets
 * them after it.
 */
#include "menus/touch/RurozMessageBox.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozUISlider.h"

int RurozMessageBox::currQty = 0;
// -1 means no limit beyond the fixed range that ChangeQuantity keeps.
int RurozMessageBox::maxQty = -1;
float RurozMessageBox::moneyMultiplier = 1;
bool RurozMessageBox::restrictIfPoor = true;

namespace {
engine::Ref<RurozMessageBox>& Box() {
    static engine::Ref<RurozMessageBox> box;
    return box;
}
void ResetBox() {
    Box().reset();
    RurozMessageBox::currQty = 0;
    RurozMessageBox::maxQty = -1;
    RurozMessageBox::moneyMultiplier = 1;
    RurozMessageBox::restrictIfPoor = true;
}
// The box outlives the clearing between scenes (the loading scene leaves it); it dies with its scene.
const engine::ResetRegistration kReset{"RurozMessageBox", engine::ResetScope::Process, ResetBox};

constexpr const char* kOrange = "<color=#f26f21ff>";
constexpr const char* kGrey = "<color='grey'>";

void SetSliding(bool on) {
    if (RurozUISlider* root = RurozUISlider::Instance()) root->enableSliding = on;
}

// Moves the object along x only and keeps its y and z. A null object is passed over, so Show can
// hand in a button that was not found.
void PlaceX(engine::Object* o, float x) {
    if (!o) return;
    engine::Vector3 p = o->transform().localPosition();
    o->transform().setLocalPosition({x, p.y, p.z});
}
}  // namespace

engine::Ref<RurozMessageBox>& RurozMessageBox::instanceRef() {
    return Box();
}

bool RurozMessageBox::IsOpen() {
    RurozMessageBox* box = instance();
    return box && box->gameObject()->activeSelf();
}

// Registers the box, looks up its buttons and switches the whole box off last. The dimming child
// is switched on here for good, as it is hidden and shown along with the box.
void RurozMessageBox::Awake() {
    instanceRef() = this;
    if (engine::Object* invisible = RurozHelper::GetChild(gameObject(), "InvisibleThis"))
        invisible->SetActive(true);
    cancelButton = RurozHelper::GetChild(gameObject(), "CancelButton");
    okButton = RurozHelper::GetChild(gameObject(), "OKButton");
    gameObject()->SetActive(false);
}

// A child that is missing or has no label is passed over, so a box without some of the texts still
// works.
void RurozMessageBox::SetText(const std::string& child, const std::string& text) {
    if (auto* label = RurozHelper::GetComponent<engine::Label>(gameObject(), child)) label->text = text;
}

void RurozMessageBox::SetShown(const std::string& child, bool shown) {
    if (engine::Object* o = RurozHelper::GetChild(gameObject(), child)) o->SetActive(shown);
}

void RurozMessageBox::Show(const std::string& aHeaderText, const std::string& aText, RurozMsg aMsgType,
                           Action aOnOK, const std::string& aOKText, Action aOnCancel,
                           const std::string& aCancelText, RurozListDataItem* item, int quantity,
                           bool doBackOnComplete, bool allowPricing) {
    RurozMessageBox* box = instance();
    // Without a box neither action is stored or called; the caller gets no answer, only the
    // warning in the log.
    if (!box) {
        engine::Log::Warning("RurozMessageBox: no box in the scene for \"" + aHeaderText + "\"");
        return;
    }
    box->onOK = std::move(aOnOK);
    box->onCancel = std::move(aOnCancel);
    box->itemToBuy = item;
    box->backOnOK = doBackOnComplete;
    currQty = quantity;
    // A limit or multiplier left over from the last message would otherwise apply to this one.
    maxQty = -1;
    moneyMultiplier = 1;
    restrictIfPoor = true;
    box->SetText("Header", aHeaderText);
    box->SetText("Label", aText);
    // Grey marks a price out of reach: 2 items at 150 cost 300, so with 250 silver the OK text
    // turns grey. Without an item it stays orange.
    bool poor = item && RurozData::Instance()->Silver() < quantity * item->SilverCostWithAccessories();
    box->SetText("OKLabel", std::string(poor ? kGrey : kOrange) + aOKText + "</color>");
    box->SetText("CancelLabel", aCancelText);
    engine::Object* ok = box->okButton.get();
    engine::Object* cancel = box->cancelButton.get();
    if (ok) ok->SetActive(aMsgType != RurozMsg::CancelOnly);
    if (cancel) cancel->SetActive(aMsgType != RurozMsg::OKOnly);
    // Placed anew at each call, because the last message may have left a lone button at the centre
    // or a pair at the sides.
    PlaceX(ok, aMsgType == RurozMsg::OKCancel ? -148.f : 0.f);
    PlaceX(cancel, aMsgType == RurozMsg::OKCancel ? 148.f : 0.f);
    box->gameObject()->SetActive(true);
    SetSliding(false);
    // With allowPricing off the price row is hidden, but the item stays in itemToBuy and ClickOK
    // still checks its price.
    if (!item || !allowPricing) {
        box->SetShown("PurchaseStuff", false);
        return;
    }
    box->SetShown("PurchaseStuff", true);
    box->SetText("SilverCost", std::to_string(item->SilverCostWithAccessories()));
    bool multi = item->multiPurchase;
    box->SetText("Amount", multi ? "1" : "");
    for (const char* arrow : {"LeftArrow", "RightArrow", "QTYLabel"}) box->SetShown(arrow, multi);
}

void RurozMessageBox::ShowPanel(const std::string& aHeaderText, const std::string& aText, RurozMsg aMsgType,
                                const std::string& aOKPanel, const std::string& aOKText,
                                const std::string& aCancelPanel, const std::string& aCancelText) {
    RurozMessageBox* box = instance();
    if (!box) {
        engine::Log::Warning("RurozMessageBox: no box in the scene for \"" + aHeaderText + "\"");
        return;
    }
    // The names are read only when an answer comes. A later plain Show leaves them in place but
    // replaces the actions that read them, so they have no effect then.
    box->okPanel = aOKPanel;
    box->cancelPanel = aCancelPanel;
    engine::Ref<RurozMessageBox> self(box);
    Show(
        aHeaderText, aText, aMsgType,
        [self] {
            if (self) self->ScrollOK();
        },
        aOKText,
        [self] {
            if (self) self->ScrollCancel();
        },
        aCancelText, nullptr, 0, false, true);
}

// An empty name means there is no panel to go to, and the answer does no more than close the box.
void RurozMessageBox::ScrollOK() {
    if (okPanel.empty()) return;
    if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo(okPanel);
}

void RurozMessageBox::ScrollCancel() {
    if (cancelPanel.empty()) return;
    if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo(cancelPanel);
}

void RurozMessageBox::Close() {
    gameObject()->SetActive(false);
    SetSliding(true);
}

void RurozMessageBox::ClickOK() {
    // Returning here leaves the box open with its action uncalled. 3 items at 200 with a
    // multiplier of 0.5 cost 300, so 299 silver is refused and 300 is enough.
    if (restrictIfPoor && itemToBuy) {
        float price = float(currQty * itemToBuy->SilverCostWithAccessories()) * moneyMultiplier;
        if (price > float(RurozData::Instance()->Silver())) return;
    }
    // The action may show the box again; copied so that it survives being replaced.
    Action ok = onOK;
    if (ok) ok();
    Close();
    if (backOnOK)
        if (RurozUISlider* root = RurozUISlider::Instance()) root->TabBack();
}

void RurozMessageBox::ClickCancel() {
    // Closed before the action runs, so sliding is on again for an action that scrolls, and a box
    // that the action opens stays open. The action is copied because Show may replace onCancel
    // while it runs.
    Close();
    Action cancel = onCancel;
    if (cancel) cancel();
}

void RurozMessageBox::ButtonPressed(const std::string& buttonId) {
    if (buttonId == "LeftArrow") ChangeQuantity(-1);
    if (buttonId == "RightArrow") ChangeQuantity(1);
}

// A step that would leave 1 to 98, or pass maxQty when one is set, is ignored and changes nothing:
// with maxQty at 5 and 5 chosen, the right arrow has no effect.
void RurozMessageBox::ChangeQuantity(int diff) {
    int n = currQty + diff;
    if (n < 1 || n > 98 || (maxQty != -1 && n > maxQty)) return;
    currQty = n;
    int cost = itemToBuy ? itemToBuy->SilverCostWithAccessories() : 0;
    SetText("SilverCost", engine::Numbers::Format(moneyMultiplier * float(cost * n)));
    SetText("Amount", std::to_string(n));
    auto* label = RurozHelper::GetComponent<engine::Label>(gameObject(), "OKLabel");
    if (!label) return;
    // Cuts the caption out of its old colour tags, which would otherwise pile up with each step:
    // all up to the first '>' goes, then all from the next '<' on. A caption without tags is kept
    // whole, but one that holds either character itself would be cut short.
    std::string plain = label->text;
    if (size_t open = plain.find('>'); open != std::string::npos) plain = plain.substr(open + 1);
    if (size_t close = plain.find('<'); close != std::string::npos) plain = plain.substr(0, close);
    bool poor = restrictIfPoor && RurozData::Instance()->Silver() < n * cost;
    label->text = std::string(poor ? kGrey : kOrange) + plain + "</color>";
}
