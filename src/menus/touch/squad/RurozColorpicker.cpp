/*
 * Builds the colour picker panel and turns slider moves and swatch taps into one current colour,
 * held by the star's tint. Create builds the named children and adds the component last, because
 * Awake finds the sliders, the star and the swatch anchor by name. Show stores the caller's two
 * actions and opens the panel; changes then pass through ShowHsb or OnSliders, which set h, s, b,
 * tint the star and call the update action. Update animates opening and closing and moves the
 * dragged star. Swatches are HSB values, read from storage in Awake and written back in OnDestroy.
 */
#include "menus/touch/squad/RurozColorpicker.h"

#include <algorithm>
#include <optional>

#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozColorpickerBeginDrag.h"
#include "menus/touch/squad/RurozColorpickerEndDrag.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/ShellSceneKit.h"
#include "shell/ZiruvOrava.h"

using engine::Color;
using engine::Object;
using engine::Ref;
using Type = EquipmentPiece::EquipmentType;

namespace {
// A function-local static is built on first use, so the handle exists whatever order the program's
// statics are initialised in.
Ref<RurozColorpicker>& Picker() {
    static Ref<RurozColorpicker> picker;
    return picker;
}
const engine::ResetRegistration kReset{"RurozColorpicker", engine::ResetScope::Process,
                                       [] { Picker() = {}; }};

constexpr float kSwatchSize = 48, kSwatchPadding = 20;
constexpr int kSwatchColumns = 5;
// Multiplied by the frame time to give the share of the remaining distance covered per frame: at
// 60 frames a second, 10/60, about a sixth.
constexpr float kScaleSpeed = 10;
// The boxes' backgrounds as built, sized for the reference 16:9 screen under a 768-unit canvas; the first
// layout notes the slider box's ratio against this.
constexpr engine::Vector2 kAuthoredBox{683, 250};
constexpr engine::Vector2 kFarBackground{600, 170};
constexpr float kBoxHeight = 250;
// The count and swatch keys name stored data, so renaming them would lose the swatches a player
// has kept.
const char* kCountKey = "colorpicker_swatch_count";

std::string SwatchKey(size_t i) {
    return "colorpicker_swatch_" + std::to_string(i);
}

// The factory swatches: a spread of paint colours a player would reach for first.
const std::vector<Color> kFactoryColors = {
    {0.10f, 0.10f, 0.10f, 1}, {0.45f, 0.40f, 0.30f, 1}, {0.30f, 0.35f, 0.22f, 1}, {0.75f, 0.65f, 0.45f, 1},
    {0.55f, 0.55f, 0.58f, 1}, {0.15f, 0.25f, 0.45f, 1}, {0.60f, 0.10f, 0.10f, 1}, {0.90f, 0.55f, 0.15f, 1},
    {0.95f, 0.95f, 0.95f, 1}, {0.85f, 0.35f, 0.60f, 1}};

// A scroll bar track with its thumb, in the menus' look.
engine::ScrollBar* AddSlider(Object* parent, const std::string& name, engine::Vector3 at) {
    engine::Sprite* track =
        ShellSceneKit::AddSprite(parent, name, "White", 360, 28, RurozMenuLayout::kPlate, at);
    track->pivot = {0, 0.5f};  // placed by its left end
    track->depth = 21;
    auto* bar = track->gameObject()->AddComponent<engine::ScrollBar>();
    bar->direction = engine::ScrollBar::Direction::Horizontal;
    engine::Sprite* thumb =
        ShellSceneKit::AddSprite(track->gameObject(), "Thumb", "White", 40, 36, RurozMenuLayout::kAccent, {});
    thumb->depth = 22;
    bar->foreground = Ref<engine::Widget>(thumb);
    bar->setBarSize(0.1f);
    return bar;
}
}  // namespace

// Null before the first Awake and after OnDestroy or a reset, so callers must check it.
RurozColorpicker* RurozColorpicker::Instance() {
    return Picker().get();
}

// The battle's dressing unpacks the same integers, so both sides share the engine's one packing.
int RurozColorpicker::ColorToInt(Color c) {
    return Color::ToInt(c);
}

