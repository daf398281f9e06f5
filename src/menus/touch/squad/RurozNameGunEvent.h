#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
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

    // The open keyboard's state; the player's typing (or a test) writes the text and the flags.
    struct Keyboard {
        std::string text;
        bool done = false;
        bool cancelled = false;
        bool active = true;
    };
    std::optional<Keyboard> keyboard;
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

private:
    void StoreName();
    static void EnableSliding(bool on);
};
