/*
 * Fills the campaign's and the records' link slots with functions that reach into the menus, so
 * those callers need not name a menu class. The functions look up their screen, slider or static
 * value when called, not when installed, so Install can run before any of those objects exists.
 * Where an instance is absent, the call does nothing or returns null. A repeated Install assigns
 * the same functions again.
 */
#include "menus/MenuLinksInstall.h"

#include "campaign/MenuLinks.h"
#include "campaign/RurozListDataItem.h"
#include "combat/RecordLinks.h"
#include "engine/ui/Sprite.h"
#include "menus/DebugSoldiers.h"
#include "menus/desktop/PCSquadPage.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadSelect.h"

namespace MenuLinksInstall {
namespace {

// Null has two causes here: no slider exists, since the slider holds the atlases, or the number
// maps to a kind without a case.
engine::UiAtlas* IconAtlas(int atlas) {
    RurozUISlider* slider = RurozUISlider::Instance();
    if (!slider) return nullptr;
    switch (RurozListDataItem::ItemAtlas(atlas)) {
        case RurozListDataItem::gun:
            return slider->gunAtlas;
        case RurozListDataItem::consumables:
            return slider->consumablesAtlas;
        case RurozListDataItem::gear:
            return slider->gearAtlas;
        case RurozListDataItem::gear2:
            return slider->gearAtlas2;
        case RurozListDataItem::patches:
            return slider->patchesAtlas;
        default:
            return nullptr;
    }
}

// Screen and slider are each optional, but the last two calls run regardless, so creation begins
// for squadIndex even when there is nothing to refresh or scroll.
void StartSquadCreation(int squadIndex) {
    if (RurozSquadSelect* screen = RurozSquadSelect::instance().get()) screen->setInfo();
    if (RurozUISlider* slider = RurozUISlider::Instance()) slider->ScrollTo("PortraitPanel1");
    RurozSquadCreationData::startCreation(squadIndex);
    RurozSquadCreationData::ShowFirstPanel();
}

}  // namespace

void Install() {
    MenuLinks::headerBarChanged = [] {
        if (RurozHeaderBar* bar = RurozHeaderBar::Instance()) bar->UpdateBar();
    };
    MenuLinks::viewingSquad = [] { return PCSquadPage::squadViewingIndex; };
    MenuLinks::iconAtlas = IconAtlas;
    MenuLinks::slideTo = [](const std::string& panel) {
        if (RurozUISlider* slider = RurozUISlider::Instance()) slider->ScrollTo(panel);
    };
    // With no slider the setting is dropped, not remembered for one that appears later.
    MenuLinks::slidingEnabled = [](bool enabled) {
        if (RurozUISlider* slider = RurozUISlider::Instance()) slider->enableSliding = enabled;
    };
    MenuLinks::startSquadCreation = StartSquadCreation;
    MenuLinks::fillTab = [](const engine::Ref<RurozItemListTab>& tab, RurozListData& category) {
        if (RurozItemListTab* shown = tab.get()) shown->SetData(&category);
    };
    MenuLinks::debugMans = [] { return DebugSoldiers::currDebugMans; };
    MenuLinks::setDebugMans = [](bool on) { DebugSoldiers::currDebugMans = on; };
    MenuLinks::setDebugStats = [](int32_t stats) { DebugSoldiers::currDebugStats = stats; };
    // Atlas and name are set together because the sprite name is looked up within the atlas;
    // changing one alone would leave the sprite pointing at a name from another atlas.
    MenuLinks::showPortrait = [](engine::Sprite& sprite, int32_t portrait) {
        sprite.atlas = &RurozPortraitAtlas::Atlas();
        sprite.spriteName = RurozPortraitAtlas::SpriteName(portrait);
    };
    RecordLinks::squadBeingCreated = [] { return RurozSquadCreationData::squadIndex; };
    // The tutorial team's faces follow the legacy menu's faction flag.
    RecordLinks::debugFaces = [] { return DebugSoldiers::currDebugMans; };
}

}  // namespace MenuLinksInstall