Color RurozColorpicker::IntToColor(int v) {
    return Color::FromInt(v);
}

// The result reuses the colour's channels: r is hue, g saturation, b brightness. For {0.15, 0.25,
// 0.45} blue is the largest and d is 0.30, so hue is 240 - 20 = 220 degrees, stored as 0.611, with
// saturation 0.667 and brightness 0.45.
Color RurozColorpicker::ToHsb(Color c) {
    const float max = std::max({c.r, c.g, c.b});
    // Black leaves early, since saturation divides by max.
    if (max <= 0) return {0, 0, 0, c.a};
    const float min = std::min({c.r, c.g, c.b});
    const float d = max - min;
    float hue = 0;
    // A grey has d = 0, which would divide by zero below; it keeps hue 0 and gets saturation 0.
    if (max != min) {
        if (c.g == max)
            hue = 120 + 60 * (c.b - c.r) / d;
        else if (c.b == max)
            hue = 240 + 60 * (c.r - c.g) / d;
        else
            hue = 60 * (c.g - c.b) / d + (c.b > c.g ? 360.f : 0.f);
        if (hue < 0) hue += 360;
    }
    return {hue / 360.f, max == min ? 0.f : d / max, max, c.a};
}

Color RurozColorpicker::FromHsb(Color hsb) {
    const float bright = hsb.b;
    float r = bright, g = bright, b = bright;
    if (hsb.g != 0) {
        const float max = bright, d = bright * hsb.g, min = bright - d, H = hsb.r * 360.f;
        if (H < 60) {
            r = max, g = min + H * d / 60, b = min;
        } else if (H < 120) {
            r = min - (H - 120) * d / 60, g = max, b = min;
        } else if (H < 180) {
            r = min, g = max, b = min + (H - 120) * d / 60;
        } else if (H < 240) {
            r = min, g = min - (H - 240) * d / 60, b = max;
        } else if (H < 300) {
            r = min + (H - 240) * d / 60, g = min, b = max;
        } else if (H <= 360) {
            // The bound is inclusive so that a hue of exactly 1 gives the same red as hue 0;
            // anything above it becomes black.
            r = max, g = min, b = min - (H - 360) * d / 60;
        } else {
            r = g = b = 0;
        }
    }
    return {std::clamp(r, 0.f, 1.f), std::clamp(g, 0.f, 1.f), std::clamp(b, 0.f, 1.f), hsb.a};
}

// Without a picker the request is dropped and neither action is called. The actions are stored
// before SetColor, so the new update action receives the start colour at once. Clearing hiding
// lets a picker that is still shrinking open again.
void RurozColorpicker::Show(Color aStartColor, ColorAction aOnColorConfirm, ColorAction aOnColorUpdate) {
    RurozColorpicker* p = Instance();
    if (!p) return;
    p->startColor = aStartColor;
    p->onColorConfirm = std::move(aOnColorConfirm);
    p->onColorUpdate = std::move(aOnColorUpdate);
    p->hiding = false;
    p->SetColor(aStartColor);
    p->gameObject()->SetActive(true);
    // Each opening grows from nothing, laid out for the screen's shape now.
    p->gameObject()->transform().setLocalScale({0, 0, 0});
    p->LayOut();
    // Sliding of the menu pages stays off while the picker is open; OnDisable turns it back on.
    if (RurozUISlider* root = RurozUISlider::Instance()) root->enableSliding = false;
}

// Only starts the closing: Update shrinks the panel and deactivates it, so IsActive remains true
// meanwhile. A picker that is already inactive reports nothing.
void RurozColorpicker::Hide() {
    RurozColorpicker* p = Instance();
    if (!p || !p->gameObject()->activeSelf()) return;
    p->hiding = true;
    if (p->onColorConfirm) p->onColorConfirm(p->startColor);
}

bool RurozColorpicker::IsActive() {
    RurozColorpicker* p = Instance();
    return p && p->gameObject()->activeSelf();
}

