#include "menus/touch/squad/RurozNameGunEvent.h"

#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "engine/core/Object.h"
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

void RurozNameGunEvent::OnClick() {
    RurozUISlider* slider = RurozUISlider::Instance();
    if (!nameLabel || (slider && !slider->NotScrolling())) return;
    oldName = gunName = nameLabel->text;
    keyboard = Keyboard{nameLabel->text};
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
    if (!keyboard) {
        if (activated) {
            activated = false;
            EnableSliding(true);
        }
        return;
    }
    keyboard->text = CleanName(keyboard->text);
    gunName = keyboard->text;
    if (nameLabel) nameLabel->text = gunName;
    if (!keyboard->done && !keyboard->cancelled && keyboard->active) return;

    // Done, cancelled or closed: a cancel keeps what was typed; only an empty name falls back.
    if (gunName.empty()) gunName = oldName;
    if (nameLabel) nameLabel->text = gunName;
    StoreName();
    keyboard.reset();
    EnableSliding(true);
}

void RurozNameGunEvent::FinishKeyboardInput() {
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
