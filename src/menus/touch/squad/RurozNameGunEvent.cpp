#include "menus/touch/squad/RurozNameGunEvent.h"

#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "engine/core/Object.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"

const std::string RurozNameGunEvent::kAllowed =
    " 0123456789QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm'/-";

std::string RurozNameGunEvent::CleanName(std::string text) {
    if (!text.empty() && std::islower(static_cast<unsigned char>(text[0])))
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    // Cut before filtering, so removed characters are not replaced from beyond the limit.
    if (text.size() > kMaxLength) text.resize(kMaxLength);
    std::string out;
    for (char c : text)
        if (kAllowed.find(c) != std::string::npos) out += c;
    return out;
}

void RurozNameGunEvent::Awake() {
    nameLabel = engine::Ref<engine::Label>(GetComponent<engine::Label>());
    if (nameLabel) gunName = nameLabel->text;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozNameGunEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozNameGunEvent::EnableSliding(bool on) {
    if (RurozUISlider* slider = RurozUISlider::Instance()) slider->enableSliding = on;
}

engine::TouchKeyboard* RurozNameGunEvent::keyboard() const {
    return engine::TouchKeyboard::Opened(keyboardSerial_);
}

void RurozNameGunEvent::OnClick() {
    RurozUISlider* slider = RurozUISlider::Instance();
    if (!nameLabel || (slider && !slider->NotScrolling())) return;
    oldName = gunName = nameLabel->text;
    keyboardSerial_ = engine::TouchKeyboard::Open(nameLabel->text, kPlaceholder)->serial;
    EnableSliding(false);
    activated = true;
}

void RurozNameGunEvent::StoreName() {
    if (RurozGunSaveInfo* gun = workbench ? workbench->customGun() : nullptr) {
        gun->customName = gunName;
        // Saved now, so the name survives a quit without a further workbench change.
        RurozData::Instance()->SaveAll();
    }
}

void RurozNameGunEvent::Update() {
    engine::TouchKeyboard* open = keyboard();
    if (!open) {
        // A keyboard another screen took over ends this entry as typed so far; that screen keeps the menu
        // still while its own keyboard is open.
        const bool otherKeyboard = engine::TouchKeyboard::Current() != nullptr;
        if (keyboardSerial_ != 0) EndEntry(!otherKeyboard);
        if (activated) {
            activated = false;
            if (!otherKeyboard) EnableSliding(true);
        }
        return;
    }
    // Where no platform keyboard types, the typed keys do; the cleaning runs every frame either way.
    open->TakeTypedKeys();
    open->text = CleanName(open->text);
    gunName = open->text;
    if (nameLabel) nameLabel->text = gunName;
    if (!engine::TouchKeyboard::Ended(*open)) return;
    // Done, cancelled or closed: a cancel keeps what was typed.
    engine::TouchKeyboard::Close();
    EndEntry(true);
}

void RurozNameGunEvent::EndEntry(bool slide) {
    keyboardSerial_ = 0;
    if (gunName.empty()) gunName = oldName;
    if (nameLabel) nameLabel->text = gunName;
    StoreName();
    if (slide) EnableSliding(true);
}

void RurozNameGunEvent::OnDisable() {
    // A bench that closes mid-entry ends it as typed, so the menu does not stay frozen.
    if (!keyboard()) return;
    keyboard()->done = true;
    Update();
}

void RurozNameGunEvent::FinishKeyboardInput() {
    // The text input's finish ends any on-screen entry too: one entry, one store.
    if (keyboard()) engine::TouchKeyboard::Close();
    keyboardSerial_ = 0;
    std::string text = nameLabel ? nameLabel->text : gunName;
    std::erase(text, '|');
    gunName = CleanName(text);
    if (gunName.empty()) gunName = oldName;
    if (nameLabel) nameLabel->text = gunName;
    StoreName();
    EnableSliding(true);
    activated = false;
    finishedTime = engine::Time::time();
}

RurozNameGunEvent* RurozNameGunEvent::Attach(engine::Object* benchPanel) {
    auto* bench = benchPanel ? benchPanel->GetComponent<RurozWorkbenchDetailsPanel>() : nullptr;
    engine::Object* labelObject = RurozHelper::GetChild(benchPanel, "GunName");
    if (!bench || !labelObject) return nullptr;
    if (!labelObject->GetComponent<engine::Button>()) labelObject->AddComponent<engine::Button>();
    auto* naming = labelObject->AddComponent<RurozNameGunEvent>();
    naming->workbench = engine::Ref<RurozWorkbenchDetailsPanel>(bench);
    return naming;
}
