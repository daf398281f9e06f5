#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/desktop/PCPopupStyle.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

// The desktop front-end's one modal message window, with the silver strip every message shows. Escape
// answers it (cancel first), but not in the frame that raised it.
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

    // The two trailing flags change nothing: every message shows the silver strip.
    static void Show(const std::string& aHeaderText, const std::string& aBodyText, PCPopupStyle style,
                     Action aOnOk, const std::string& aOKText, Action aOnCancel,
                     const std::string& aCancelText, bool backOnComplete, bool showSilver);
    // The question before leaving for the desktop: YES runs `onYes`, NO `onNo`.
    static void AskToQuit(Action onYes, Action onNo);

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
};
