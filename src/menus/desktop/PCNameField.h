#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

// A name field of the desktop pages on its text-entry widget: a click opens the keyboard on the label's
// text and the label shows what is typed; when the entry ends, the field drops every "|", falls back to
// the previous name when nothing is left, and hands the name to its page. No other rule applies to the
// text (no length limit, filter or capital). Kinds: the soldier's first and last name, the squad's name.
class PCNameField : public engine::Component {
public:
    engine::Ref<engine::Label> nameLabel;
    std::string oldName;
    float finishedTime = -666;  // engine time of the last end of typing
    bool activated = false;

    // The page gives the field its name.
    void setName(const std::string& newName);
    void FinishKeyboardInput();
    // The entry widget's click: typing starts on the keyboard.
    void OnClick();
    // Whether an entry on the keyboard is under way.
    bool typing() const { return serial_ != 0; }

    static void Register();

protected:
    virtual std::string& name() = 0;
    // Whether a click starts an entry now (the last-name field waits a second after the last one).
    virtual bool TakesClick() const { return true; }
    // An entry starts: the page hears of it.
    virtual void StartedTyping() {}
    // The entry's own reaction to the click (the last-name field activates).
    virtual void Clicked() {}
    virtual void Deliver(const std::string& name) = 0;

    void Start() override;
    void Update() override;

private:
    unsigned serial_ = 0;
    std::string beforeEntry_;
};