void RurozColorpicker::SetColor(Color aColor) {
    // The star keeps the colour itself: through hue, saturation and brightness and back, a channel can land
    // a hair below its step and pack one lower, so opening and confirming would darken a stored colour.
    ShowHsb(ToHsb(aColor), {aColor.r, aColor.g, aColor.b, 1});
}

// The star's colour is computed from the HSB values here, with alpha set to 1 whatever the caller
// passed.
void RurozColorpicker::SetColorHsb(Color c) {
    ShowHsb(c, FromHsb({c.r, c.g, c.b, 1}));
}

void RurozColorpicker::ShowHsb(Color c, Color rgb) {
    // Moving the sliders notifies OnSliders, which would report mixed colours on the way; the colour asked
    // for is reported once, exactly, below.
    settingSliders_ = true;
    if (hueSlider_) hueSlider_->setValue(c.r);
    // Undoes the mapping in OnSliders, where the slider's run starts at saturation 10/255 and
    // brightness 30/255. Saturation 0.5 puts its slider at 117.5/245 = 0.48, and brightness 0.5 at
    // 97.5/225 = 0.43.
    if (saturationSlider_) saturationSlider_->setValue((c.g - 10.f / 255.f) * 255.f / 245.f);
    if (brightnessSlider_) brightnessSlider_->setValue((c.b - 30.f / 255.f) * 255.f / 225.f);
    settingSliders_ = false;
    // The fields take the values asked for, not the sliders' readings. Black, for instance, lies
    // below both scales and asks for positions of about -0.04 and -0.13.
    h = c.r, s = c.g, b = c.b;
    if (star_) star_->color = rgb;
    if (onColorUpdate) onColorUpdate(rgb);
}

// The star's tint is the exact colour last reported; h, s and b can differ from it slightly and
// serve only when there is no star.
Color RurozColorpicker::CurrentColor() const {
    return star_ ? star_->color : FromHsb({h, s, b, 1});
}

void RurozColorpicker::OnSliders() {
    if (settingSliders_) return;
    h = hueSlider_ ? hueSlider_->value() : h;
    // Slider positions 0 to 1 become saturation 10/255 to 1 and, on the next line, brightness
    // 30/255 to 1. Change these numbers together with the inverse in ShowHsb, or the thumbs will
    // jump.
    s = saturationSlider_ ? saturationSlider_->value() * 245.f / 255.f + 10.f / 255.f : s;
    b = brightnessSlider_ ? brightnessSlider_->value() * 225.f / 255.f + 30.f / 255.f : b;
    // The lower limits below apply to the reported colour and the star, not to h, s and b: full
    // red {1, 0, 0} goes out as {1, 20/255, 20/255}.
    Color rgb = FromHsb({h, s, b, 1});
    // A slider colour never packs to 0, so it is never taken for the default colour.
    rgb = {std::max(rgb.r, 1.f / 255.f), std::max(rgb.g, 20.f / 255.f), std::max(rgb.b, 20.f / 255.f), 1};
    if (star_) star_->color = rgb;
    if (onColorUpdate) onColorUpdate(rgb);
}

void RurozColorpicker::OnConfirm() {
    // Read before any action runs, so nothing a callback does to the picker can change the colour
    // being confirmed.
    const Color chosen = CurrentColor();
    // Hide hands the start colour to the confirm action, so that action runs twice here. The
    // chosen colour has to be sent after it, as the last call is the one that stands.
    Hide();
    if (RurozFullscreenView* view = RurozFullscreenView::ActiveInstance()) view->SetFullscreen(false);
    if (onColorConfirm) onColorConfirm(chosen);
}

void RurozColorpicker::OnStarPress() {
    // Removes a copy left from an earlier press, so at most one is held at a time.
    OnStarDestroy();
    if (!star_) return;
    engine::Sprite* copy =
        ShellSceneKit::AddSprite(gameObject(), "DragStar", "IconStar", star_->width, star_->height,
                                 star_->color, star_->gameObject()->transform().localPosition());
    copy->depth = 40;  // above the swatches it is dragged over
    copy->atlas = star_->atlas;
    copy->gameObject()->transform().setLocalScale(star_->gameObject()->transform().localScale());
    dragStar_ = Ref<Object>(copy->gameObject());
}

