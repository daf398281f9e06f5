/*
 * Binds one catalogue entry to the panel's widgets and manages the life of its preview. SetData
 * links the panel to the entry and calls Refresh, which rewrites stats, title, description,
 * pictures, swatches and purchase state. Refresh does not load a 3D model: Update does so once the
 * panel comes near the screen, and drops it again when the panel is far away. LoadPreviewResource
 * fits the gun's parts and runs the stats again. `previewObj` holds either a model or an icon, and
 * `previewObjName` the path a model came from.
 */
#include "menus/touch/detail/RurozDetailPanel.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Messages.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/preview/RurozPreviewModel.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

using engine::Log;
using engine::Object;

namespace {

// One flag shared by all panels, handed out by reference so that other code can both read and set
// it.
bool firstTime = true;
// Half the canvas height, in canvas units.
constexpr float kHalfScreen = 384.f;
const engine::ResetRegistration kReset{"Detail panel first stat pass", engine::ResetScope::Process,
                                       [] { firstTime = true; }};

}  // namespace

bool& RurozDetailPanel::firstTimeAfterCreation() {
    return firstTime;
}

RurozGunSaveInfo* RurozDetailPanel::customGun() const {
    return customGunId ? RurozSaveDataGuns::GunSave().Find(*customGunId) : nullptr;
}

RurozGunSaveInfo* RurozDetailPanel::shownCustomGun() const {
    RurozGunSaveInfo* gun = customGun();
    return gun && gun->gunIndex != 0 ? gun : nullptr;
}

Object* RurozDetailPanel::Child(const std::string& name) const {
    return RurozHelper::GetChild(gameObject(), name);
}

engine::Label* RurozDetailPanel::LabelOf(const std::string& name) const {
    return RurozHelper::GetComponent<engine::Label>(gameObject(), name);
}

// A missing widget is passed over, here and in SetText, so Refresh can run on layouts that lack
// some of the names.
void RurozDetailPanel::Show(const std::string& name, bool shown) const {
    if (Object* o = Child(name)) o->SetActive(shown);
}

void RurozDetailPanel::SetText(const std::string& name, const std::string& text) const {
    if (engine::Label* label = LabelOf(name)) label->text = text;
}

void RurozDetailPanel::Start() {
    // Covers an entry stored in `data` before Start without SetData. If SetData already ran, the
    // old link is removed first, so the panel is still linked once.
    if (data) SetData(data.get());
}

void RurozDetailPanel::SetData(RurozListDataItem* aData) {
    // `observing_` records that this panel added a link, so only a link it made is removed. A null
    // entry ends here unlinked, with the widgets left as they were.
    if (RurozListDataItem* old = data.get(); old && observing_) old->RemoveRefreshLink(this);
    observing_ = false;
    data = aData;
    if (!aData) return;
    aData->AddRefreshLink(this);
    observing_ = true;
    Refresh();
}

void RurozDetailPanel::OnDestroy() {
    // Unlinks before the panel goes, or the entry would report its next change to a destroyed
    // object.
    if (RurozListDataItem* d = data.get(); d && observing_) d->RemoveRefreshLink(this);
    observing_ = false;
}

void RurozDetailPanel::Refresh() {
    RurozListDataItem* entry = data.get();
    if (!entry) return;
    statBox = Child("StatItems");
    RecalcStats();
    SetTitle();
    if (entry->GetCategory() != "Guns") PlaceNonGunWidgets();
    // Authored descriptions are string-table keys; a text that is no key shows as it stands.
    const std::string& d = entry->description;
    SetText("Description", LocStrings::strings.ContainsKey(d) ? LocStrings::strings[d] : d);
    Show("FullScreenDownIcon", false);
    // Icons are for entries without a model path; a model is left to Update, which loads it by
    // distance.
    if (entry->previewResourceString.empty() && entry->hasIconAtlas()) MakeIconPreview();
    if (!entry->previewSquadImage.empty())
        ShowSquadPicture();
    else
        Show("SquadPortrait", false);
    // The loop ends only because DestroyImmediate lowers childCount at once. It has to run before
    // the swatches are built, since they go under the same object.
    if (Object* colors = Child("Colors"))
        while (colors->childCount() > 0) Object::DestroyImmediate(colors->GetChild(colors->childCount() - 1));
    ShowPaletteSwatches();
    RefreshPurchaseData();
}

