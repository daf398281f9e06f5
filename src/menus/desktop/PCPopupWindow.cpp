/*
 * Shows one modal message at a time in the scene's single window, reached through a static
 * instance that Awake sets and OnDestroy clears. Show fills in the texts, stores the two actions
 * and opens the window body; ClickOK or ClickCancel closes the body and runs the matching action.
 * Update turns a released Escape into one of those two clicks. The quantity and gun-sale panels
 * share the same body, silver strip, cancel action and `justShowed` flag.
 */
#include "menus/desktop/PCPopupWindow.h"

#include <utility>

#include "campaign/RurozData.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

// Raised on opening and lowered by the first Update that finds the window open, which ignores
// Escape that once.
bool PCPopupWindow::justShowed = false;

namespace {
engine::Ref<PCPopupWindow>& Instance() {
    static engine::Ref<PCPopupWindow> ref;
    return ref;
}
// These statics outlive the window object, so they are put back to their starting values per
// scene; the quantity goes back to 1, not 0.
const engine::ResetRegistration kReset{"PCPopupWindow", engine::ResetScope::Scene, [] {
                                           Instance() = {};
                                           PCPopupWindow::justShowed = false;
                                           PCPopupWindow::currData = {};
                                           PCPopupWindow::selectedGun = 0;
                                           PCPopupWindow::sellingAttachments = false;
                                           PCPopupWindow::currQuantity = 1;
                                           PCPopupWindow::isSelling = false;
                                           PCPopupWindow::isSellingGun = false;
                                           PCPopupWindow::numOwned = 0;
                                       }};

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}
}  // namespace

void PCPopupWindow::Register() {
    engine::Messages::Register<PCPopupWindow>("ClickOK", &PCPopupWindow::ClickOK);
    engine::Messages::Register<PCPopupWindow>("ClickCancel", &PCPopupWindow::ClickCancel);
    engine::Messages::Register<PCPopupWindow>("QuantityUp", &PCPopupWindow::QuantityUp);
    engine::Messages::Register<PCPopupWindow>("QuantityDown", &PCPopupWindow::QuantityDown);
    engine::Messages::Register<PCPopupWindow>("Purchase", &PCPopupWindow::Purchase);
    engine::Messages::Register<PCPopupWindow>("CancelPurchase", &PCPopupWindow::CancelPurchase);
    engine::Messages::Register<PCPopupWindow>("SellGun", &PCPopupWindow::SellGun);
    engine::Messages::Register<PCPopupWindow>("ButtonPressed", &PCPopupWindow::ButtonPressed);
}

PCPopupWindow* PCPopupWindow::instance() {
    return Instance().get();
}

void PCPopupWindow::Awake() {
    Instance() = this;
}

void PCPopupWindow::OnDestroy() {
    // Clears the reference only if it still points here, so a window that has since taken over
    // stays registered.
    if (Instance().get() == this) Instance() = {};
}

// The body is found as the cancel button's direct parent. The button must therefore be set and
// stay right under the body: without it this gives null, and the callers then neither open nor
// close the window.
engine::Object* PCPopupWindow::windowBody() const {
    engine::Object* cancel = cancelButton.get();
    return cancel ? cancel->parent() : nullptr;
}

void PCPopupWindow::AskToQuit(Action onYes, Action onNo) {
    Show("QUIT", "Do you want to quit and exit to desktop?", PCPopupStyle::OKCancel, std::move(onYes), "YES",
         std::move(onNo), "NO", false, false);
}

void PCPopupWindow::Show(const std::string& aHeaderText, const std::string& aBodyText, PCPopupStyle style,
                         Action aOnOk, const std::string& aOKText, Action aOnCancel,
                         const std::string& aCancelText, bool /*backOnComplete*/, bool /*showSilver*/) {
    PCPopupWindow* w = instance();
    // Without a window neither action is kept or run, so a caller can't count on an answer.
    if (!w) {
        engine::Log::Warning("popup \"" + aHeaderText + "\" without a popup window in the scene");
        return;
    }
    justShowed = true;
    w->displaySilver();
    SetShown(w->purchaseStuff, false);
    SetShown(w->nonPurchaseStuff, true);
    SetShown(w->sellStuff, false);
    // A message still open is replaced: its actions are overwritten here without being run.
    w->onOK = std::move(aOnOk);
    if (w->okText) w->okText->text = aOKText;
    w->onCancel = std::move(aOnCancel);
    if (w->cancelText) w->cancelText->text = aCancelText;
    if (w->headerText) w->headerText->text = aHeaderText;
    if (w->bodyText) w->bodyText->text = aBodyText;
    // OKOnly shows just OK, CancelOnly just cancel, and OKCancel both.
    SetShown(w->cancelButton, style == PCPopupStyle::OKCancel || style == PCPopupStyle::CancelOnly);
    SetShown(w->okButton, style != PCPopupStyle::CancelOnly);
    if (engine::Object* body = w->windowBody()) body->SetActive(true);
}

void PCPopupWindow::ShowGenericPopup(const std::string& header, const std::string& body) {
    Show(header, body, PCPopupStyle::OKOnly, {}, "OK", {}, "", false, true);
}

void PCPopupWindow::ClickOK() {
    if (engine::Object* body = windowBody()) body->SetActive(false);
    // The action may show the next message: it runs on a copy, so its own replacement stays.
    if (Action ok = onOK) ok();
    hideSilver();
}

void PCPopupWindow::ClickCancel() {
    hideSilver();
    // The body closes before the action runs, so a message raised by the action opens it again and
    // stays visible.
    if (engine::Object* body = windowBody()) body->SetActive(false);
    if (Action cancel = onCancel) cancel();
}

void PCPopupWindow::displaySilver() {
    if (silverText) silverText->text = std::to_string(RurozData::Instance()->Silver());
    SetShown(silverHolder, true);
}

void PCPopupWindow::hideSilver() {
    SetShown(silverHolder, false);
}

void PCPopupWindow::Update() {
    engine::Object* body = windowBody();
    if (!body || !body->activeInHierarchy()) return;
    if (justShowed) {
        justShowed = false;
        return;
    }
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // The cancel action has priority; a message that was given only an OK action is answered as
    // OK.
    if (onCancel)
        ClickCancel();
    else if (onOK)
        ClickOK();
}
