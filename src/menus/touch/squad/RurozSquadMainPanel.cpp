/*
 * Lays out one soldier's main panel and keeps it in step with the save data. Build creates the
 * widgets and both layers first and adds the component last. After that, Refresh looks up the
 * soldier at soldierIndex in the selected squad and passes him on to the gun icon and the card.
 * Start and Refresh both go through Watch, so the links follow the squad shown, and OnDestroy
 * drops them the same way. The layers are switched through Open, called by the buttons and by
 * Update when the slider has moved to another panel.
 */
#include "menus/touch/squad/RurozSquadMainPanel.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/squad/RurozSquadFigureMount.h"
#include "menus/touch/squad/RurozSquadPerksPanel.h"
#include "menus/touch/squad/RurozSquadStatsPanel.h"
#include "shell/PlayerValues.h"
#include "shell/ShellSceneKit.h"

using engine::Object;

namespace {
// The card is looked up by child name at each use instead of being kept, and callers test the
// result before using it.
RurozSoldierPreview* Card(const Object* panel) {
    return RurozHelper::GetComponent<RurozSoldierPreview>(panel, "Soldier");
}

// A closed layer over the whole main panel, drawn and tapped above it, with its close button.
Object* Layer(Object* panel, const char* name) {
    Object* layer = ShellSceneKit::AddChild(panel, name);
    layer->AddComponent<engine::Panel>()->depth = 20;
    // A little taller than the panel's own backdrop: the card's lowest texts stand below it.
    ShellSceneKit::AddSprite(layer, "Backdrop", "White", 1240, 620, engine::Color(0.09f, 0.12f, 0.17f, 1),
                             {0, -40, 0})
        ->depth = -10;
    // The layer is handed back still active: Build fills it first and switches it off at the end.
    return layer;
}
}  // namespace

void RurozSquadMainPanel::Awake() {
    // Build sets soldierIndex before the panel wakes, so the card receives the real slot here and
    // not the default 1.
    if (RurozSoldierPreview* card = Card(gameObject())) card->soldierID = soldierIndex;
}

void RurozSquadMainPanel::Start() {
    Watch(true);
    Refresh();
}

void RurozSquadMainPanel::OnDestroy() {
    // Without this the selection and the soldier's record would keep links to a panel that is
    // gone.
    Watch(false);
}

void RurozSquadMainPanel::Update() {
    const Object* skills = gameObject()->FindChild(kSkillsLayer);
    const Object* perks = gameObject()->FindChild(kPerksLayer);
    // With neither layer open there is nothing to close, so on such frames the slider isn't asked
    // at all.
    if (!(skills && skills->activeSelf()) && !(perks && perks->activeSelf())) return;
    // Scrolling or jumping to another panel closes what was opened here.
    if (RurozUISlider* root = RurozUISlider::Instance(); root && root->GetCurrPanel() != gameObject()->name())
        Open("");
}

void RurozSquadMainPanel::Open(const std::string& layer) {
    // Each layer is active exactly when its name equals the argument: "SkillsLayer" shows the
    // skills and hides the perks, while "" matches neither name and hides both.
    for (const char* name : {kSkillsLayer, kPerksLayer})
        if (Object* o = gameObject()->FindChild(name)) o->SetActive(layer == name);
}

// Refresh calls this again each time it runs, so following has to bear repetition. soldierIndex
// must be set before the first call, because it selects the record to follow.
void RurozSquadMainPanel::Watch(bool on) {
    link_.FollowSelection(this, on);
    link_.Follow(this, soldierIndex, on);
}

std::string RurozSquadMainPanel::GunIconEntry(const RurozSaveDataSquaddie& record) {
    // The saved guns are initialized before they are searched, since this static function can be
    // called without any panel having done so.
    RurozSaveDataGuns::Initialize();
    // A custom gun counts only if the catalogue still knows the gun it was bought as; otherwise
    // the search goes on with the record's own gun.
    if (const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(record.gunId))
        if (RurozData::Instance()->Get("Guns", gun->originalGunId, false)) return gun->originalGunId;
    if (!record.gun.empty() && RurozData::Instance()->Get("Guns", record.gun, false)) return record.gun;
    // This last choice is returned without a lookup, so Refresh still tests the entry it gets for
    // it.
    return "1M4A1";
}

