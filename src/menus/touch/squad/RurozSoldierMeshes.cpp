#include "menus/touch/squad/RurozSoldierMeshes.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gear.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/preview/RurozPreviewModel.h"
#include "menus/touch/squad/RurozColorizer.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/HeadFaces.h"

using engine::Object;
using engine::Ref;
using Type = EquipmentPiece::EquipmentType;

namespace {
Ref<RurozSoldierMeshes>& Holder() {
    static Ref<RurozSoldierMeshes> holder;
    return holder;
}
const engine::ResetRegistration kReset{"RurozSoldierMeshes", engine::ResetScope::Process,
                                       [] { Holder() = {}; }};

const char* kGearHolder = "Gear";

void Paint(Gear* piece, int packed) {
    if (piece && packed > 0)
        RurozColorizer::SetColor(piece->gameObject(), RurozColorpicker::IntToColor(packed));
}

// Gun metal, packed, for a body the player has not coloured.
constexpr int kGunMetal = 0x474C54;

// The gun's colours as the workbench shows them: the body and every part in the player's colour, or in
// their own colours where he chose none (a catalogue gun has none of his).
void PaintGun(Gun& gun, const RurozGunSaveInfo* custom) {
    using Type = EquipmentPiece::EquipmentType;
    RurozPreviewModel::PaintParts(gun);
    gun.SetColor(Type::Gun, custom && custom->baseGunColor > 0 ? custom->baseGunColor : kGunMetal);
    if (!custom) return;
    gun.SetColor(Type::Grip, custom->gripColor);
    gun.SetColor(Type::Muzzle, custom->suppColor);
    gun.SetColor(Type::SightsOptics, custom->sightsColor);
    gun.SetColor(Type::UpperRail, custom->irColor);
    gun.SetColor(Type::SideRail, custom->lightColor);
}
}  // namespace

RurozSoldierMeshes* RurozSoldierMeshes::Instance() {
    return Holder().get();
}

void RurozSoldierMeshes::Awake() {
    Holder() = this;
    characters = {};
    currSquad = -1;
    currCreation = false;
}

void RurozSoldierMeshes::OnDestroy() {
    for (auto& model : characters)
        if (model) Object::Destroy(model->gameObject());
    if (Holder().get() == this) Holder() = {};
}

RurozSoldierMeshes* RurozSoldierMeshes::Create(Object* parent) {
    return Object::Create("SoldierMeshes", parent)->AddComponent<RurozSoldierMeshes>();
}

PlayerCharacter* RurozSoldierMeshes::GetSoldier(int index) const {
    return index >= 1 && index <= 4 ? characters[size_t(index - 1)].get() : nullptr;
}

void RurozSoldierMeshes::SetLayerRecursive(Object* object, int layer) {
    RurozHelper::SetChildLayers(object, layer);
}

void RurozSoldierMeshes::ChangeSquad(int squad, bool creationMode, bool force) {
    if (squad == currSquad && creationMode == currCreation && !force) return;
    currSquad = squad;
    currCreation = creationMode;
    for (auto& model : characters)
        if (model) Object::DestroyImmediate(model->gameObject());
    for (int k = 1; k <= 4; ++k) {
        // Far from everything else in the scene, until a card or panel takes the model in.
        Object* body = Object::Create("MenuSoldier" + std::to_string(k));
        const float at = 4567.f * float(k);
        body->transform().setPosition({at, at, at});
        auto* model = body->AddComponent<PlayerCharacter>();
        model->dontLoadGun = true;
        characters[size_t(k - 1)] = Ref<PlayerCharacter>(model);
        SetLayerRecursive(body, 0);
    }
    if (creationMode) return;
    RefreshGuns(squad, false);
    RefreshGear(squad, false);
}

void RurozSoldierMeshes::RefreshGuns(int squad, bool updateAttachments) {
    for (int n = 1; n <= 4; ++n) {
        PlayerCharacter* model = characters[size_t(n - 1)].get();
        RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(squad, n);
        if (!model || !record) continue;
        if (!RurozSaveDataGuns::GunSave().Find(record->gunId)) {
            // Showing a soldier never makes a record: without his custom gun he holds his catalogue gun.
            if (model->myGun) Object::DestroyImmediate(model->myGun->gameObject());
            if (!record->gun.empty()) model->LoadGun(record->gun);
            if (model->myGun) PaintGun(*model->myGun, nullptr);
            // Before the first recruitment every soldier is empty-handed, and that is no fault.
            if (!record->gun.empty() || !RurozSaveDataGuns::GunSave().empty())
                engine::Log::Warning("soldier models: Sq" + std::to_string(squad) + "Squaddie" +
                                     std::to_string(n) + " has no gun record " +
                                     std::to_string(record->gunId) + "; showing " +
                                     (record->gun.empty() ? "no gun" : "the catalogue gun " + record->gun));
            if (model->myGun) SetLayerRecursive(model->myGun->gameObject(), 0);
            continue;
        }
        if (!model->myGun || model->myGun->gunIndex != record->gunId || updateAttachments) {
            if (model->myGun) Object::DestroyImmediate(model->myGun->gameObject());
            model->LoadGunFromRurozDatabase(record->gunId, true);
        }
        // A gun that cannot be built leaves that model empty-handed; the others are still dressed.
        if (!model->myGun) {
            engine::Log::Warning("soldier models: no gun for Sq" + std::to_string(squad) + "Squaddie" +
                                 std::to_string(n) + " (gun " + std::to_string(record->gunId) + ")");
            continue;
        }
        PaintGun(*model->myGun, RurozSaveDataGuns::GunSave().Find(record->gunId));
        SetLayerRecursive(model->myGun->gameObject(), 0);
    }
}