void RurozColorpicker::OnStarDestroy() {
    if (dragStar_) Object::Destroy(dragStar_.get());
    // Emptying the handle makes Update stop moving the copy straight away, and makes a repeated
    // call do nothing.
    dragStar_ = {};
}

// Takes the swatch's root object, the one kept in swatchList, and finds its index by identity;
// objects not in the list are ignored.
void RurozColorpicker::OnStarRelease(Object* aSwatch) {
    const auto it = std::find_if(swatchList.begin(), swatchList.end(),
                                 [aSwatch](const Ref<Object>& s) { return s.get() == aSwatch; });
    // The first swatch always stands for the piece's default colour.
    if (it == swatchList.end() || it == swatchList.begin() || !star_) return;
    if (auto* sprite = RurozHelper::GetComponent<engine::Sprite>(aSwatch, "Color"))
        sprite->color = star_->color;
    // swatchList and colorList share their indexes. The change lives in memory until OnDestroy
    // saves it.
    colorList[size_t(it - swatchList.begin())] = ToHsb(star_->color);
}

// Looks up the part in the slot selected on the workbench, or the gun itself. When it falls back
// to white it leaves icon untouched, so the caller's empty string means there is no special icon.
Color RurozColorpicker::WorkbenchDefaultColor(std::string* icon) {
    // A soldier's clothing is being recoloured: the workbench's piece has nothing to do with it, and the
    // default swatch stands plain for the piece's own colour.
    if (RurozEquipmentpicker* pieces = RurozEquipmentpicker::Instance(); pieces && pieces->soldierID != -1)
        return Color::white();
    RurozWorkbenchDetailsPanel* bench = RurozWorkbenchDetailsPanel::Find();
    Gun* gun = bench ? bench->previewGun() : nullptr;
    if (!gun) return Color::white();
    const Type t = bench->selectedEquipment;
    const engine::Ref<GunAttachment>* part = nullptr;
    if (t == Type::Muzzle) part = &gun->muzzleAttachment;
    if (t == Type::Grip) part = &gun->gripAttachment;
    if (t == Type::SightsOptics) part = &gun->sightsAttachment;
    if (t == Type::UpperRail) part = &gun->upperRailAttachment;
    if (t == Type::SideRail) part = &gun->sideRailAttachment;
    // Two tests: part is null when the selected type is not an attachment slot, and *part is empty
    // when the slot holds nothing. An empty slot ends at white.
    if (part && *part) {
        if (icon) *icon = (*part)->defaultSwatchIcon;
        return (*part)->defaultColor;
    }
    if (t == Type::Gun) {
        if (icon) *icon = gun->defaultSwatchIcon;
        return gun->defaultColor;
    }
    return Color::white();
}

void RurozColorpicker::UpdateSwatchColors() {
    for (size_t i = 0; i < swatchList.size() && i < colorList.size(); ++i) {
        engine::Sprite* sprite =
            swatchList[i] ? RurozHelper::GetComponent<engine::Sprite>(swatchList[i].get(), "Color") : nullptr;
        if (!sprite) continue;
        Color c = FromHsb(colorList[i]);
        // Reset on every pass, since an earlier one may have put a default icon on this sprite.
        sprite->spriteName = "White";
        // Black is the mark for the default colour. The test looks at the colour and not the
        // index, so any swatch that holds black shows the default too.
        if (c.r == 0 && c.g == 0 && c.b == 0) {
            std::string icon;
            c = WorkbenchDefaultColor(&icon);
            if (!icon.empty()) sprite->spriteName = icon;
        }
        sprite->color = c;
    }
}

void RurozColorpicker::TapSwatch(size_t index) {
    if (index >= swatchList.size() || !swatchList[index]) return;
    auto* sprite = RurozHelper::GetComponent<engine::Sprite>(swatchList[index].get(), "Color");
    if (!sprite) return;
    // The default swatch hands on the default colour itself, which the workbench stores as 0.
    if (index == 0) {
        SetColorHsb({0, 0, 0, 1});
        return;
    }
    // Uses the tint on show rather than the HSB entry, so the colour reported is exactly the one
    // the player tapped.
    SetColor(sprite->color);
}

