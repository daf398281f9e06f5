#include "menus/touch/squad/RurozSoldierMeshes.h"

#include <tuple>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gear.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/preview/RurozPreviewModel.h"
#include "menus/touch/squad/RurozColorizer.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "presentation/figures/ArmSolver.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureDressing.h"
#include "presentation/figures/FigureParts.h"
#include "presentation/figures/FigureWardrobe.h"
#include "presentation/figures/HeadFaces.h"
#include "presentation/figures/SleevePatches.h"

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
// The support hand goes to the gun's left-hand grip (the gun itself without one), and the animation
// controller learns how the gun is held; `allNumbers` also sets the shotgun and compact-gun holds.
void PoseForGun(PlayerCharacter& model, bool allNumbers) {
    Gun* gun = model.gear.myGun.get();
    if (!gun) return;
    FigureBuilder::Build(model);
    if (ArmSolver* support = FigureBuilder::SupportArm(model)) {
        Object* grip = gun->LeftHandGrip();
        // The target goes with the gun it was put on when that gun is taken away.
        if (!support->target) support->target = Object::Create("ForeGrip");
        Object* target = support->target.get();
        target->SetParent(grip ? grip : gun->gameObject(), false);
        target->transform().setLocalPosition({0, 0, 0});
        target->transform().setLocalRotation(engine::Quaternion::identity());
    }
    auto* animator = dynamic_cast<engine::Animator*>(model.look.bodyAnimator.get());
    if (!animator) return;
    animator->SetBool("foregripping", bool(gun->gripAttachment));
    if (!allNumbers) return;
    animator->SetFloat("HoldingShotgun", gun->myType == Gun::shotgun ? 1.f : 0.f);
    const std::string& name = gun->gameObject()->name();
    animator->SetFloat("HoldingP90", name == "Prefab_PDW" || name == "Prefab_CTAR-21" ? 1.f : 0.f);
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
    Object* object = Object::Create("SoldierMeshes", parent);
    auto* holder = object->AddComponent<RurozSoldierMeshes>();
    BuildTemplates(*holder);
    SleevePatches::MakePools(object);
    return holder;
}

void RurozSoldierMeshes::BuildTemplates(RurozSoldierMeshes& holder) {
    // Templates are never shown: they rest inactive, and each squad's figures take what theirs holds.
    Object* shelf = Object::Create("SoldierTemplates", holder.gameObject());
    shelf->SetActive(false);
    struct Kind {
        Ref<PlayerCharacter> RurozSoldierMeshes::*field;
        const char* name;
    };
    const Kind kinds[] = {{&RurozSoldierMeshes::templateSeal, "Seal"},
                          {&RurozSoldierMeshes::templateRangers, "Rangers"},
                          {&RurozSoldierMeshes::templateSf, "Sf"},
                          {&RurozSoldierMeshes::templateJtf2, "Jtf2"},
                          {&RurozSoldierMeshes::templateSAS, "SAS"},
                          {&RurozSoldierMeshes::templateKSK, "KSK"},
                          {&RurozSoldierMeshes::templateSpetsnaz, "Spetsnaz"},
                          {&RurozSoldierMeshes::templateNightvane, "Nightvane"}};
    for (const Kind& kind : kinds) {
        Object* body = Object::Create(std::string("Template") + kind.name, shelf);
        auto* model = body->AddComponent<PlayerCharacter>();
        model->look.isNightvane = kind.field == &RurozSoldierMeshes::templateNightvane;
        // The patches go on the fronts of the shoulders, clear of the vest and the uniform's chest.
        SleevePatches::MakeMounts(*body);
        holder.*kind.field = Ref<PlayerCharacter>(model);
    }
}

