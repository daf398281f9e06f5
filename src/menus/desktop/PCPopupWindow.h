#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/desktop/PCPopupStyle.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class RurozGunSaveInfo;
class RurozListDataItem;

// The desktop front-end's one modal message window, with the silver strip every message shows. Escape
// answers it (cancel first), but not in the frame that raised it. Its two other panels buy or sell a
// quantity of a catalogue entry and sell a stored gun with or without its parts (PCPopupWindow_purchase):
// a buy is limited by the price it charges, a sale shows what it credits (a fifth of the price, whole).
class PCPopupWindow : public engine::Component {
public:
    using Action = std::function<void()>;

    static PCPopupWindow* instance();
    static bool justShowed;

    engine::Ref<engine::Object> silverHolder;
    engine::Ref<engine::Label> silverText;
    Action onOK, onCancel;
    engine::Ref<engine::Label> headerText, bodyText;
    engine::Ref<engine::Object> cancelButton, okButton;
    engine::Ref<engine::Label> cancelText, okText;
    engine::Ref<engine::Object> nonPurchaseStuff, purchaseStuff, sellStuff;
    engine::Ref<engine::Label> purchaseBodyText, purchaseQtyText, purchaseSilverText, purchaseButtonText;
    engine::Ref<engine::Sprite> leftArrowBackground, rightArrowBackground;
    engine::Ref<engine::Label> sellBodyText, sellSilverText, sellAttachmentsText, gunSilverText;
    engine::Ref<engine::Sprite> sellAttachmentsToggle;

    // The dialog's state, kept until the next opening, a confirmation or a cancel.
    static engine::Ref<RurozListDataItem> currData;
    static int selectedGun;  // the stored gun's number; 0 for none
    static bool sellingAttachments;
    static int currQuantity;
    static bool isSelling;
    static bool isSellingGun;
    static int numOwned;

    // The two trailing flags change nothing: every message shows the silver strip.
    static void Show(const std::string& aHeaderText, const std::string& aBodyText, PCPopupStyle style,
                     Action aOnOk, const std::string& aOKText, Action aOnCancel,
                     const std::string& aCancelText, bool backOnComplete, bool showSilver);
    // The question before leaving for the desktop: YES runs `onYes`, NO `onNo`.
    static void AskToQuit(Action onYes, Action onNo);

    // A message with one OK button.
    static void ShowGenericPopup(const std::string& header, const std::string& body);
    static void ShowPurchaseStuff(RurozListDataItem* data);
    static void ShowSellStuff(RurozListDataItem* data);
    static void ShowSellGunStuff(const RurozGunSaveInfo& data);
    // The base gun's price, with `aIncludeAttachments` plus each fitted part's.
    static int GetGunValue(const RurozGunSaveInfo& aGun, bool aIncludeAttachments);
    static bool HasAttachments(const RurozGunSaveInfo& aGun, bool aIncludeAttachments);
    // What `quantity` units of `data` cost or, selling, credit.
    static int BuyTotal(const RurozListDataItem& data, int quantity);
    static int SaleTotal(const RurozListDataItem& data, int quantity);
    void QuantityUp();
    void QuantityDown();
    void Purchase();
    void CancelPurchase();
    void SellGun();
    void ButtonPressed(const std::string& buttonId);
    void showLeftPurchaseArrowOn();
    void showLeftPurchaseArrowOff();
    void showRightPurchaseArrowOn();
    void showRightPurchaseArrowOff();
    void displayGunSilver();

    void ClickOK();
    void ClickCancel();
    void displaySilver();
    void hideSilver();

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Object* windowBody() const;
    // Shows one of the three panels in the window.
    void ShowPanel(const engine::Ref<engine::Object>& panel);
    // Whether one more unit can be bought or sold.
    bool CanAddOne() const;
    void ShowQuantity();
};
