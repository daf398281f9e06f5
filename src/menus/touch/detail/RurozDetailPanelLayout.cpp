/*
 * Builds the widget tree of one detail panel in code and hands the panel component the references
 * it fills later. Build makes the root, the scaled frame and the preview's parent first, then the
 * panel component, then the widgets, because several of them keep a reference to that component.
 * Helpers add the part-slot row, the soldier cards and the full-screen view. Texts that depend on
 * the item start empty, and stat lines are left to be made on demand through BuildStatLine.
 */
#include "menus/touch/detail/RurozDetailPanelLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailPanelButton.h"
#include "menus/touch/detail/RurozDetailToggleButton.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "menus/touch/workbench/RurozFullScreenButton.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "shell/ShellSceneKit.h"

using engine::Color;
using engine::Object;
using engine::Vector3;
using ShellSceneKit::AddChild;
using ShellSceneKit::AddSprite;

namespace {

const Color kText(0.92f, 0.94f, 0.96f, 1);
const Color kDim(0.6f, 0.66f, 0.72f, 1);

engine::Label* Text(Object* parent, const std::string& name, const std::string& text, int size, Vector3 at,
                    Color color = kText) {
    return RurozMenuLayout::AddText(parent, name, text, size, at, color);
}

// A button plate with a "Label" caption (the panel writes its key's text there).
Object* LabelledButton(Object* parent, const std::string& name, Vector3 at, float width) {
    // The plate takes the input and carries the Button; the caption at depth 6 lies over the plate
    // at depth 4.
    engine::Sprite* plate = AddSprite(parent, name, "White", width, 64, RurozMenuLayout::kAccent, at);
    plate->depth = 4;
    plate->receivesInput = true;
    plate->gameObject()->AddComponent<engine::Button>();
    Text(plate->gameObject(), "Label", "", 28, {})->depth = 6;
    return plate->gameObject();
}

void SummaryRow(Object* frame, RurozDetailPanel& panel) {
    for (int i = 0; i < 4; ++i) {
        // Names and ManClicked count soldiers from 1, the panel's arrays from 0, so "Soldier1"
        // fills entry 0.
        std::string n = std::to_string(i + 1);
        // Cards are 220 wide and 230 apart: the last is centred at x 770 and ends at 880, which
        // leaves room for the toggle that starts at 910.
        Object* slot = AddChild(frame, "Soldier" + n, {80.f + 230.f * float(i), -690.f, 0.f});
        engine::Sprite* back = AddSprite(slot, "Background", "White", 220, 120, Color(1, 1, 1, 40.f / 255.f));
        back->depth = 1;
        back->receivesInput = true;
        auto* button = slot->AddComponent<engine::Button>();
        button->stateColors = false;
        // The handler keeps a Ref to the panel, so a tap does nothing once the panel is gone.
        button->onClick.push_back(
            [ref = engine::Ref<RurozDetailPanel>(&panel), number = i + 1](engine::Button&) {
                if (RurozDetailPanel* p = ref.get()) p->ManClicked(number);
            });
        engine::Sprite* mug = AddSprite(slot, "Portrait", "MugShot_0", 70, 70, Color::white(), {-65, 10, 0});
        mug->depth = 2;
        engine::Label* last = Text(slot, "LastName", "", 20, {40, 35, 0});
        engine::Label* marks = Text(slot, "Comparison", "", 16, {40, -15, 0});
        panel.squadBackgrounds[size_t(i)] = back;
        panel.squadPortraits[size_t(i)] = mug;
        panel.squadLastNames[size_t(i)] = last;
        panel.squadFunStatComparisons[size_t(i)] = marks;
    }
    // Beside the soldiers: labels or bars on every soldier card, redrawn at once on this screen.
    RurozMenuLayout::AddButton(frame, "StatModeToggle", "STATS", {960, -690, 0}, 100, 44)
        ->gameObject()
        ->AddComponent<RurozDetailToggleButton>();
}

void ModSlotRow(Object* frame, RurozDetailPanel& panel) {
    Object* row = AddChild(frame, "ModSlots", {720, -420, 0});
    // The index k must keep the meaning HasModSlot gives it: 0 side rail, 1 sights, 2 muzzle, 3
    // grip, 4 upper rail, while 5 and 6 count as present on every gun.
    for (int k = 0; k < 7; ++k) {
        std::string n = std::to_string(k);
        engine::Sprite* icon =
            AddSprite(row, "ModSlotIcon" + n, "White", 40, 40, Color::white(), {float(k) * 62.f, 0, 0});
        icon->depth = 3;
        panel.modSlotIcons[size_t(k)] = icon;
        panel.modSlotDiffs[size_t(k)] = Text(row, "ModSlotDiff" + n, "", 18, {float(k) * 62.f, -42, 0});
    }
    // OtherStats hides the whole row through this reference, and draws no stats at all when it is
    // null.
    panel.modSlotsStuff = row;
}

// The full-screen view "White" (its object is the backdrop that grows) with its open and close buttons.
void FullscreenView(Object* frame, Object* root) {
    engine::Sprite* backdrop =
        AddSprite(frame, "White", "White", 430, 360, Color(0.05f, 0.07f, 0.1f, 0.6f), {463, -212, 0});
    // Between the panel's backdrop at -10 and the preview at 3, so the model stays in front of it.
    backdrop->depth = -5;
    auto* view = backdrop->gameObject()->AddComponent<RurozFullscreenView>();
    view->myDetailPanel = root;
    // Makes a button that knows the view and the name of the view's method it has to call.
    auto button = [&](const std::string& name, const std::string& caption, const char* method, Vector3 at) {
        engine::Button* b = RurozMenuLayout::AddButton(frame, name, caption, at, 150, 44);
        auto* drive = b->gameObject()->AddComponent<RurozFullScreenButton>();
        drive->fullScreenView = view;
        drive->methodToCall = method;
        return drive;
    };
    // Both buttons share one spot, so they cover each other unless one of them is hidden.
    view->onButton = button("FullScreenIcon", "VIEW", "fullScreenUpButtonPressed", {610, -40, 0});
    view->offButton = button("FullScreenDownIcon", "CLOSE", "fullScreenDownButtonPressed", {610, -40, 0});
    // The lookup needs these children to exist already, which is why Build calls this helper last;
    // a name that is not found is skipped.
    for (const char* hidden : {"StatItems", "Title", "Description", "Purchasable", "ModSlots"})
        if (Object* o = RurozHelper::GetChild(frame, hidden)) view->stuffToDeactivate.emplace_back(o);
}

}  // namespace

