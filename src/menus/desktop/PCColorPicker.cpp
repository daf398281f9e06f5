/*
 * Edits one piece's colour through three bars and keeps a stored set of swatches. Initialize opens
 * the picker and loads the bars, Update reads them back each frame and tints the piece, and Finish
 * closes it and returns the result. Swatch colours exist twice, as HSB in colorList, which is what
 * gets stored, and as RGB in the swatch sprites, so edits have to be copied from one to the other.
 * The static isActive gates Update and tells Start whether to close the picker.
 */
#include "menus/desktop/PCColorPicker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/equipment/Gun.h"
#include "combat/equipment/GunAttachment.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/touch/squad/RurozColorizer.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "shell/ZiruvOrava.h"

using engine::Color;

bool PCColorPicker::isActive = false;

namespace {
engine::Ref<PCColorPicker>& Instance() {
    static engine::Ref<PCColorPicker> ref;
    return ref;
}
const engine::ResetRegistration kReset{"PCColorPicker", engine::ResetScope::Scene, [] {
                                           Instance() = {};
                                           PCColorPicker::isActive = false;
                                       }};
const char* kCountKey = "colorpicker_swatch_count";
std::string SwatchKey(size_t i) {
    return "colorpicker_swatch_" + std::to_string(i);
}
// Rounds to the nearest step: 0.5 gives 127.5 and so 128, which CurrentColor turns back into 128 /
// 255, about 0.502.
int Step(float v) {
    return int(std::lround(v * 255));
}
float Bar(const engine::Ref<PCScrollBar>& bar) {
    return bar ? bar->ScrollPoint() : 0;
}
void SetBar(const engine::Ref<PCScrollBar>& bar, float v) {
    if (bar) bar->ScrollPoint(v);
}
}  // namespace

void PCColorPicker::Register() {
    engine::Messages::Register<PCColorPicker>("useSelectedSwatchColor",
                                              &PCColorPicker::useSelectedSwatchColor);
    engine::Messages::Register<PCColorPicker>("overwriteSelectedSwatch",
                                              &PCColorPicker::overwriteSelectedSwatch);
    engine::Messages::Register<PCColorPicker>("useDefaultColor", &PCColorPicker::useDefaultColor);
    engine::UiMessages::RegisterClick<PCColorPickerSwatch>(&PCColorPickerSwatch::OnClick);
}

PCColorPicker* PCColorPicker::instance() {
    return Instance().get();
}

void PCColorPicker::Awake() {
    Instance() = this;
    isActive = false;
}

void PCColorPicker::OnDestroy() {
    // Clears the handle only if it still points here, so a picker that woke later keeps its place.
    if (Instance().get() == this) Instance() = {};
}

void PCColorPicker::Start() {
    EnsureLoaded();
    // It starts closed.
    if (!isActive) gameObject()->SetActive(false);
}

void PCColorPicker::EnsureLoaded() {
    // Start and Initialize both come here, in either order. A second pass would append the default
    // colours to both lists again.
    if (built_) return;
    built_ = true;
    movedHueSlider = false;
    for (Color c : defaultColors) {
        c.a = 1;
        const Color hsb = RurozColorpicker::ToHsb(c);
        defaultList.push_back(hsb);
        colorList.push_back(hsb);
    }
    // The defaults must be in the lists by now, because LoadColors falls back on them for swatches
    // with no stored value.
    LoadColors();
    UpdateSwatchColors();
    selectedSwatch = defaultSwatch;
    if (defaultSwatch) defaultSwatch->showSelected();
}

void PCColorPicker::OnEnable() {
    movedHueSlider = false;
    // Each opening starts from the default swatch, since OnDisable dropped the previous selection.
    selectedSwatch = defaultSwatch;
    if (defaultSwatch) defaultSwatch->showSelected();
}

void PCColorPicker::OnDisable() {
    if (PCColorPickerSwatch* s = selectedSwatch.get()) s->showUnselected();
    selectedSwatch = {};
}

void PCColorPicker::LoadColors() {
    const int n = ZiruvOrava::GetInt(kCountKey, 10);
    for (int i = 0; i < n; ++i) {
        const size_t at = size_t(i);
        const Color fallbackHsb = at < defaultList.size() ? defaultList[at] : Color(0, 0, 0, 1);
        // The stored integer packs hue, saturation and brightness in the r, g and b places, so it
        // must not be used as an RGB colour. An index past the defaults falls back to brightness
        // 0, which is black.
        const Color stored = RurozColorpicker::IntToColor(
            ZiruvOrava::GetInt(SwatchKey(at), RurozColorpicker::ColorToInt(fallbackHsb)));
        const Color hsb{stored.r, stored.g, stored.b, 1};
        // Every stored entry is kept, shown or not, so saving never drops the other picker's swatches.
        if (at < colorList.size())
            colorList[at] = hsb;
        else
            colorList.push_back(hsb);
    }
}

void PCColorPicker::SaveColors() {
    // The count is the length of the whole list, and LoadColors reads that many keys next time.
    ZiruvOrava::SetInt(kCountKey, int(colorList.size()));
    for (size_t i = 0; i < colorList.size(); ++i)
        ZiruvOrava::SetInt(SwatchKey(i), RurozColorpicker::ColorToInt(colorList[i]));
    ZiruvOrava::SaveToDisk();
}

void PCColorPicker::matchColorListToSwatches() {
    const size_t n = size_t(std::max(0, ZiruvOrava::GetInt(kCountKey, 10)));
    // Stops at the shortest of the stored count, the swatches and the list. With 10 colours stored
    // and 8 swatches on the page, entries 8 and 9 keep what LoadColors gave them.
    for (size_t i = 0; i < n && i < swatchList.size() && i < colorList.size(); ++i)
        if (swatchList[i]) colorList[i] = RurozColorpicker::ToHsb(swatchList[i]->getColor());
}