// Overwrites entries of colorList in place, so Awake must first size the list from defaultColors.
// A swatch with no stored value falls back to the default colour at the same index.
void RurozColorpicker::LoadColors() {
    const int n = ZiruvOrava::GetInt(kCountKey, 10);
    // The count is stored data: a scene whose list has since shrunk keeps only the swatches it can show.
    if (n > int(colorList.size()))
        engine::Log::Warning("colour picker: " + std::to_string(n) + " stored swatches, the list holds " +
                             std::to_string(colorList.size()) + "; the rest are ignored");
    for (int i = 0; i < n && size_t(i) < colorList.size(); ++i) {
        const int fallback = ColorToInt(ToHsb(defaultColors[size_t(i)]));
        // The packed integer carries HSB, not RGB: hue sits where red would, saturation in green,
        // brightness in blue. Each is cut to a whole step, so hue 0.611 is stored as 155.
        Color packed = IntToColor(ZiruvOrava::GetInt(SwatchKey(size_t(i)), fallback));
        colorList[size_t(i)] = {packed.r, packed.g, packed.b, 1};
    }
}

// The first swatch is written as 0, the default mark, whatever its entry holds.
void RurozColorpicker::SaveColors() const {
    ZiruvOrava::SetInt(kCountKey, int(colorList.size()));
    for (size_t i = 0; i < colorList.size(); ++i)
        ZiruvOrava::SetInt(SwatchKey(i), i == 0 ? 0 : ColorToInt(colorList[i]));
}

void RurozColorpicker::MakeSwatches() {
    Object* start = RurozHelper::GetChild(gameObject(), "SwatchStart");
    // Does nothing once swatches exist, so a second call cannot double them.
    if (!start || !swatchList.empty()) return;
    const int count = int(colorList.size());
    for (int i = 0; i < count; ++i) {
        // Swatches sit 68 units apart, five to a row, around SwatchStart. With ten of them x runs
        // from 24 - 170 = -146 to 126, and the two rows lie at y = 44 and y = -24.
        const float x = kSwatchSize / 2 + (kSwatchSize + kSwatchPadding) * float(i % kSwatchColumns) -
                        float(kSwatchColumns) * (kSwatchSize + kSwatchPadding) / 2;
        const float y = -float(i / kSwatchColumns) * (kSwatchSize + kSwatchPadding) - kSwatchSize / 2 +
                        (kSwatchSize + kSwatchPadding) * float(count / kSwatchColumns) / 2;
        // The border shows around the 48-unit tile: 6 units on each side for the default swatch, 1
        // for the others.
        engine::Sprite* border =
            ShellSceneKit::AddSprite(start, "Swatch" + std::to_string(i), "Black", i == 0 ? 60.f : 50.f,
                                     i == 0 ? 60.f : 50.f, Color::black(), {x, y, 0});
        border->depth = 21;
        // The name matters: the tap, drop and refresh code finds the tile by "Color".
        engine::Sprite* color = ShellSceneKit::AddSprite(border->gameObject(), "Color", "White", kSwatchSize,
                                                         kSwatchSize, Color::white(), {0, 0, -1});
        color->depth = 22;
        auto* button = border->gameObject()->AddComponent<engine::Button>();
        button->stateColors = false;
        // The index is captured by value because i changes with the loop, and the handle is tested
        // in case the picker is gone when the click comes.
        button->onClick.push_back([self = Ref<RurozColorpicker>(this), i](engine::Button&) {
            if (self) self->TapSwatch(size_t(i));
        });
        // The drop target goes on the border, the same object added to swatchList, because
        // OnStarRelease compares against that list.
        border->gameObject()->AddComponent<RurozColorpickerEndDrag>()->pickerPanel =
            Ref<RurozColorpicker>(this);
        swatchList.emplace_back(border->gameObject());
    }
}