void RurozSoldierMeshes::RefreshGear(int squad, bool isCreation) {
    auto* squadEntry = dynamic_cast<RurozListDataSquad*>(
        isCreation ? RurozData::Instance()->Get("Squads", "Squad" + std::to_string(squad), false) : nullptr);
    for (int n = 1; n <= 4; ++n) {
        PlayerCharacter* model = characters[size_t(n - 1)].get();
        RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(squad, n);
        if (!model || !record) continue;
        std::string uniform = record->alternateUniform.empty() ? record->uniform : record->alternateUniform;
        std::string vest = record->vest;
        std::string helmet = record->alternateHelmet.empty() ? record->helmet : record->alternateHelmet;
        std::string face = record->alternateFacegear.empty() ? record->facegear : record->alternateFacegear;
        if (squadEntry) {
            uniform = squadEntry->defaultUniform, vest = squadEntry->defaultVest,
            helmet = squadEntry->defaultHelmet;
            face.clear();
        }
        Dress(*model, {uniform, vest, helmet, face}, record->uniformColor, record->vestColor,
              record->helmetColor);
        // The head of his portrait, as the battle's figure wears it; while recruiting the wizard puts the
        // recruit's face on. The body is built first, so that the head finds its mount on the neck.
        FigureBuilder::Build(*model);
        if (!isCreation) SetSkinColor(n - 1, record->portrait);
        SetLayerRecursive(model->gameObject(), 0);
    }
}

void RurozSoldierMeshes::SetSkinColor(int model, int portrait) {
    if (model < 0 || model > 3 || !characters[size_t(model)]) return;
    PlayerCharacter& m = *characters[size_t(model)];
    const bool light = PlayerCharacter::IsWhiteGuy(portrait);
    // The figure's own skin tones: its arms were built for the face it had then.
    const engine::Color skin = light ? engine::Color{0.86f, 0.69f, 0.56f, 1} : engine::Color{0.42f, 0.29f, 0.2f, 1};
    if (Object* figure = FigureBuilder::Build(m))
        figure->ForEachInHierarchy([&skin](Object& o) {
            if (o.name() == "Arms" || o.name() == "Forearm") RurozColorizer::SetColorNoRecurse(&o, skin);
        });
    if (TorsoWear* uniform = m.myUniform.get(); uniform && uniform->armsOverride) uniform->SetSkin(light);
    HeadFaces::SetFaceTexture(m, portrait);
    if (m.isNightvane) m.setMyRenderers();
}

void RurozSoldierMeshes::RefreshGun(int i, const std::string& previewGun) {
    if (i < 0 || i > 3 || !characters[size_t(i)]) return;
    PlayerCharacter& model = *characters[size_t(i)];
    model.LoadGun(previewGun);
    if (!model.myGun) return;
    PaintGun(*model.myGun, nullptr);
    SetLayerRecursive(model.myGun->gameObject(), 0);
}

void RurozSoldierMeshes::Dress(PlayerCharacter& model, const std::array<std::string, 4>& ids,
                               int uniformColor, int vestColor, int helmetColor) {
    Object* body = model.gameObject();
    if (Object* old = body->FindChild(kGearHolder)) Object::DestroyImmediate(old);
    Object* holder = Object::Create(kGearHolder, body);
    for (const std::string& id : ids)
        if (!id.empty()) RurozPreviewModel::Instantiate("Equipment/Gear/MK_" + id, holder);
    model.myUniform = {};
    model.myVest = {};
    model.myHelmet = {};
    model.myFacegear = {};
    for (Gear* piece : RurozHelper::GetComponents<Gear>(holder)) {
        if (auto* uniform = dynamic_cast<TorsoWear*>(piece)) model.myUniform = Ref<TorsoWear>(uniform);
        if (auto* helmet = dynamic_cast<Helmet*>(piece)) model.myHelmet = Ref<Helmet>(helmet);
    }
    PaintGear(model, uniformColor, vestColor, helmetColor);
}

Gear* RurozSoldierMeshes::GetGear(int index, Type type) const {
    PlayerCharacter* model = GetSoldier(index);
    return model ? GearOn(*model, type) : nullptr;
}

Gear* RurozSoldierMeshes::GearOn(const PlayerCharacter& model, Type type) {
    Object* holder = model.gameObject()->FindChild(kGearHolder);
    if (!holder) return nullptr;
    for (Gear* piece : RurozHelper::GetComponents<Gear>(holder))
        if (piece->equipmentType == type) return piece;
    return nullptr;
}

void RurozSoldierMeshes::PaintGear(PlayerCharacter& model, int uniformColor, int vestColor, int helmetColor) {
    Object* holder = model.gameObject()->FindChild(kGearHolder);
    if (!holder) return;
    for (Gear* piece : RurozHelper::GetComponents<Gear>(holder)) {
        if (piece->equipmentType == Type::Uniform) Paint(piece, uniformColor);
        if (piece->equipmentType == Type::BodyArmor) Paint(piece, vestColor);
        if (piece->equipmentType == Type::Helmet) Paint(piece, helmetColor);
    }
}