void RurozDetailPanel::SetTitle() {
    RurozListDataItem* entry = data.get();
    // The entry's object name takes precedence over its `name` field. It serves as a string-table
    // key and is shown as it stands when the table lacks it; a custom gun's own name is never
    // looked up.
    std::string n = entry->gameObject() ? entry->gameObject()->name() : entry->name;
    std::string title;
    if (RurozGunSaveInfo* gun = shownCustomGun())
        title = gun->customName;
    else if (LocStrings::strings.ContainsKey(n))
        title = LocStrings::strings[n];
    else
        title = n;
    // Breaks the line before the words: "Heavy Plate Carrier" shows "Heavy" above "Plate Carrier".
    if (size_t at = title.find("Plate Carrier"); at != std::string::npos) title.insert(at, "\n");
    SetText("Title", title);
}

void RurozDetailPanel::PlaceNonGunWidgets() {
    struct Place {
        const char* name;
        engine::Vector3 at;
    };
    const Place places[] = {{"Title", {32, -395, -1648}},
                            {"Cost", {819, -429, -3087}},
                            {"SilverIcon", {714, -429, -6.8f}},
                            {"StarIcon", {712, -460, -3}},
                            {"StarText", {820, -461, -3087}}};
    for (const Place& p : places)
        if (Object* o = Child(p.name)) o->transform().setLocalPosition(p.at);
}

void RurozDetailPanel::DestroyPreview() {
    if (Object* old = previewObj.get()) Object::DestroyImmediate(old);
    previewObj = {};
}

void RurozDetailPanel::MakeIconPreview() {
    RurozListDataItem* entry = data.get();
    engine::UiAtlas* atlas = entry->getIconAtlas();
    Object* holder = gameObject()->FindChild("ItemDescription");
    // Checked before DestroyPreview, so a failed lookup leaves the present preview in place.
    if (!atlas || !holder) return;
    DestroyPreview();
    Object* icon = Object::Create("PreviewObj", holder);
    icon->transform().setLocalPosition({463, -212, -40});
    auto* sprite = icon->AddComponent<engine::Sprite>();
    sprite->atlas = atlas;
    sprite->spriteName = entry->icon;
    sprite->depth = 100;
    // The sprite's inner rectangle in atlas pixels, doubled.
    const engine::UiSpriteData& s = atlas->GetSprite(entry->icon);
    // For a sprite 100 wide with side borders of 10 and a multiplier of 1, the width is (100 - 10
    // - 10) * 2 = 160.
    float k = 2.f * entry->iconScaleMultiplier;
    sprite->width = float(s.width - s.borderLeft - s.borderRight) * k;
    sprite->height = float(s.height - s.borderBottom - s.borderTop) * k;
    previewObj = icon;
    // An icon has no resource path. With the name empty, a later LoadPreviewResource sees a
    // mismatch and replaces the icon with the model.
    previewObjName.clear();
    if (auto* view = RurozHelper::GetComponent<RurozFullscreenView>(gameObject(), "White")) {
        view->SetFocus(icon);
        view->rotate = false;
        view->gameObject()->SetActive(false);
    }
    Show("FullScreenIcon", false);
}

void RurozDetailPanel::ShowSquadPicture() {
    Show("White", false);
    Show("FullScreenIcon", false);
    if (auto* picture = RurozHelper::GetComponent<engine::Sprite>(gameObject(), "SquadPortrait")) {
        picture->spriteName = "SquadImages/" + data->previewSquadImage;
        picture->gameObject()->SetActive(true);
    }
}

Gun* RurozDetailPanel::PreviewGun() const {
    Object* preview = previewObj.get();
    return preview ? preview->GetComponent<Gun>() : nullptr;
}

