#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}
class CharacterInfo;

// The legacy menu's rename dialog: a first and a last name typed on the on-screen keyboard (typed keys on
// the desktop), one keyboard at a time, each filtered to at most 12 of the 52 unaccented Latin letters, the
// apostrophe and the hyphen. Confirming writes the names to the soldier it was opened on and saves.
class ChangeSoldierName : public engine::Component {
public:
    static constexpr const char* alphabetAndAccents =
        "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm'-";
    static constexpr size_t kMaxLength = 12;

    std::string currFirstName, currLastName;
    engine::Ref<engine::Label> firstNameLabel, lastNameLabel, warningMessage;

    void Init(const std::string& fName, const std::string& lName);
    void Init(const std::shared_ptr<CharacterInfo>& guy);
    void ButtonPressed(const std::string& buttonId);

    // The typed text as a name may hold it: no spaces, the first 12 characters, only the allowed ones.
    static std::string Filter(std::string text);

protected:
    void Update() override;

private:
    bool KeyboardOpen() const;
    // One frame of an open keyboard; false once it has ended (and is dropped).
    bool Follow(unsigned serial, engine::Ref<engine::Label>& label, const std::string& fallback);
    unsigned firstNameKeyboard_ = 0, lastNameKeyboard_ = 0;  // the open keyboard's serial, 0 for none
    std::weak_ptr<CharacterInfo> soldier_;
};
