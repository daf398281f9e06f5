/*
 * Keeps a toggle's selected state together with the colours, caption and objects that show it.
 * Start records the sprite's original colour, may preset the state from the battle mode and
 * applies it through Toggle; taps arrive in OnClick, which checks the refusals first. With an
 * empty toggleGroup a second tap switches the toggle off again, while a radio member cannot be
 * switched off by its own taps. Update acts only on toggles with STUPIDFLICKER set.
 */
#include "menus/touch/missions/RurozSelectToggle.h"

#include <cmath>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMessages.h"
#include "menus/touch/missions/MissionMenuText.h"
#include "menus/touch/missions/RurozDifficultyCard.h"
#include "menus/touch/missions/RurozMapDot.h"
#include "mission/GameManager.h"
#include "shell/SceneObjectExtensions.h"

namespace {
constexpr int kShownLayer = 0;
constexpr int kHiddenLayer = 1;

// A missing inventory counts as owning none, which makes the UAV toggle ignore taps.
int UavsOwned() {
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    return inventory ? inventory->HasItem("conUAV") : 0;
}
}  // namespace

void RurozSelectToggle::Register() {
    engine::ComponentRegistry::Register<RurozSelectToggle>("RurozSelectToggle");
    engine::UiMessages::RegisterClick<RurozSelectToggle>(&RurozSelectToggle::OnClick);
}

void RurozSelectToggle::ShowThings(const RurozSelectToggle& toggle, bool shown) {
    for (const engine::Ref<engine::Object>& thing : toggle.thingsToMakeActive)
        if (thing)
            SceneObjectExtensions::SetLayerRecursively(thing.get(), shown ? kShownLayer : kHiddenLayer);
}

void RurozSelectToggle::ShowPlainCaption() {
    if (labelToRecolor && !localizedString.empty())
        labelToRecolor->text = MissionMenuText::Localized(localizedString);
}

void RurozSelectToggle::ShowColoredCaption() {
    if (labelToRecolor)
        labelToRecolor->text =
            MissionMenuText::Colored(selectedLabelColor, MissionMenuText::Localized(localizedString));
}

void RurozSelectToggle::Start() {
    // Without a sprite the whole object is destroyed, not just this component.
    if (!colorChange) {
        engine::Log::Info("No object given to RurozSelectToggle.");
        engine::Object::Destroy(gameObject());
        return;
    }
    // Must be read before Toggle recolours the sprite, because deselecting restores this colour.
    startColor = colorChange->color;
    startLabelColor = engine::Color::white();
    // -1 stands for no preset flag and leaves `selected` as it was set; if several flags are on,
    // the first in this chain wins.
    int preset = -1;
    if (selectedIfBombDefusal)
        preset = int(GameManager::GameMode::BombDefusal);
    else if (selectedIfTerroristHunt)
        preset = int(GameManager::GameMode::TerroristHunt);
    else if (selectedIfExtraction)
        preset = int(GameManager::GameMode::Extraction);
    if (preset >= 0) selected = GameManager::currGameMode == preset;
    Toggle(selected);
    // Toggle does not cover the objects here: a member already selected skips its group pass, and
    // one not selected returns at once, without even writing its caption.
    if (selected) {
        ShowThings(*this, true);
    } else {
        ShowPlainCaption();
        ShowThings(*this, false);
    }
}

void RurozSelectToggle::Toggle(bool aTo) {
    if (toggleGroup.empty()) {
        if (!aTo) {
            if (colorChange) colorChange->color = startColor;
            if (!isUAV) ShowPlainCaption();
            selected = false;
            return;
        }
        if (colorChange) colorChange->color = selectedColor;
        if (!isUAV) ShowColoredCaption();
        selected = true;
        return;
    }
    // A radio member ignores a request to switch off, so tapping the selected one keeps the
    // group's choice.
    if (!aTo) return;
    if (!selected) {
        // The group is cleared before this toggle's own state is set below, so a group that lists
        // this toggle too still ends with it selected.
        for (const engine::Ref<RurozSelectToggle>& member : toggleGroup) {
            if (!member) continue;
            if (member->colorChange) member->colorChange->color = member->startColor;
            member->selected = false;
            member->ShowPlainCaption();
            ShowThings(*member, false);
        }
        ShowThings(*this, true);
    }
    if (colorChange) colorChange->color = selectedColor;
    ShowColoredCaption();
    selected = true;
}

void RurozSelectToggle::OnClick() {
    if (!MissionMenuText::IsTap()) return;
    if (isUAV && UavsOwned() <= 0) return;
    // A locked difficulty only hides its card's contents; its toggle must not be chosen through the lock.
    if (auto* card = gameObject()->GetComponent<RurozDifficultyCard>(); card && card->IsLocked()) return;
    // Only a tap that is about to select this toggle turns the map dots off, so the test must come
    // before Toggle changes `selected`.
    if (!selected)
        for (const engine::Ref<RurozMapDot>& dot : RurozMapDot::allDots())
            if (dot) dot->TurnOff();
    // For a radio member already selected this passes false, which Toggle ignores; the map mode
    // below is written all the same.
    Toggle(!selected);
    if (localizedString == "terroristHunt")
        RurozMapDot::currentMode = 0;
    else if (localizedString == "bombDefusal")
        RurozMapDot::currentMode = 1;
    else if (localizedString == "extraction")
        RurozMapDot::currentMode = 2;
}

void RurozSelectToggle::Update() {
    if (!STUPIDFLICKER) return;
    engine::Transform& t = gameObject()->transform();
    engine::Vector3 p = t.localPosition();
    const float target = selected ? tabbedHeight : untabbedHeight;
    const float step = changeTabSpeed * engine::Time::deltaTime();
    // Within one step of the target the height snaps to it, or it would swing back and forth
    // around it. At speed 0.1 and a frame of 0.02 s a step is 0.002.
    if (std::fabs(target - p.y) <= step)
        p.y = target;
    else
        p.y += p.y < target ? step : -step;
    p.z = 0;
    t.setLocalPosition(p);
    if (!colorChange) return;
    if (selected) {
        // Replaces the selectedColor that Toggle set: in this style a selected toggle stays steady
        // at its start colour while the others pulse.
        colorChange->color = startColor;
        return;
    }
    // Ping-pong of the game time over 1: 0 to 1 and back every two seconds.
    float phase = std::fmod(engine::Time::time(), 2.0f);
    // At time 3.5 the remainder is 1.5, folded back to 0.5, so an opaque start colour is drawn at
    // alpha 0.625, halfway to 0.25.
    if (phase > 1) phase = 2 - phase;
    engine::Color faint = startColor;
    faint.a = 0.25f;
    colorChange->color = engine::Color::Lerp(startColor, faint, phase);
}