void RurozDetailPanel::FitPreviewGun(Gun& gun) const {
    using Type = EquipmentPiece::EquipmentType;
    // Stripping comes first because the same model can be fitted more than once, and parts from
    // the previous pass must not remain.
    for (Type t : {Type::Barrel, Type::GasSystem, Type::Grip, Type::Magazine, Type::RailSystem,
                   Type::SideRail, Type::SightsOptics, Type::Stock, Type::Trigger, Type::UpperRail})
        gun.DetachPart(t);
    // A numbered custom gun decides the parts; otherwise the catalogue weapon's included parts do.
    // With neither, the gun stays stripped.
    const RurozGunSaveInfo* parts = shownCustomGun();
    if (!parts)
        if (auto* weapon = dynamic_cast<RurozListDataWeapon*>(data.get())) parts = &weapon->includedParts;
    if (!parts) return;
    gun.SetColor(Type::Gun, parts->baseGunColor);
    // An empty id means no such part. The first five kinds add "MK_" to the id to name their
    // model, while trigger and gas parts use the id unchanged.
    auto fit = [&gun](const std::string& id, const std::string& modelId, int color) {
        if (!id.empty()) gun.AttachPart(modelId, color, false);
    };
    fit(parts->gripId, "MK_" + parts->gripId, parts->gripColor);
    fit(parts->suppId, "MK_" + parts->suppId, parts->suppColor);
    fit(parts->sightsId, "MK_" + parts->sightsId, parts->sightsColor);
    fit(parts->irId, "MK_" + parts->irId, parts->irColor);
    fit(parts->lightId, "MK_" + parts->lightId, parts->lightColor);
    fit(parts->triggerId, parts->triggerId, -1);
    fit(parts->gasId, parts->gasId, -1);
}

void RurozDetailPanel::LoadPreviewResource() {
    RurozListDataItem* entry = data.get();
    if (!entry || entry->previewResourceString.empty()) return;
    const std::string& path = entry->previewResourceString;
    // A preview from the same path is kept and only fitted and placed again; one from another path
    // is destroyed first.
    if (previewObj && previewObjName != path) DestroyPreview();
    Object* holder = gameObject()->FindChild("ItemDescription");
    if (!previewObj) {
        Object* made = RurozPreviewModel::Instantiate(path, holder);
        if (!made) return;  // the load logged it; the panel shows no preview
        previewObj = made;
    }
    Object* preview = previewObj.get();
    previewObjName = path;
    preview->setName("PreviewObj");
    if (holder && preview->parent() != holder) preview->SetParent(holder, false);
    engine::Vector3 p = entry->previewPosition;
    float m = entry->previewPositionMultiplier;
    bool equipMode = bool(equipTab);
    // Outside equip mode x and y are multiplied but z is not: (10, 20, -300) with 1.5 gives (15,
    // 30, -300). The scale below follows the same split.
    preview->transform().setLocalPosition(equipMode ? p : engine::Vector3{p.x * m, p.y * m, p.z});
    if (Gun* gun = preview->GetComponent<Gun>()) FitPreviewGun(*gun);
    float s = entry->previewScale * (equipMode ? 1.f : entry->previewScaleMultiplier);
    preview->transform().setLocalScale({s, s, s});
    RurozHelper::SetChildLayers(preview, 0);
    if (auto* view = RurozHelper::GetComponent<RurozFullscreenView>(gameObject(), "White")) {
        view->SetFocus(preview);
        view->rotate = true;
    }
    Show("FullScreenIcon", preview->GetComponent<Gun>() != nullptr);
    // Refresh may have computed the stats before the model existed; now PreviewGun can return the
    // loaded gun.
    RecalcStats();
}

void RurozDetailPanel::Update() {
    RurozListDataItem* entry = data.get();
    if (!entry) return;
    // The windows below are in half screen heights from the centre of the screen.
    float x = gameObject()->transform().position().x / kHalfScreen;
    // Loading uses a narrower window than the unloading below (-6 to 5), so a panel resting near
    // an edge does not load and drop its model in turn. A panel 2048 units to the right is at 5.33
    // and loses its model; one as far to the left is at -5.33 and keeps it, but would not load it.
    bool near = -4.f < x && x < 3.f;
    if (near) {
        if (RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance())
            meshes->ChangeSquad(PlayerValues::CurrentlySelectedSquadIndex(), false, false);
        if (!previewObj && !entry->previewResourceString.empty()) LoadPreviewResource();
    }
    // Only when the atlas can be had: without it no icon is made, and the panel would rebuild every frame.
    if (!previewObj && entry->hasIconAtlas() && near && entry->getIconAtlas()) Refresh();
    // The editor's comparison keys are a development aid and are left out here.
    if (previewObj && !entry->previewResourceString.empty() && !(-6.f < x && x < 5.f)) DestroyPreview();
}