void RurozColorpicker::Awake() {
    Picker() = this;
    if (Object* invisible = RurozHelper::GetChild(gameObject(), "InvisibleThis")) invisible->SetActive(true);
    // Colours already set on the component win; the factory list fills in only when there are
    // none. The length of this list fixes the number of swatches.
    if (defaultColors.empty()) defaultColors = kFactoryColors;
    colorList.clear();
    for (Color c : defaultColors) colorList.push_back(ToHsb({c.r, c.g, c.b, 1}));
    hueSlider_ =
        Ref<engine::ScrollBar>(RurozHelper::GetComponent<engine::ScrollBar>(gameObject(), "SliderHue"));
    saturationSlider_ = Ref<engine::ScrollBar>(
        RurozHelper::GetComponent<engine::ScrollBar>(gameObject(), "SliderSaturation"));
    brightnessSlider_ = Ref<engine::ScrollBar>(
        RurozHelper::GetComponent<engine::ScrollBar>(gameObject(), "SliderBrightness"));
    star_ = Ref<engine::Sprite>(RurozHelper::GetComponent<engine::Sprite>(gameObject(), "PreviewStar"));
    // Done before the sliders get their listeners and before there is an update action, so this
    // starting colour is reported to nobody.
    SetColorHsb({0, 0.5f, 0.5f, 1});
    for (engine::ScrollBar* bar : {hueSlider_.get(), saturationSlider_.get(), brightnessSlider_.get()})
        if (bar)
            bar->onChange.push_back([self = Ref<RurozColorpicker>(this)](engine::ScrollBar&) {
                if (self) self->OnSliders();
            });
    // The order from here matters: stored values fill the list, the first entry is then forced
    // back to the default mark, the swatches are made from the list's size, and only then can they
    // be tinted.
    LoadColors();
    if (!colorList.empty()) colorList[0] = {0, 0, 0, 1};
    MakeSwatches();
    UpdateSwatchColors();
    // The scale as built is the target of the opening animation, so it must be read before Show
    // sets the scale to zero.
    finalScale_ = gameObject()->transform().localScale();
    gameObject()->SetActive(false);
}

void RurozColorpicker::Update() {
    if (dragStar_ && star_) {
        // The lifted star follows the pointer, placed in the panel's own frame.
        auto* frame = RurozHelper::GetComponent<engine::Sprite>(gameObject(), "PointerFrame");
        // When the pointer can't be mapped into the frame, the copy stays where it was.
        if (auto local = frame ? frame->ScreenToLocal(engine::UiInput::pointerPosition()) : std::nullopt)
            dragStar_->transform().setLocalPosition({local->x, local->y, 0});
    }
    engine::Transform& t = gameObject()->transform();
    const float step = kScaleSpeed * engine::Time::deltaTime();
    if (hiding) {
        t.setLocalScale(engine::Vector3::Lerp(t.localScale(), {0, 0, 0}, step));
        // The scale approaches zero without reaching it, so a small threshold ends the closing.
        // From scale 1 at 60 frames a second that takes 26 frames, a little under half a second.
        if (t.localScale().x < 0.01f) gameObject()->SetActive(false);
    } else {
        t.setLocalScale(engine::Vector3::Lerp(t.localScale(), finalScale_, step));
    }
}

void RurozColorpicker::LayOut() {
    // The canvas height of the UI the picker sits in, and the width the screen's shape gives it.
    auto* ui = gameObject()->GetComponentInParent<engine::UiRoot>();
    const float height = ui ? ui->canvasHeight() : 768.f;
    // The height is raised to at least 1 to avoid dividing by zero.
    const float width =
        height * float(engine::Screen::width()) / float(std::max(1, engine::Screen::height()));
    // This is the y of the boxes' top edge, with the canvas centred on zero. At height 768 it is
    // -384 + 250 = -134; a 16:9 screen is then about 1365 wide, and each box gets half of that.
    const float bottom = -float(int(height) / 2) + kBoxHeight;
    SetSliderDimensions({-width / 2, bottom, 0}, {width / 2, kBoxHeight, 0});
    SetSwatchDimensions({0, bottom, 0}, {width / 2, kBoxHeight, 0});
}

