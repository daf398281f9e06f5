/*
 * Assembles the gun workbench on a panel and fills in its stat rows. Build creates the widgets
 * once and connects them by reference: cards to their part lists, view buttons to the full-screen
 * view, the paint button to the new workbench component. Object names are the link to later code,
 * since AddStat finds "StatBox" and its rows by name, so renaming a widget here means changing its
 * lookups too. Build has to run before AddStat, which does nothing while the stat box is missing.
 */
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozJumpIfAttachments.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozStartColorpicker.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullScreenButton.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using ShellSceneKit::AddChild;
using ShellSceneKit::AddSprite;

namespace {
const engine::Color kCard(0.12f, 0.16f, 0.22f, 1);
const engine::Color kText(0.92f, 0.94f, 0.96f, 1);
const engine::Color kDim(0.6f, 0.66f, 0.72f, 1);

// The method travels as a string, so it must match a name that RurozWorkbenchScreens::Register has
// registered for RurozFullscreenView. Both view buttons get the same position and size, so they
// cover each other and Build leaves just one of them active.
RurozFullScreenButton* AddViewButton(Object* panel, const std::string& name, const std::string& caption,
                                     RurozFullscreenView* view, const char* method) {
    engine::Button* button = RurozMenuLayout::AddButton(panel, name, caption, {100, -165, 0}, 160, 44);
    // Over the model, which may fill the view.
    button->GetComponent<engine::Sprite>()->depth = 8;
    // The caption has to sit one step above its own button's sprite, or the sprite raised to 8
    // would cover it.
    if (auto* label = RurozHelper::GetComponent<engine::Widget>(button->gameObject(), "Caption"))
        label->depth = 9;
    auto* drive = button->gameObject()->AddComponent<RurozFullScreenButton>();
    drive->fullScreenView = engine::Ref<RurozFullscreenView>(view);
    drive->methodToCall = method;
    return drive;
}
}  // namespace

RurozWorkbenchDetailsPanel* RurozWorkbenchDetailsPanel::Build(Object* panel) {
    auto* bench = panel->AddComponent<RurozWorkbenchDetailsPanel>();
    RurozMenuLayout::AddText(panel, "GunName", "", 32, {-80, 165, 0}, kText);

    // The part cards down the left edge, each opening the list of owned parts of its kind.
    for (size_t i = 0; i < kCardNames.size(); ++i) {
        // The card's index doubles as its AttachmentType, so kCardNames must keep the order of
        // that enum. Cards are 64 high and spaced 72 apart: card 0 sits at y 170, card 6 at 170 -
        // 432 = -262.
        const std::string card = kCardNames[i];
        engine::Button* button =
            RurozMenuLayout::AddButton(panel, card, "", {-520, 170 - 72 * float(i), 0}, 170, 64);
        button->GetComponent<engine::Sprite>()->color = kCard;
        if (auto* caption = RurozHelper::GetComponent<engine::Label>(button->gameObject(), "Caption")) {
            caption->text = card;
            caption->fontSize = 18;
            caption->color = kDim;
            caption->gameObject()->transform().setLocalPosition({25, 0, 0});
        }
        engine::Sprite* icon = AddSprite(button->gameObject(), "Icon", "BlankAttachment", 52, 52,
                                         engine::Color::white(), {-52, 0, 0});
        icon->depth = 6;
        icon->atlas = &engine::UiAtlas::Get(kAtlasName);
        auto* jump = button->gameObject()->AddComponent<RurozJumpIfAttachments>();
        // RurozWorkbenchScreens::Build names the list panels through the same PartListName, which
        // keeps this jump target and the panel in step.
        jump->panelName = RurozWorkbenchScreens::PartListName(RurozListDataAttachment::AttachmentType(i));
        jump->ofType = RurozListDataAttachment::AttachmentType(i);
    }

    // The 3D preview sits in the middle, over the full-screen view's backdrop.
    Object* viewObject = AddChild(panel, "Fullscreen", {-80, -30, 0});
    auto* backdrop = viewObject->AddComponent<engine::Sprite>();
    backdrop->spriteName = "White";
    backdrop->width = 560;
    backdrop->height = 330;
    backdrop->color = engine::Color(0.2f, 0.24f, 0.3f, 1.f);
    // Depths stack the preview area: backdrop at -5, painter at 3, then the view buttons at 8 with
    // their captions at 9.
    backdrop->depth = -5;
    auto* view = viewObject->AddComponent<RurozFullscreenView>();
    // The preview's place: the catalogue positions a gun relative to it (SetData).
    auto* painter = AddChild(panel, "Preview", {-420, 110, 0})->AddComponent<RurozPreviewPainter>();
    painter->width = painter->height = 1;
    painter->depth = 3;
    view->onButton = engine::Ref<RurozFullScreenButton>(
        AddViewButton(panel, "FullscreenOnButton", "VIEW", view, "fullScreenUpButtonPressed"));
    view->offButton = engine::Ref<RurozFullScreenButton>(
        AddViewButton(panel, "FullscreenOffButton", "CLOSE", view, "fullScreenDownButtonPressed"));
    // The view starts out windowed, so only the button that enlarges it is active.
    view->offButton->gameObject()->SetActive(false);

    // The ratings, one row per stat of a gun, filled by RecalcStats.
    Object* statBox = AddChild(panel, "StatBox", {230, 170, 0});
    (void)statBox;

    engine::Button* paint =
        RurozMenuLayout::AddButton(panel, "ColorButton", "PAINT", {-80, -235, 0}, 220, 56);
    auto* start = paint->gameObject()->AddComponent<RurozStartColorpicker>();
    start->workbench = engine::Ref<RurozWorkbenchDetailsPanel>(bench);
    start->soldierID = 0;
    // The picker is looked up once, here, so it must already exist; RurozWorkbenchScreens::Build
    // creates it before it calls this method.
    start->picker = engine::Ref<RurozEquipmentpicker>(RurozEquipmentpicker::Instance());

    // Gathered last because the lookup is by name and needs the cards, stat box and paint button
    // in place. "Title" is not created in this method, so it has to come with the panel. The
    // preview and the two view buttons stay off the list.
    for (const char* card : kCardNames)
        view->stuffToDeactivate.emplace_back(RurozHelper::GetChild(panel, card));
    for (const char* hidden : {"StatBox", "GunName", "Title", "ColorButton"})
        view->stuffToDeactivate.emplace_back(RurozHelper::GetChild(panel, hidden));
    return bench;
}