void PCColorPicker::UpdateSwatchColors() {
    for (size_t i = 0; i < swatchList.size() && i < colorList.size(); ++i)
        SetSwatchColor(swatchList[i].get(), RurozColorpicker::FromHsb(colorList[i]));
}

void PCColorPicker::SetSwatchColor(PCColorPickerSwatch* aSwatchObj, Color aColor) {
    if (aSwatchObj) aSwatchObj->setColorBlock(aColor);
}

Color PCColorPicker::CurrentColor() const {
    Color c =
        RurozColorpicker::FromHsb({float(hValue) / 255.f, float(sValue) / 255.f, float(bValue) / 255.f, 1});
    c.a = 1;
    return c;
}

void PCColorPicker::SetValues(Color hsb) {
    // The steps are set along with the bars so that Update finds no difference in hue; otherwise
    // loading a colour would count as the player moving the hue bar and could raise the other two.
    hValue = Step(hsb.r);
    sValue = Step(hsb.g);
    bValue = Step(hsb.b);
    SetBar(hSlider, hsb.r);
    SetBar(sSlider, hsb.g);
    SetBar(bSlider, hsb.b);
}

void PCColorPicker::Initialize(EquipmentPiece* piece, Color _initialColor) {
    Initialize(piece, RurozColorpicker::ColorToInt(_initialColor));
}

void PCColorPicker::Initialize(EquipmentPiece* piece, int c) {
    EnsureLoaded();
    // Set before the object is activated, because Start closes a picker whose isActive is false.
    isActive = true;
    gameObject()->SetActive(true);
    editingPiece = piece;
    initialColor = c;
    SetValues(RurozColorpicker::ToHsb(RurozColorpicker::IntToColor(c)));
}

void PCColorPicker::Update() {
    if (!isActive) return;
    const int v = Step(Bar(hSlider));
    if (v != hValue) {
        hValue = v;
        // Happens once per opening, or again after useDefaultColor, so the player can still pull
        // saturation or brightness down to zero afterwards.
        if (!movedHueSlider) {
            movedHueSlider = true;
            // A hue chosen on a grey or black start shows.
            if (Bar(sSlider) < 0.1f) SetBar(sSlider, 0.4f);
            if (Bar(bSlider) < 0.1f) SetBar(bSlider, 0.4f);
        }
    }
    // Read after the raise above, so it counts in the same frame: a bar moved to 0.4 gives step
    // 102.
    sValue = Step(Bar(sSlider));
    bValue = Step(Bar(bSlider));
    if (EquipmentPiece* piece = editingPiece.get())
        RurozColorizer::SetColorImmidiateChildren(piece->gameObject(), CurrentColor());
}

int PCColorPicker::Finish() {
    isActive = false;
    editingPiece = {};
    gameObject()->SetActive(false);
    // The bars are read once more, as they may have moved since the last Update. The result is
    // only returned; recording it is up to the caller.
    hValue = Step(Bar(hSlider));
    sValue = Step(Bar(sSlider));
    bValue = Step(Bar(bSlider));
    return RurozColorpicker::ColorToInt(CurrentColor());
}

void PCColorPicker::SelectSwatch(PCColorPickerSwatch* swatch) {
    // The old swatch is unmarked first, so clicking the one already selected leaves it marked.
    if (PCColorPickerSwatch* old = selectedSwatch.get()) old->showUnselected();
    selectedSwatch = swatch;
    if (swatch) swatch->showSelected();
}

void PCColorPicker::useSelectedSwatchColor() {
    if (PCColorPickerSwatch* s = selectedSwatch.get()) SetValues(RurozColorpicker::ToHsb(s->getColor()));
}

void PCColorPicker::overwriteSelectedSwatch() {
    PCColorPickerSwatch* s = selectedSwatch.get();
    if (!s) return;
    // The order matters: the block is painted, the list is refilled from the blocks, and only then
    // is the list stored.
    s->setColorBlock(CurrentColor());
    matchColorListToSwatches();
    SaveColors();
}

void PCColorPicker::useDefaultColor() {
    // White stays when there is no piece, or when it is neither a gun nor an attachment.
    Color c = Color::white();
    if (auto* gun = dynamic_cast<Gun*>(editingPiece.get()))
        c = gun->defaultColor;
    else if (auto* part = dynamic_cast<GunAttachment*>(editingPiece.get()))
        c = part->defaultColor;
    SetValues(RurozColorpicker::ToHsb(c));
    movedHueSlider = false;
}

void PCColorPickerSwatch::showSelected() {
    if (engine::Sprite* b = borderSprite.get()) {
        b->color = Color(242 / 255.f, 111 / 255.f, 33 / 255.f, 1);
        b->transform().setLocalScale({60.f / 50.f, 60.f / 50.f, 1});
    }
}

void PCColorPickerSwatch::showUnselected() {
    if (engine::Sprite* b = borderSprite.get()) {
        b->color = Color::black();
        b->transform().setLocalScale({1, 1, 1});
    }
}

void PCColorPickerSwatch::setColorBlock(Color color) {
    if (engine::Sprite* block = colorBlockSprite.get()) block->color = color;
}

Color PCColorPickerSwatch::getColor() const {
    const engine::Sprite* block = colorBlockSprite.get();
    return block ? block->color : Color::white();
}

void PCColorPickerSwatch::OnClick() {
    if (PCColorPicker* picker = PCColorPicker::instance()) picker->SelectSwatch(this);
}