PlayerCharacter* RurozSoldierMeshes::TemplateFor(int squad) const {
    switch (squad) {
        case 1:
            return templateSeal.get();
        case 2:
            return templateSf.get();
        case 3:
            return templateRangers.get();
        case 4:
            return templateJtf2.get();
        case 6:
            return templateKSK.get();
        case 7:
            return templateSpetsnaz.get();
        case 8:
            return templateNightvane.get();
        default:
            return templateSAS.get();
    }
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
        if (model) {
            // The patches go back to their pools rather than down with the model.
            SleevePatches::Put(model->myPatch, -1, nullptr, false, false);
            SleevePatches::Put(model->myPatch2, -1, nullptr, true, false);
            Object::DestroyImmediate(model->gameObject());
        }
    PlayerCharacter* kind = TemplateFor(squad);
    for (int k = 1; k <= 4; ++k) {
        // Far from everything else in the scene, until a card or panel takes the model in.
        const float at = 4567.f * float(k);
        Object* body = Object::Create("MenuSoldier" + std::to_string(k));
        body->transform().setPosition({at, at, at});
        auto* model = body->AddComponent<PlayerCharacter>();
        // What the squad type's template gives its copies: the crossover look and the patch mounts.
        if (kind) {
            model->look.isNightvane = kind->look.isNightvane;
            const Object& from = *kind->gameObject();
            for (size_t i = 0; i < from.childCount(); ++i)
                Object::Instantiate(*from.GetChild(i), body, false);
        }
        model->dontLoadGun = true;
        model->patchParent = Ref<Object>(body->FindChild("PatchParent"));
        model->patchParent2 = Ref<Object>(body->FindChild("PatchParent2"));
        auto* animator = body->AddComponent<engine::Animator>();
        model->look.bodyAnimator = Ref<engine::Component>(animator);
        // No breach pose in the menus.
        animator->SetInteger("zedezuMan", -1);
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
        // The figure first: its hand holds the gun, and a gun loaded before it has no hand to go to.
        FigureBuilder::Build(*model);
        const bool tshirt = record->uniform.find("Tshirt") != std::string::npos;
        const bool shirt = record->uniform.find(secondPatchMark) != std::string::npos;
        SleevePatches::Put(model->myPatch, record->patchID, model->patchParent.get(), false, tshirt);
        SleevePatches::Put(model->myPatch2, record->patchID2, model->patchParent2.get(), true, shirt);
        if (!RurozSaveDataGuns::GunSave().Find(record->gunId)) {
            // Showing a soldier never makes a record: without his custom gun he holds his catalogue gun.
            if (model->gear.myGun) Object::DestroyImmediate(model->gear.myGun->gameObject());
            if (!record->gun.empty()) model->LoadGun(record->gun);
            if (model->gear.myGun) PaintGun(*model->gear.myGun, nullptr);
            // Before the first recruitment every soldier is empty-handed, and that is no fault.
            if (!record->gun.empty() || !RurozSaveDataGuns::GunSave().empty())
                engine::Log::Warning("soldier models: Sq" + std::to_string(squad) + "Squaddie" +
                                     std::to_string(n) + " has no gun record " +
                                     std::to_string(record->gunId) + "; showing " +
                                     (record->gun.empty() ? "no gun" : "the catalogue gun " + record->gun));
            if (model->gear.myGun) SetLayerRecursive(model->gear.myGun->gameObject(), 0);
            PoseForGun(*model, true);
            continue;
        }
        if (!model->gear.myGun || model->gear.myGun->gunIndex != record->gunId || updateAttachments) {
            if (model->gear.myGun) Object::DestroyImmediate(model->gear.myGun->gameObject());
            model->LoadGunFromRurozDatabase(record->gunId, true);
        }
        // A gun that cannot be built leaves that model empty-handed; the others are still dressed.
        if (!model->gear.myGun) {
            engine::Log::Warning("soldier models: no gun for Sq" + std::to_string(squad) + "Squaddie" +
                                 std::to_string(n) + " (gun " + std::to_string(record->gunId) + ")");
            continue;
        }
        PaintGun(*model->gear.myGun, RurozSaveDataGuns::GunSave().Find(record->gunId));
        SetLayerRecursive(model->gear.myGun->gameObject(), 0);
        PoseForGun(*model, true);
    }
}

void RurozSoldierMeshes::RefreshFromRecords(int squad) {
    const int frame = engine::Time::frameCount();
    // The wizard's models wear the wizard's choices, never the records'.
    if (currCreation || (frame == refreshedFrame_ && squad == refreshedSquad_)) return;
    refreshedFrame_ = frame, refreshedSquad_ = squad;
    RefreshGuns(squad, true);
    RefreshGear(squad, false);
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
        // The head of his portrait, as the battle's figure wears it (the headwear is fitted to it); while
        // recruiting the wizard puts the recruit's face on.
        if (!isCreation) {
            if (model->record.myInfo) model->record.myInfo->portrait = record->portrait;
            model->look.portraitNum = record->portrait;
        }
        Dress(*model, {uniform, vest, helmet, face}, record->uniformColor, record->vestColor,
              record->helmetColor);
        if (!isCreation) SetSkinColor(n - 1, record->portrait);
        SetLayerRecursive(model->gameObject(), 0);
    }
}