// Rows are keyed by index: the first call for an index creates "Stat0", "Stat1" and so on, and
// later calls update that same row, so recomputing the stats adds no duplicates. A row whose index
// is no longer passed keeps its old text, as nothing here removes rows.
void RurozWorkbenchDetailsPanel::AddStat(int aIndex, const std::string& aName, float aValue,
                                         const std::string& desc, const std::string& attribute) {
    Object* box = Child("StatBox");
    if (!box) return;
    const std::string rowName = "Stat" + std::to_string(aIndex);
    Object* row = box->FindChild(rowName);
    if (!row) {
        row = AddChild(box, rowName);
        RurozMenuLayout::AddText(row, "Name", "", 22, {0, 22, 0}, kDim)->pivot = {0.f, 0.5f};
        // Pivot 1 right-aligns the text at x 360, the width given to the blocks below, while the
        // name starts from the left at 0.
        RurozMenuLayout::AddText(row, "Description", "", 22, {360, 22, 0}, kText)->pivot = {1.f, 0.5f};
        RurozStatBlocks::Create(row, 10, 360, 18)->gameObject()->transform().setLocalPosition({0, -8, 0});
    }
    // Placement is renewed on every call, not just on creation. Index 2, for example, lands at y
    // -202.
    row->transform().setLocalPosition({10, -101.f * float(aIndex), 0});
    row->transform().setLocalScale({1, 1, 1});
    if (auto* blocks = RurozHelper::GetComponent<RurozStatBlocks>(row, "StatBlocks")) {
        // The bar shows magnitude only: -0.4 and 0.4 both pass 0.4, so a sign has to be conveyed
        // through `desc`.
        blocks->setPercent(std::fabs(aValue));
        blocks->setSpriteIcon(attribute);
    }
    if (auto* name = RurozHelper::GetComponent<engine::Label>(row, "Name")) name->text = aName;
    if (auto* text = RurozHelper::GetComponent<engine::Label>(row, "Description")) text->text = desc;
}
