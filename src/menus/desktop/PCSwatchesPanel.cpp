/*
 * Fills the swatch row from a garment's variants and turns the chosen index into a prefab name.
 * InitializeSwatches sets the garment and resets the choice, clicks come in through SetSelection,
 * and GetSelectedPrefab reads both. The garment is held as a plain pointer, so it must outlive its
 * use here.
 */
#include "menus/desktop/PCSwatchesPanel.h"

#include "campaign/RurozListDataGear.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMessages.h"

namespace {
void Enable(engine::Sprite* s, bool on) {
    if (!s) return;
    s->setEnabled(on);
    // The button goes with the sprite, so a hidden swatch does not stay clickable.
    if (auto* collider = s->gameObject()->GetComponent<engine::Button>()) collider->setIsEnabled(on);
}
}  // namespace

void PCSwatchButton::Register() {
    engine::UiMessages::RegisterClick<PCSwatchButton>(&PCSwatchButton::OnClick);
}

void PCSwatchButton::OnClick() {
    if (PCSwatchesPanel* p = panel.get()) p->SetSelection(swatchIndex);
    engine::AudioController::Play("UI_Click");
}

void PCSwatchesPanel::Start() {
    // A garment set before Start ran is kept; only an empty panel is blanked.
    if (!gearItem) InitializeSwatches(nullptr);
}

void PCSwatchesPanel::InitializeSwatches(RurozListDataGear* _gearItem) {
    gearItem = _gearItem;
    if (!gearItem || !gearItem->hasAlternateVariants) {
        for (auto& s : swatches) Enable(s.get(), false);
        if (highlight) highlight->setEnabled(false);
        if (label) label->setEnabled(false);
        return;
    }
    if (highlight) highlight->setEnabled(true);
    if (label) label->setEnabled(true);
    SetSelection(0);
    size_t j = 0;
    for (; j < gearItem->variantData.size() && j < swatches.size(); ++j) {
        engine::Sprite* s = swatches[j].get();
        // A missing sprite is skipped without shifting the rest, so swatch j still stands for
        // variant j.
        if (!s) continue;
        Enable(s, true);
        s->spriteName = gearItem->variantData[j].swatchSpriteName;
        s->color = gearItem->variantData[j].swatchColor;
    }
    if (gearItem->variantData.size() > swatches.size())
        engine::Log::Warning(gearItem->name + " has more variants than the row shows");
    // j carries on from the loop above: with 5 variants, swatches 0 to 4 show and 5 to 11 are
    // hidden.
    for (; j < swatches.size(); ++j) Enable(swatches[j].get(), false);
}

void PCSwatchesPanel::SetSelection(int swatch) {
    // Stored before the checks, so the choice counts even when the frame cannot be moved.
    currentSelection = swatch;
    if (swatch < 0 || swatch >= kSwatches || !swatches[size_t(swatch)] || !highlight) return;
    const engine::Vector3 at = swatches[size_t(swatch)]->transform().localPosition();
    const float z = highlight->transform().localPosition().z;
    highlight->transform().setLocalPosition({at.x, at.y, z});
}

std::string PCSwatchesPanel::GetSelectedPrefab() const {
    if (!gearItem) return "None";
    if (!gearItem->hasAlternateVariants) return gearItem->name;
    // The index was stored unchecked, so it is tested against the variants here; out of range
    // gives the garment's own name.
    if (currentSelection < 0 || size_t(currentSelection) >= gearItem->variantData.size())
        return gearItem->name;
    return gearItem->variantData[size_t(currentSelection)].prefab;
}
