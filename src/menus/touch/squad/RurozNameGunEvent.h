#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class TouchKeyboard;
}  // namespace engine
class RurozWorkbenchDetailsPanel;

// Naming a custom gun at the workbench: a tap on the gun's name label opens the on-screen keyboard on the
// current name; the name is cleaned every frame while it is typed and given to the workbench's custom gun
// (and saved with the gun records) when the keyboard closes. The menu does not slide while it is open.
class RurozNameGunEvent : public engine::Component {
public:
    static constexpr size_t kMaxLength = 22;
    // Space, digits, plain Latin letters, apostrophe, slash and hyphen.
    static const std::string kAllowed;
    static constexpr const char* kPlaceholder = "Name your gun!";

    // The on-screen keyboard this naming opened, while it is still the open one; null otherwise. The
    // player's typing (the platform's keyboard, the typed keys, or a test) writes its text and flags.
    engine::TouchKeyboard* keyboard() const;
    engine::Ref<engine::Label> nameLabel;
    std::string oldName;
    std::string gunName;
    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    float finishedTime = -666.f;
    bool activated = false;

    // The first letter upper-cased, cut to kMaxLength, then every character outside kAllowed removed. Every
    // path that stores a name cleans it so.
    static std::string CleanName(std::string text);
    void OnClick();
    // The finishing hook of a text input where there is no on-screen keyboard.
    void FinishKeyboardInput();

    // Puts the naming on the workbench's gun name label under `benchPanel`; none when it has no such label.
    static RurozNameGunEvent* Attach(engine::Object* benchPanel);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // The entry ends: an empty name falls back to the old one, the name goes to the gun, the menu slides.
    void EndEntry(bool slide);
    void StoreName();
    static void EnableSliding(bool on);
    unsigned keyboardSerial_ = 0;
};