void RurozSquadMainPanel::Refresh() {
    // After a squad change the panel follows the soldier of the squad shown.
    Watch(true);
    RurozData* hub = RurozData::Instance();
    RurozSaveDataSquaddie* record =
        hub->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), soldierIndex);
    // A slot without a soldier leaves the widgets as they were. The links have already been
    // renewed above.
    if (!record) return;
    RurozListDataItem* entry = hub->Get("Guns", GunIconEntry(*record), false);
    if (auto* icon = RurozHelper::GetComponent<engine::Sprite>(gameObject(), "WeaponIcon"); icon && entry) {
        icon->atlas = entry->getIconAtlas();
        icon->spriteName = entry->icon;
        icon->gameObject()->transform().setLocalScale({400, 200, 0});  // the tile's 2:1
    }
    if (RurozSoldierPreview* card = Card(gameObject())) {
        // The slot is set again before the card redraws, so a soldierIndex changed since Awake
        // takes effect here.
        card->soldierID = soldierIndex;
        card->Refresh();
    }
}

RurozSquadMainPanel* RurozSquadMainPanel::Build(Object* panel, int soldier) {
    using ShellSceneKit::AddChild;
    using ShellSceneKit::AddSprite;
    // The icon is a unit sprite: its scale is its size on the canvas.
    engine::Sprite* icon = AddSprite(panel, "WeaponIcon", "", 1, 1, engine::Color::white(), {-330, 130, 0});
    icon->depth = 2;
    auto* figure = AddChild(panel, "Figure", {-330, -280, 0})->AddComponent<RurozPreviewPainter>();
    figure->depth = 3;
    auto* mount = figure->gameObject()->AddComponent<RurozSquadFigureMount>();
    mount->soldierIndex = soldier;
    // The panel needs its final name by now: the mount receives it here, and Update later compares
    // the panel's name with the slider's current one.
    mount->panelName = panel->name();
    // The card's texts are dark: it stands on a light plate.
    AddSprite(panel, "CardPlate", "White", 460, 520, ShellSceneKit::Hex("#9aa6b2"), {330, -30, 0})->depth =
        -5;
    RurozSoldierPreview* card = RurozSoldierPreview::Create(panel, soldier);
    card->gameObject()->transform().setLocalPosition({330, -30, 0});
    card->gameObject()->transform().setLocalScale({0.7f, 0.7f, 1});
    engine::Button* loadout =
        RurozMenuLayout::AddButton(panel, "LoadoutButton", "LOADOUT", {-60, -250, 0}, 200, 56);
    // For soldier 3 the target is "LoadoutPanel3".
    loadout->gameObject()->AddComponent<RurozJumpToEvent>()->panelName =
        "LoadoutPanel" + std::to_string(soldier);
    engine::Button* skills =
        RurozMenuLayout::AddButton(panel, "SkillsButton", "SKILLS", {-60, -180, 0}, 200, 56);
    engine::Button* perks =
        RurozMenuLayout::AddButton(panel, "PerksButton", "PERKS", {-60, -110, 0}, 200, 56);
    Object* skillsLayer = Layer(panel, kSkillsLayer);
    RurozSquadStatsPanel::Create(skillsLayer, soldier);
    Object* perksLayer = Layer(panel, kPerksLayer);
    RurozSquadPerksPanel::Create(perksLayer, soldier);
    // Set up while inactive, so that the panel wakes with its slot.
    panel->SetActive(false);
    auto* main = panel->AddComponent<RurozSquadMainPanel>();
    main->soldierIndex = soldier;
    // The buttons hold this reference and test it at each click, so a click after the component is
    // destroyed does nothing.
    const engine::Ref<RurozSquadMainPanel> self(main);
    // The layer name is taken and captured by value, so each handler owns its string and doesn't
    // depend on the caller's variable.
    auto opens = [self](engine::Button* button, std::string layer) {
        button->onClick.push_back([self, layer](engine::Button&) {
            if (self) self->Open(layer);
        });
    };
    opens(skills, kSkillsLayer);
    opens(perks, kPerksLayer);
    // Both close buttons pass "", so either of them closes whichever layer is open.
    for (Object* layer : {skillsLayer, perksLayer}) {
        opens(RurozMenuLayout::AddButton(layer, "CloseButton", "CLOSE", {480, -250, 0}, 200, 56), "");
        // Closed until a button opens it: a panel never opened holds no points to save.
        layer->SetActive(false);
    }
    // Waking comes last, when the slot and handlers are set. The two layers stay closed because
    // they were switched off themselves.
    panel->SetActive(true);
    return main;
}