Object* RurozDetailPanelLayout::BuildStatLine() {
    // The name over the bar and the value under it, all within the line's column.
    Object* line = Object::Create("Stat");
    Text(line, "Name", "", 18, {80, 20, 0}, kDim);
    Text(line, "Description", "", 16, {80, -24, 0});
    RurozStatBlocks* bar = RurozStatBlocks::Create(line, 10, 160, 12);
    bar->gameObject()->transform().setLocalPosition({80, -3, 0});
    return line;
}

Object* RurozDetailPanelLayout::Build() {
    Object* root = Object::Create("DetailPanel");
    auto* backdrop =
        AddSprite(root, "Backdrop", "White", 1240, 560, Color(0.09f, 0.12f, 0.17f, 0.92f), {0, -20, 0});
    backdrop->depth = -10;
    // Puts the middle of the 1024 by 768 frame on the backdrop's centre (0, -20): the corner lies
    // at x -512 * 0.72 = -368.64 and y 384 * 0.72 - 20 = 256.48.
    const Vector3 frameAt{-512.f * kFrameScale, 384.f * kFrameScale - 20.f, 0.f};
    const Vector3 frameScale{kFrameScale, kFrameScale, 1.f};
    Object* frame = AddChild(root, "Frame", frameAt);
    frame->transform().setLocalScale(frameScale);
    // The preview's parent is a direct child of the panel, in the same frame as the widgets; it draws the
    // model among them.
    Object* preview = AddChild(root, "ItemDescription", frameAt);
    preview->transform().setLocalScale(frameScale);
    auto* painter = preview->AddComponent<RurozPreviewPainter>();
    painter->width = painter->height = 1;
    painter->depth = 3;
    auto* panel = root->AddComponent<RurozDetailPanel>();

    Text(frame, "Title", "", 44, {32, -60, 0}, RurozMenuLayout::kAccent)->font = "DejaVuSans-Bold";
    engine::Label* description = Text(frame, "Description", "", 22, {32, -470, 0});
    description->overflow = engine::Label::Overflow::ResizeHeight;
    description->width = 480;
    description->pivot = {0, 1};
    AddSprite(frame, "SilverIcon", "IconSilver", 30, 30, Color::white(), {714, -100, 0});
    Text(frame, "Cost", "", 32, {819, -100, 0});
    AddSprite(frame, "StarIcon", "IconStar", 30, 30, Color::white(), {712, -131, 0});
    Text(frame, "StarText", "", 28, {820, -131, 0});
    Text(frame, "Count", "", 28, {820, -170, 0});

    // "Locked", "Purchasable", "Owned" and "EquippedLabel" share the spot (820, -600);
    // RefreshPurchaseData hides all four and then lets at most one show.
    Object* locked = AddChild(frame, "Locked", {820, -600, 0});
    Text(locked, "LockedCaption", "LOCKED", 28, {-60, 0, 0}, kDim);
    Text(locked, "NumStarsText", "", 28, {60, 0, 0});
    // The buy button's caption is the panel's first "Label": the gun swap writes its text there.
    Object* purchasable = AddChild(frame, "Purchasable", {820, -600, 0});
    LabelledButton(purchasable, "PurchasableButton", {}, 240);
    Object* owned = AddChild(frame, "Owned", {820, -600, 0});
    LabelledButton(owned, "OwnedButton", {}, 240)->FindChild("Label")->GetComponent<engine::Label>()->text =
        "SELECT";
    // Lies on the select button; ShowCatalogueState shows one of the two, depending on whether the
    // entry is selected.
    Text(owned, "OwnedLabel", "SELECTED", 28, {});
    Text(frame, "EquippedLabel", "EQUIPPED", 28, {820, -600, 0}, kDim);
    Object* bench = LabelledButton(frame, "WorkbenchShortcut", {560, -600, 0}, 220);
    bench->FindChild("Label")->GetComponent<engine::Label>()->text = "WORKBENCH";
    auto* benchButton = bench->AddComponent<RurozDetailPanelButton>();
    // Looked up by name when the button is tapped, so it must match an operation of the panel.
    benchButton->methodToCall = "goToWorkbench";
    benchButton->detailPanel = panel;

    // A squad's picture, shown only for a squad (the other entries show their model there).
    engine::Sprite* squadPicture =
        AddSprite(frame, "SquadPortrait", "", 430, 360, Color::white(), {463, -212, 0});
    squadPicture->depth = 2;
    squadPicture->gameObject()->SetActive(false);
    AddChild(frame, "Colors", {32, -300, 0});

    // The stats, the cosmetic text and the part slots stand right of the preview (which ends at x 678),
    // the stats below the price and clear of the spot the equip screens give the owner's name (905, -377).
    Object* stats = AddChild(frame, "StatItems", {700, -170, 0});
    // StatLine puts its lines under this object, 185 apart from x 20, so in the frame the three
    // columns start at x 720, 905 and 1090, and the first two rows at y -230 and -300.
    panel->statBox = stats;
    // StatLine calls this the first time a slot is needed and reuses the line afterwards.
    panel->statTemplate = &RurozDetailPanelLayout::BuildStatLine;
    // Above the stat grid, clear of its lines.
    panel->gunDamageLabel = Text(frame, "DamageLabel", "", 20, {700 + 390, -178, 0});
    panel->cosmeticText = Text(frame, "CosmeticText", "", 22, {700, -300, 0}, kDim);
    panel->cosmeticText->pivot = {0.f, 0.5f};
    ModSlotRow(frame, *panel);
    Object* specials = AddChild(frame, "Specials", {32, -560, 0});
    // RecalcStats hides this zone for an entry without stats, and BonusBlock shows it again if
    // there are bonuses.
    panel->specialZone = specials;
    panel->specialsLabel = Text(specials, "SpecialsLabel", "", 20, {0, 0, 0});
    // BonusBlock moves this label down with the number of the bonus it belongs to.
    panel->specialsDisclaimer = Text(specials, "SpecialsDisclaimer", "", 16, {0, -75, 0}, kDim);
    SummaryRow(frame, *panel);
    FullscreenView(frame, root);
    return root;
}
