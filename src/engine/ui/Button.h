#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/UiInteractive.h"

namespace engine {

class Object;
class Widget;

// A push button on a widget's object. It reports press, release, click, hover and leave, with itself as
// the sender, to C++ handlers (the on... lists) and as named operations sent to target objects
// (AddMessage: "on click, call OpenShop on the object Shop"); the object's own components also get the
// toolkit's OnPress / OnClick / OnHover messages (UiMessages). While `isEnabled` is false it takes no
// input at all and its target shows the disabled tint. The state tints multiply the target widget's own
// colour, so a coloured sprite stays recognisable.
class Button : public UiInteractive {
public:
    enum class Trigger { OnPress, OnRelease, OnClick, OnHover, OnLeave };
    enum class State { Normal, Hover, Pressed, Disabled };
    using Handler = std::function<void(Button& sender)>;

    struct Message {
        Trigger trigger = Trigger::OnClick;
        Ref<Object> target;      // none: the object named `targetName`, else the button's own object
        std::string targetName;  // looked up when the message is sent (layouts name their targets)
        std::string function;
        std::optional<std::string> argument;

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("trigger", s.trigger,
                  EnumNames<Trigger, 5>{{"OnPress", "OnRelease", "OnClick", "OnHover", "OnLeave"}});
            visit("target", s.targetName);
            visit("function", s.function);
            visit("argument", s.argument);
        }
    };

    std::vector<Handler> onPress, onRelease, onClick, onHover, onLeave;
    std::vector<Message> messages;

    Ref<Widget> tweenTarget;      // none: the widget at tweenTargetPath, else on the button's own object
    std::string tweenTargetPath;  // see UiReference
    bool stateColors = true;
    Color hoverTint{0.9f, 0.9f, 0.9f, 1};
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};
    Color disabledTint{0.5f, 0.5f, 0.5f, 1};

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("isEnabled", s, Property<&Button::isEnabled, &Button::setIsEnabled>{});
        visit("tweenTargetPath", s.tweenTargetPath);
        visit("stateColors", s.stateColors);
        visit("hoverTint", s.hoverTint);
        visit("pressedTint", s.pressedTint);
        visit("disabledTint", s.disabledTint);
        visit("messages", s.messages, ObjectList<Message>{[](const Message& m) {
                  return m.function.empty() ? "has no function" : nullptr;
              }});
    }

    void AddMessage(Trigger trigger, Object* target, std::string function,
                    std::optional<std::string> argument = std::nullopt);

    bool isEnabled() const { return isEnabled_; }
    void setIsEnabled(bool enabled);
    State state() const;
    bool acceptsInput() const override { return isEnabled_; }

    void OnUiPress(bool pressed) override;
    void OnUiClick() override;
    void OnUiHover(bool over) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Fire(Trigger trigger, const std::vector<Handler>& handlers);
    Widget* Target();
    void ApplyStateColor();
    Color TintOf(State state) const;

    bool isEnabled_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    State tintedState_ = State::Normal;
    Color baseColor_ = Color::white();
    Color applied_ = Color::white();  // what the last tint left on the target
};

}  // namespace engine
