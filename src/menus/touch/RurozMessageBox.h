#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozListDataItem;

// The box's buttons.
enum class RurozMsg { OKOnly = 0, OKCancel = 1, CancelOnly = 2 };

// The one modal message box of the touch menus: a header, a text, OK and/or Cancel with their labels
// and actions and, for buying and selling, a price with a quantity the player steps with two arrows.
// While it is open the menus do not slide and every other menu button refuses. OK refuses while the
// player cannot pay for the chosen quantity. Its widgets are named descendants (see Show).
class RurozMessageBox : public engine::Component {
public:
    using Action = std::function<void()>;

    static RurozMessageBox* instance() { return instanceRef().get(); }
    // Whether the box exists and is shown.
    static bool IsOpen();

    Action onOK, onCancel;
    std::string okPanel, cancelPanel;
    // Kept after the box closes: the sell-back flow reads the previous item.
    RurozListDataItem* itemToBuy = nullptr;
    bool backOnOK = false;
    engine::Ref<engine::Object> okButton, cancelButton;

    // Set again by every Show. maxQty -1: no limit but 98.
    static int currQty;
    static int maxQty;
    static float moneyMultiplier;
    static bool restrictIfPoor;

    static void Show(const std::string& aHeaderText, const std::string& aText, RurozMsg aMsgType,
                     Action aOnOK, const std::string& aOKText, Action aOnCancel,
                     const std::string& aCancelText, RurozListDataItem* item, int quantity,
                     bool doBackOnComplete, bool allowPricing);
    // Show with OK and Cancel going to the given panels ("" goes nowhere).
    static void ShowPanel(const std::string& aHeaderText, const std::string& aText, RurozMsg aMsgType,
                          const std::string& aOKPanel, const std::string& aOKText,
                          const std::string& aCancelPanel, const std::string& aCancelText);

    void ScrollOK();
    void ScrollCancel();
    void ClickOK();
    void ClickCancel();
    // "LeftArrow" and "RightArrow" step the quantity; other ids are ignored.
    void ButtonPressed(const std::string& buttonId);
    // Steps the quantity within 1..98 (and maxQty); 0 refreshes the price and the OK label.
    void ChangeQuantity(int diff);

protected:
    void Awake() override;

private:
    static engine::Ref<RurozMessageBox>& instanceRef();
    void SetText(const std::string& child, const std::string& text);
    void SetShown(const std::string& child, bool shown);
    void Close();
};