namespace {
void Place(Object* box, const std::string& name, engine::Vector3 at) {
    if (Object* o = RurozHelper::GetChild(box, name)) o->transform().setLocalPosition(at);
}

// Sizes the box's background to `size` hanging down and right from the box's corner.
void SizeBackground(Object* box, engine::Vector3 size) {
    Object* background = RurozHelper::GetChild(box, "Background");
    if (!background) return;
    background->transform().setLocalScale({size.x, size.y, 0});
    background->transform().setLocalPosition({size.x / 2, -size.y / 2, 0});
}
}  // namespace

void RurozColorpicker::SetSliderDimensions(engine::Vector3 aPos, engine::Vector3 aSize) {
    Object* box = RurozHelper::GetChild(gameObject(), "SliderBox");
    // The size must be positive, as the ratio below divides by it.
    if (!box || aSize.x <= 0 || aSize.y <= 0) return;
    box->transform().setLocalPosition({aPos.x, aPos.y, -1057});
    // The sliders keep the proportion the box was built with, so the ratio is taken against the
    // background as built, not as the last layout left it (else every opening after the first would
    // size them differently).
    if (!sliderRatio_) {
        Object* background = RurozHelper::GetChild(box, "Background");
        engine::Vector3 built = background ? background->transform().localScale() : aSize;
        sliderRatio_ = engine::Vector3{built.x / aSize.x, built.y / aSize.y, 1};
    }
    // Has to follow the ratio step, because it overwrites the background scale that step reads.
    SizeBackground(box, aSize);
    for (const char* name : {"SliderHue", "SliderBrightness", "SliderSaturation"})
        if (Object* o = RurozHelper::GetChild(box, name)) o->transform().setLocalScale(*sliderRatio_);
    Place(box, "PreviewStar", {aSize.x, 0, 0});
    // For a height of 250 this is -25, which puts the sliders at y = -75, -144 and -213, each
    // label 30 units above its slider.
    const float y0 = -(aSize.y - 200) / 2;
    Place(box, "SliderHue", {25, y0 - 50, -2});
    Place(box, "SliderSaturation", {25, y0 - 119, -2});
    Place(box, "SliderBrightness", {25, y0 - 188, -2});
    Place(box, "lblHue", {75, y0 - 20, -2});
    Place(box, "lblSaturation", {75, y0 - 89, -2});
    Place(box, "lblBrightness", {75, y0 - 158, -2});
}

void RurozColorpicker::SetSwatchDimensions(engine::Vector3 aPos, engine::Vector3 aSize) {
    Object* box = RurozHelper::GetChild(gameObject(), "SwatchBox");
    if (!box) return;
    box->transform().setLocalPosition({aPos.x, aPos.y, -1057});
    SizeBackground(box, aSize);
    const float x = aSize.x / 2;
    Object* far = RurozHelper::GetChild(box, "FarBackground");
    // The far background is a unit sprite, so its y scale is its height. With 170 the swatches
    // centre on y = -85, the hint sits at -156 and the confirm button at -220.
    const float f = far ? far->transform().localScale().y : 0;
    Place(box, "FarBackground", {x, 0, -2});
    Place(box, "FarBackgroundBorder", {x, 0, -2});
    Place(box, "lblDrag", {x, 14 - f, -2});
    Place(box, "SwatchStart", {x, -f / 2, -15});
    Place(box, "ConfirmButton", {x, -50 - f, -2});
}

void RurozColorpicker::OnDisable() {
    RurozUISlider* root = RurozUISlider::Instance();
    // Sliding stays off while a fullscreen view is still active.
    if (root && !RurozFullscreenView::ActiveInstance()) root->enableSliding = true;
    hiding = false;
}

void RurozColorpicker::OnDestroy() {
    // The one place where swatches are written to storage.
    SaveColors();
    // Cleared only if it still points here, since another picker's Awake may have taken the handle
    // over.
    if (Picker().get() == this) Picker() = {};
}