void RurozDetailPanel::OnDisable() {
    // During the first three seconds of a level a preview survives being disabled. Later it is
    // released, and Update makes it again once the panel is active and near.
    if (previewObj && engine::Time::timeSinceLevelLoad() > 3.f) DestroyPreview();
}

void RurozDetailPanel::ManClicked(int manIndex) {
    // Choosing the same soldier again clears the comparison. This must precede RecalcStats and the
    // button check, which follow the new choice.
    compareGuy = manIndex == compareGuy ? -1 : manIndex;
    RecalcStats();
    // Slot i stands for soldier i + 1; the chosen one's background gets alpha 120/255, about 0.47,
    // the others about 0.16.
    for (int i = 0; i < 4; ++i)
        if (engine::Sprite* back = squadBackgrounds[i].get())
            back->color = engine::Color(1, 1, 1, (compareGuy == i + 1 ? 120.f : 40.f) / 255.f);
    if (isAarPanel)
        if (Object* button = aarEquipButton.get()) button->SetActive(ShouldShowEquipButton());
}

bool RurozDetailPanel::ShouldShowEquipButton() const {
    if (compareGuy == -1) return false;
    auto* part = dynamic_cast<RurozListDataAttachment*>(data.get());
    // Only attachments depend on the soldier's gun; other entries can be equipped once a soldier
    // is chosen.
    if (!part) return true;
    // Every step is checked: a missing soldier, gun or catalogue gun gives no equip button.
    RurozSaveDataSquaddie* soldier =
        RurozData::Instance()->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), compareGuy);
    const RurozGunSaveInfo* gun = soldier ? RurozSaveDataGuns::GunSave().Find(soldier->gunId) : nullptr;
    RurozListDataWeapon* base = gun ? RurozListDataWeapon::GetGunEntry(gun->baseGunId) : nullptr;
    if (!base) {
        Log::Info("no equip button: soldier " + std::to_string(compareGuy) +
                  " has no gun with a catalogue entry");
        return false;
    }
    Log::Info(base->gameObject()->name());
    // The catalogue gun's slot flags decide: a grip offers the button only if the soldier's base
    // gun has `gripSlot`. Attachment types not listed are allowed.
    switch (part->attachmentType) {
        case RurozListDataAttachment::Grip:
            return base->gripSlot;
        case RurozListDataAttachment::IRDevice:
            return base->irSlot;
        case RurozListDataAttachment::Light:
            return base->lightSlot;
        case RurozListDataAttachment::Optic:
            return base->opticSlot;
        case RurozListDataAttachment::Suppressor:
            return base->suppressorSlot;
        default:
            return true;
    }
}

void RurozDetailPanel::goToWorkbench() {
    // Uses customGun, not shownCustomGun, so gun number 0 opens the workbench too.
    RurozGunSaveInfo* gun = customGun();
    if (!equipTab || !gun) return;
    RurozWorkbenchDetailsPanel::Open(dynamic_cast<RurozListDataWeapon*>(data.get()), gun->gunIndex);
}

void RurozDetailPanel::RegisterMessages() {
    // Buttons find these operations by the strings, so renaming one means changing the scene as
    // well.
    engine::Messages::Register<RurozDetailPanel>("goToWorkbench", &RurozDetailPanel::goToWorkbench);
    engine::Messages::Register<RurozDetailPanel>("RefreshPurchaseData",
                                                 &RurozDetailPanel::RefreshPurchaseData);
    engine::Messages::Register<RurozDetailPanel>("Refresh", &RurozDetailPanel::Refresh);
}
