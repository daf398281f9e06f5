/*
 * Edits a soldier's names through the on-screen keyboard. Opening the dialog fills the labels and
 * remembers the soldier; a name button opens a keyboard and keeps its serial, and each frame the
 * typed text is filtered and copied to the label until that keyboard ends. The labels hold the
 * edited names, so confirming reads them and not the keyboard.
 */
#include "menus/legacy/ChangeSoldierName.h"

#include <cstring>

#include "combat/CharacterInfo.h"
#include "combat/Utf8.h"
#include "engine/core/Object.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/ui/Label.h"
#include "shell/LocStrings.h"
#include "shell/SaveGame.h"

std::string ChangeSoldierName::Filter(std::string text) {
    // Spaces go before the cut, so they use up none of the twelve places; other refused characters
    // go after it and do. "12Abcdefghijkl" is cut to "12Abcdefghij" and ends as "Abcdefghij".
    std::erase(text, ' ');
    text = std::string(Utf8::Prefix(text, kMaxLength));
    // strchr also finds the terminating zero, so a zero byte needs a test of its own.
    std::erase_if(text, [](char c) { return c == '\0' || !std::strchr(alphabetAndAccents, c); });
    return text;
}

void ChangeSoldierName::Init(const std::string& fName, const std::string& lName) {
    currFirstName = fName;
    currLastName = lName;
    if (firstNameLabel) firstNameLabel->text = fName;
    if (lastNameLabel) lastNameLabel->text = lName;
    if (warningMessage) warningMessage->text.clear();
    // Forgets an earlier soldier: a dialog opened with bare names changes nobody when confirmed.
    soldier_.reset();
}

void ChangeSoldierName::Init(const std::shared_ptr<CharacterInfo>& guy) {
    if (!guy) return;
    Init(guy->firstName, guy->lastName);
    // Must follow the call above, which resets it.
    soldier_ = guy;
}

bool ChangeSoldierName::KeyboardOpen() const {
    return engine::TouchKeyboard::Opened(firstNameKeyboard_) ||
           engine::TouchKeyboard::Opened(lastNameKeyboard_);
}

void ChangeSoldierName::ButtonPressed(const std::string& id) {
    if (KeyboardOpen()) return;
    if (id == "FirstNameButton" || id == "LastNameButton") {
        const bool first = id == "FirstNameButton";
        const engine::Ref<engine::Label>& label = first ? firstNameLabel : lastNameLabel;
        LocStrings::Init();
        engine::TouchKeyboard* keyboard =
            engine::TouchKeyboard::Open(label ? label->text : "", LocStrings::strings["mustEnterName"]);
        (first ? firstNameKeyboard_ : lastNameKeyboard_) = keyboard->serial;
    } else if (id == "ConfirmNameChange") {
        // If the soldier no longer exists, nothing is written or saved and the dialog just closes.
        if (std::shared_ptr<CharacterInfo> guy = soldier_.lock()) {
            if (firstNameLabel && !firstNameLabel->text.empty()) guy->firstName = firstNameLabel->text;
            if (lastNameLabel && !lastNameLabel->text.empty()) guy->lastName = lastNameLabel->text;
            SaveGame::SaveToSettingsStore();
        }
        gameObject()->SetActive(false);
    }
}

bool ChangeSoldierName::Follow(unsigned serial, engine::Ref<engine::Label>& label,
                               const std::string& fallback) {
    engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Opened(serial);
    if (!keyboard) return false;  // another screen's keyboard took its place
    keyboard->TakeTypedKeys();
    keyboard->text = Filter(keyboard->text);
    if (label) label->text = keyboard->text;
    if (!engine::TouchKeyboard::Ended(*keyboard)) return true;
    // An emptied name falls back to the one the dialog was opened with.
    if (keyboard->text.empty() && label) label->text = fallback;
    engine::TouchKeyboard::Close();
    return false;
}

void ChangeSoldierName::Update() {
    if (firstNameKeyboard_ && !Follow(firstNameKeyboard_, firstNameLabel, currFirstName))
        firstNameKeyboard_ = 0;
    if (lastNameKeyboard_ && !Follow(lastNameKeyboard_, lastNameLabel, currLastName)) lastNameKeyboard_ = 0;
}