namespace {
// A unit sprite sized by its scale, as the layout steps size the backgrounds.
engine::Sprite* AddUnitSprite(Object* parent, const std::string& name, Color color, engine::Vector3 scale,
                              engine::Vector2 pivot, int depth) {
    // The sprite measures 1 by 1, so its scale equals its size; the layout code both sets and
    // reads sizes through that scale.
    engine::Sprite* sprite = ShellSceneKit::AddSprite(parent, name, "White", 1, 1, color, {});
    sprite->pivot = pivot;
    sprite->depth = depth;
    sprite->gameObject()->transform().setLocalScale(scale);
    return sprite;
}

engine::Label* AddLeftText(Object* parent, const std::string& name, const std::string& text) {
    engine::Label* label = RurozMenuLayout::AddText(parent, name, text, 20, {});
    label->pivot = {0, 0.5f};
    label->depth = 23;
    return label;
}
}  // namespace

RurozColorpicker* RurozColorpicker::Create(Object* parent) {
    // Laid out over the bottom of the screen each time it opens (Show): the sliders and the star on the
    // left half, the swatches and the confirm button on the right.
    Object* panel = ShellSceneKit::AddChild(parent, "Colorpicker", {});
    // A clear sprite with no image, there so that Update can turn the pointer's screen position
    // into panel coordinates.
    ShellSceneKit::AddSprite(ShellSceneKit::AddChild(panel, "InvisibleThis"), "PointerFrame", "", 1, 1,
                             Color::clear(), {});
    Object* sliders = ShellSceneKit::AddChild(panel, "SliderBox");
    AddUnitSprite(sliders, "Background", Color(0.07f, 0.09f, 0.12f, 0.96f),
                  {kAuthoredBox.x, kAuthoredBox.y, 0}, {0.5f, 0.5f}, 20);
    engine::Sprite* star =
        ShellSceneKit::AddSprite(sliders, "PreviewStar", "IconStar", 90, 90, Color::white(), {});
    star->pivot = {1, 1};  // tucked into the box's top right corner
    // The picker's own atlas draws the star white, so its tint is the colour chosen.
    star->atlas = &engine::UiAtlas::Get("Colorpicker");
    star->depth = 22;
    // The picker doesn't exist yet, so its handle is filled in at the end.
    auto* drag = star->gameObject()->AddComponent<RurozColorpickerBeginDrag>();
    AddSlider(sliders, "SliderHue", {});
    AddSlider(sliders, "SliderSaturation", {});
    AddSlider(sliders, "SliderBrightness", {});
    AddLeftText(sliders, "lblHue", "HUE");
    AddLeftText(sliders, "lblSaturation", "SATURATION");
    AddLeftText(sliders, "lblBrightness", "BRIGHTNESS");
    Object* swatches = ShellSceneKit::AddChild(panel, "SwatchBox");
    AddUnitSprite(swatches, "Background", Color(0.07f, 0.09f, 0.12f, 0.96f),
                  {kAuthoredBox.x, kAuthoredBox.y, 0}, {0.5f, 0.5f}, 20);
    AddUnitSprite(swatches, "FarBackgroundBorder", RurozMenuLayout::kAccent,
                  {kFarBackground.x + 4, kFarBackground.y + 4, 1}, {0.5f, 1}, 20);
    AddUnitSprite(swatches, "FarBackground", Color(0.12f, 0.15f, 0.2f, 1),
                  {kFarBackground.x, kFarBackground.y, 1}, {0.5f, 1}, 20);
    RurozMenuLayout::AddText(swatches, "lblDrag", "DRAG THE STAR ONTO A SWATCH TO KEEP IT", 16, {})->depth =
        23;
    ShellSceneKit::AddChild(swatches, "SwatchStart");
    engine::Button* confirm = RurozMenuLayout::AddButton(swatches, "ConfirmButton", "OK", {}, 200, 50);
    confirm->GetComponent<engine::Sprite>()->depth = 22;
    if (auto* caption = RurozHelper::GetComponent<engine::Widget>(confirm->gameObject(), "Caption"))
        caption->depth = 23;
    // Looks the picker up at click time, because the component is added further down.
    confirm->onClick.push_back([](engine::Button&) {
        if (RurozColorpicker* p = Instance()) p->OnConfirm();
    });
    auto* picker = panel->AddComponent<RurozColorpicker>();
    drag->pickerPanel = Ref<RurozColorpicker>(picker);
    return picker;
}