void RurozSoldierMeshes::SetSkinColor(int model, int portrait) {
    if (model < 0 || model > 3 || !characters[size_t(model)]) return;
    PlayerCharacter& m = *characters[size_t(model)];
    const bool light = PlayerCharacter::IsWhiteGuy(portrait);
    // The figure's own skin tones: its arms were built for the face it had then.
    const engine::Color skin =
        light ? engine::Color{0.86f, 0.69f, 0.56f, 1} : engine::Color{0.42f, 0.29f, 0.2f, 1};
    if (Object* figure = FigureBuilder::Build(m))
        figure->ForEachInHierarchy([&skin](Object& o) {
            if (o.name() == "Arms" || o.name() == "Forearm") RurozColorizer::SetColorNoRecurse(&o, skin);
        });
    if (TorsoWear* uniform = m.gear.myUniform.get(); uniform && uniform->armsOverride)
        uniform->SetSkin(light);
    HeadFaces::SetFaceTexture(m, portrait);
    if (m.look.isNightvane) m.setMyRenderers();
}

void RurozSoldierMeshes::RefreshGun(int i, const std::string& previewGun) {
    if (i < 0 || i > 3 || !characters[size_t(i)]) return;
    PlayerCharacter& model = *characters[size_t(i)];
    model.LoadGun(previewGun);
    if (!model.gear.myGun) return;
    PaintGun(*model.gear.myGun, nullptr);
    SetLayerRecursive(model.gear.myGun->gameObject(), 0);
    PoseForGun(model, false);
}

void RurozSoldierMeshes::Dress(PlayerCharacter& model, const std::array<std::string, 4>& ids,
                               int uniformColor, int vestColor, int helmetColor) {
    // Dressed afresh each time: a piece back on its own colour keeps no tint from before.
    FigureDressing::Undress(model);
    const auto worn = [](const std::string& id) { return id.empty() ? std::string("None") : id; };
    // A soldier always wears a uniform: without one in his record the figure keeps its own cloth.
    const std::string uniform = ids[0] == "None" ? "" : ids[0];
    FigureDressing::LoadGear(model, uniform, worn(ids[1]), worn(ids[2]), worn(ids[3]), uniformColor,
                             vestColor, helmetColor);
    // Undyed pieces show the clothing colour of the shop's previews, the vest a shade darker to stand out.
    const int own = RurozPreviewModel::GearColor();
    const int vestOwn =
        engine::Color::ToInt(engine::Color::FromInt(own) * engine::Color(0.75f, 0.75f, 0.75f, 1));
    FigureDressing::SetColors(model, uniformColor > 0 ? 0 : own, vestColor > 0 ? 0 : vestOwn,
                              helmetColor > 0 ? 0 : own);
    const FigureWardrobe& w = FigureDressing::WardrobeOf(model);
    if (Object* hung = w.facegearModel.get()) FigureParts::TintRenderers(*hung, own);
    if (Helmet* face = w.facegear.get()) {
        FigureParts::TintRenderers(*face->gameObject(), own);
        for (auto& mesh : face->meshes)
            if (mesh) FigureParts::TintRenderers(*mesh, own);
    }
    model.gear.myUniform = w.uniform;
    model.gear.myVest = w.vest;
    model.gear.myHelmet = w.helmet;
    model.gear.myFacegear = w.facegear;
    // The figure's dressing placed the patches by its own rule; these models keep theirs.
    const bool tshirt = uniform.find("Tshirt") != std::string::npos;
    const bool shirt = uniform.find(secondPatchMark) != std::string::npos;
    for (auto [patch, second, moved] :
         {std::tuple{model.myPatch.get(), false, tshirt}, std::tuple{model.myPatch2.get(), true, shirt}}) {
        if (patch) SleevePatches::Place(*patch, second, moved);
    }
}

Gear* RurozSoldierMeshes::GearOn(const PlayerCharacter& model, Type type) {
    const auto* w = model.gameObject() ? model.gameObject()->GetComponent<FigureWardrobe>() : nullptr;
    if (!w) return nullptr;
    switch (type) {
        case Type::Uniform:
            return w->uniform.get();
        case Type::BodyArmor:
            return w->vest.get();
        case Type::Helmet:
            return w->helmet.get();
        case Type::HelmetAttachment:
            if (w->facegear) return w->facegear.get();
            return w->facegearModel ? w->facegearModel->GetComponent<Gear>() : nullptr;
        default:
            return nullptr;
    }
}

void RurozSoldierMeshes::PaintGear(PlayerCharacter& model, int uniformColor, int vestColor, int helmetColor) {
    FigureDressing::SetColors(model, uniformColor, vestColor, helmetColor);
}
