/*
 * Dresses a character's figure from gear ids: it loads each piece's model, puts it on the figure
 * and records it in the FigureWardrobe on the character's object. LoadGear goes through uniform,
 * vest, helmet and face gear in that order, because the helmet affects which face gear model is
 * used and whether it is put on again. A worn uniform, vest or helmet is replaced only when its
 * equipmentId differs from the one asked for. Merged pieces are split between a holder under the
 * character, which carries the gear component, and meshes on the figure, so removing and tinting
 * go through the piece's mesh list. SetColors and Undress work on the same wardrobe without
 * loading models.
 */
#include "presentation/figures/FigureDressing.h"

#include <algorithm>

#include <vector>

#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentModels.h"
#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureParts.h"
#include "presentation/figures/FigureWardrobe.h"
#include "presentation/figures/HatFitting.h"
#include "presentation/figures/HeadFaces.h"
#include "shell/PlayerValues.h"

using engine::Object;

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A loaded model of "Equipment/Gear/" + id at the origin, or nullptr (logged by the loader).
Object* LoadModel(const std::string& id) {
    const Object* model = EquipmentModels::Load("Equipment/Gear/" + id);
    if (!model) return nullptr;
    // Each call makes a new instance that the caller must either hang on the character or destroy.
    return Object::Instantiate(*model, {0, 0, 0}, engine::Quaternion::identity());
}

// Takes a piece off, meshes first: they may hang on the figure rather than under the holder, so
// destroying the holder alone would leave them behind. With atFrameEnd false the old piece is gone
// before its replacement is attached. An empty reference is fine.
template <class T>
void Remove(engine::Ref<T>& worn, bool atFrameEnd) {
    if (T* piece = worn.get()) {
        for (auto& mesh : piece->meshes)
            if (Object* o = mesh.get()) atFrameEnd ? Object::Destroy(o) : Object::DestroyImmediate(o);
        Object* holder = piece->gameObject();
        if (holder) atFrameEnd ? Object::Destroy(holder) : Object::DestroyImmediate(holder);
    }
    worn.reset();
}

// Where rigid headwear hangs: the parent of the head's centre.
Object* HeadMount(Character& c) {
    Object* centre = c.look.headCenter.get();
    // Falls back to the figure's "Head" mount when the head centre is not set or has no parent.
    return centre && centre->parent() ? centre->parent() : FigureBuilder::Slot(c, "Head");
}

// Resets the local placement after parenting, so the piece sits exactly on its mount whatever
// offset or scale its model had.
void Hang(Object& piece, Object* mount) {
    piece.SetParent(mount, false);
    piece.transform().setLocalPosition({0, 0, 0});
    piece.transform().setLocalRotation(engine::Quaternion::identity());
    piece.transform().setLocalScale({1, 1, 1});
    FigureParts::Prepare(piece);
}

// The piece's component on a new holder under the character, a copy of the model's with the meshes set.
template <class T>
T* MakeHolder(Character& c, const char* name, const T& fromModel, std::vector<Object*> attached,
              const std::string& id) {
    Object* holder = Object::Create(name, c.gameObject());
    // The component is copied because callers destroy the model afterwards, and the piece's values
    // must outlive it.
    T* piece = holder->AddComponent<T>(fromModel);
    piece->equipmentId = id;
    // The copied list still names the model's own meshes; it is refilled with the ones now on the
    // body.
    piece->meshes.clear();
    for (Object* o : attached) {
        piece->meshes.emplace_back(o);
        FigureParts::Prepare(*o);
    }
    return piece;
}

// The tint of a merged piece goes to the meshes on the body: its holder carries no renderer.
void TintPiece(Gear* piece, int color) {
    // A colour of 0 or less means no tint: the piece keeps the colours it has.
    if (!piece || color <= 0) return;
    bool any = false;
    // The call stands before "|| any" on purpose. The other way round, the first tinted mesh would
    // short-circuit the rest and leave them untinted.
    for (auto& mesh : piece->meshes)
        if (Object* o = mesh.get()) any = FigureParts::TintRenderers(*o, color) > 0 || any;
    // A rigid piece hung whole may list no meshes, so its own object is tinted instead.
    if (!any && piece->gameObject()) FigureParts::TintRenderers(*piece->gameObject(), color);
}

// Puts both arm patches where they fit the cut of the uniform, as a T-shirt needs other places
// than the rest. A missing patch is skipped.
void PlacePatches(PlayerCharacter& pc, bool tshirt) {
    struct Place {
        engine::Vector3 at, euler;
    };
    const Place one =
        tshirt ? Place{{0.01994456f, 0.01988539f, -0.03111141f}, {356.36f, 11.0691f, 9.048568f}}
               : Place{{0.004507295f, -0.00268031f, 0.01009823f}, {0.006566447f, 0.006566447f, 0.07f}};
    const Place two = tshirt ? Place{{-0.00488f, 0.0003487f, 0.0224f}, {358.58f, 357.3257f, 332.0331f}}
                             : Place{{-0.03312334f, -0.038451f, -0.002735049f}, {359.4489f, 5.f, 321.f}};
    for (auto [patch, place] : {std::pair{pc.myPatch.get(), one}, std::pair{pc.myPatch2.get(), two}}) {
        if (!patch) continue;
        patch->transform().setLocalPosition(place.at);
        patch->transform().setLocalEulerAngles(place.euler);
    }
}

// The arms keep the skin: only the cloth, the sleeves included, takes the colour.
void TintUniform(Character& c, TorsoWear& uniform, int color) {
    if (color <= 0) return;
    // The arm piece is recognised by its renderer, so DressUniform must set armsOverride before it
    // tints.
    for (auto& mesh : uniform.meshes)
        if (mesh && mesh->GetComponent<engine::Renderer>() != uniform.armsOverride.get())
            FigureParts::TintRenderers(*mesh, color);
    // The sleeves are the figure's own boxes and not among the uniform's meshes, so they are
    // tinted separately.
    for (const char* sleeve : {"GunArmUpper", "SupportArmUpper"})
        if (Object* upper = FigureBuilder::Slot(c, sleeve)) FigureParts::TintRenderers(*upper, color);
}

void DressUniform(Character& c, FigureWardrobe& w, const std::string& id, int color) {
    // The old uniform goes before the new model is known to load. If loading fails the wardrobe
    // entry stays empty, and the next LoadGear tries again.
    Remove(w.uniform, false);
    Object* model = LoadModel(id);
    if (!model) return;
    auto* fromModel = model->GetComponent<TorsoWear>();
    Object* figure = FigureBuilder::Build(c);
    if (!fromModel || !figure) {
        engine::Log::Warning("uniform " + id + " has no uniform on its model");
        Object::DestroyImmediate(model);
        return;
    }
    TorsoWear* uniform =
        MakeHolder(c, "UniformHolder", *fromModel, FigureParts::AttachMeshesTo(*model, *figure), id);
    // The copied reference points at the model's renderer, which dies with the model below. The
    // arm piece is looked up again by name among the attached meshes.
    uniform->armsOverride.reset();
    for (auto& mesh : uniform->meshes)
        if (mesh && Contains(mesh->name(), "Arms"))
            uniform->armsOverride = mesh->GetComponent<engine::Renderer>();
    auto* pc = dynamic_cast<PlayerCharacter*>(&c);
    uniform->SetSkin(pc ? pc->IsWhiteGuy() : true);
    // The bare shoulders show only when the uniform brings no arm piece of its own.
    if (pc && pc->armRenderer) pc->armRenderer->setEnabled(!uniform->armsOverride);
    w.uniform = uniform;
    // The uniform's arm piece ends at the shoulders: below them the figure's jointed arms take over.
    if (engine::Renderer* arms = uniform->armsOverride.get()) {
        engine::Transform& bar = arms->gameObject()->transform();
        engine::Vector3 size = bar.localScale();
        // Only ever narrows: a width of 0.7 becomes 0.56, while 0.5 stays.
        size.x = std::min(size.x, FigureBuilder::kShoulderWidth);
        bar.setLocalScale(size);
    }
    TintUniform(c, *uniform, color);
    Object::DestroyImmediate(model);
}

void DressVest(Character& c, FigureWardrobe& w, std::string id, int color) {
    Remove(w.vest, false);
    // The old vest is already off here, so both "None" and an empty id leave him without one.
    if (id.empty() || id == "None") return;
    // The version with the patch is kept for squad index 5 only.
    if (id == "Blueprint_Vest_SAS" && PlayerValues::CurrentlySelectedSquadIndex() != 5)
        id = "Blueprint_Vest_SAS_NoPatch";
    Object* model = LoadModel(id);
    if (!model) return;
    auto* fromModel = model->GetComponent<TorsoWear>();
    Object* figure = FigureBuilder::Build(c);
    TorsoWear fallback;
    // A model without a TorsoWear gets a default one, so its meshes are still recorded and can be
    // tinted and removed later.
    w.vest = MakeHolder(c, "VestHolder", fromModel ? *fromModel : fallback,
                        FigureParts::AttachMeshesTo(*model, *figure), id);
    TintPiece(w.vest.get(), color);
    Object::DestroyImmediate(model);
}

// True when the headwear changed.
bool DressHelmet(Character& c, FigureWardrobe& w, std::string id, int color) {
    Remove(w.helmet, false);
    if (id == "None") {
        FigureDressing::hideHeadAccessories(c);
        return true;
    }
    const GameManager* gm = GameManager::m.get();
    // The flipped-down version is for night levels. A game manager without a level manager counts
    // as day; with no game manager the id stays as asked.
    if (id == "Blueprint_Helmet_SealMICH2000_SAS_FlippedDown" && gm &&
        !(gm->levelManager && gm->levelManager->isNight))
        id = "Blueprint_Helmet_SealMICH2000_SAS_FlippedUp";
    Object* model = LoadModel(id);
    // Reports a change even when nothing loads, because the old helmet has already been taken off.
    if (!model) return true;
    Helmet* fromModel = model->GetComponent<Helmet>();
    if (!fromModel) {
        engine::Log::Warning("headwear " + id + " has no helmet on its model");
        Object::DestroyImmediate(model);
        return true;
    }
    fromModel->disableAccessories ? FigureDressing::hideHeadAccessories(c)
                                  : FigureDressing::showHeadAccessories(c);
    if (fromModel->isSkinnedMesh) {
        Object* rigid = fromModel->nonSkinnedMeshObject.get();
        // Hanging the rigid part on the head takes it out of the model, so it survives when the
        // model is destroyed.
        if (rigid) Hang(*rigid, HeadMount(c));
        Object* head = FigureBuilder::Slot(c, "Head");
        std::vector<Object*> attached =
            FigureParts::AttachMeshesTo(*model, head ? *head : *FigureBuilder::Build(c));
        // Listed with the other meshes so that Remove and TintPiece reach it too.
        if (rigid) attached.push_back(rigid);
        w.helmet = MakeHolder(c, "HeadgearHolder", *fromModel, attached, id);
        Object::DestroyImmediate(model);
    } else {
        // A rigid helmet is not copied: the model itself becomes the worn piece, so it must not be
        // destroyed here.
        fromModel->equipmentId = id;
        Hang(*model, HeadMount(c));
        w.helmet = fromModel;
    }
    TintPiece(w.helmet.get(), color);
    return true;
}

// Face gear sits in one of two places, as a Helmet piece or as a plain hung model, so both are
// cleared. These objects go at the end of the frame.
void RemoveFacegear(FigureWardrobe& w) {
    Remove(w.facegear, true);
    if (Object* hung = w.facegearModel.get()) Object::Destroy(hung);
    w.facegearModel.reset();
}

void DressFacegear(Character& c, FigureWardrobe& w, const std::string& modelId, const std::string& faceGear) {
    RemoveFacegear(w);
    // The id stored can differ from the model loaded: a chopped skull mask is kept as
    // "Blueprint_HeadGear_SkullMask", and face paint models share "Blueprint_FacePaint".
    const std::string storeId = Contains(modelId, "FacePaint") ? "Blueprint_FacePaint" : faceGear;
    Object* model = LoadModel(modelId);
    FigureDressing::hideFacemask(c);
    if (!model) return;
    Helmet* fromModel = model->GetComponent<Helmet>();
    if (!fromModel) {
        // Face gear models carry a helmet component; anything else is shown as it is, hung at the head.
        Hang(*model, HeadMount(c));
        w.facegearModel = model;
        return;
    }
    if (fromModel->isSkinnedMesh) {
        Object* rigid = fromModel->nonSkinnedMeshObject.get();
        if (rigid) Hang(*rigid, HeadMount(c));
        Object* head = FigureBuilder::Slot(c, "Head");
        std::vector<Object*> attached =
            FigureParts::AttachMeshesTo(*model, head ? *head : *FigureBuilder::Build(c));
        if (rigid) attached.push_back(rigid);
        Helmet* face = MakeHolder(c, "FacegearHolder", *fromModel, attached, storeId);
        // Face gear uses the Helmet component too; zeroing these keeps its holder from carrying a
        // helmet's health or speed cost.
        face->health = 0;
        face->speedImpact = 0;
        w.facegear = face;
        Object::DestroyImmediate(model);
    } else {
        fromModel->equipmentId = storeId;
        Hang(*model, HeadMount(c));
        w.facegear = fromModel;
    }
}

}  // namespace

// Finds the wardrobe or adds one. The character must have an object, which the public methods
// check before calling.
FigureWardrobe& FigureDressing::WardrobeOf(Character& c) {
    Object* owner = c.gameObject();
    STACKUP_ASSERT(owner, "a figure is dressed on a character in the scene");
    if (auto* w = owner->GetComponent<FigureWardrobe>()) return *w;
    return *owner->AddComponent<FigureWardrobe>();
}

void FigureDressing::LoadGear(Character& c, std::string uniform, std::string vest, std::string helmet,
                              std::string faceGear, int uniformColor, int vestColor, int helmetColor) {
    if (!c.gameObject()) return;
    FigureBuilder::Build(c);
    FigureWardrobe& w = WardrobeOf(c);
    auto* pc = dynamic_cast<PlayerCharacter*>(&c);
    if (pc) PlacePatches(*pc, Contains(uniform, "Tshirt"));
    // An empty id asks for the character's default piece, while "None" for a vest or helmet asks
    // for nothing to be worn.
    if (uniform.empty()) uniform = c.gear.defaultUniform;
    if (vest.empty()) vest = c.gear.defaultVest;
    if (helmet.empty()) helmet = c.gear.defaultHelmet;

    // A piece already worn under this id is left alone, tint included; recolouring it is the work
    // of SetColors.
    if (!uniform.empty() && (!w.uniform || w.uniform->equipmentId != uniform))
        DressUniform(c, w, uniform, uniformColor);
    // There is no test for empty here: an empty id differs from that of a worn vest, so DressVest
    // runs and takes the vest off.
    if (!w.vest || w.vest->equipmentId != vest) DressVest(c, w, vest, vestColor);
    bool helmetChanged = false;
    if (!helmet.empty() && (!w.helmet || w.helmet->equipmentId != helmet))
        helmetChanged = DressHelmet(c, w, helmet, helmetColor);

    // Under a ball cap, skully or boonie hat the skull mask uses its chopped model. All other face
    // gear loads the model of its own id.
    std::string modelId = faceGear;
    if (faceGear == "Blueprint_HeadGear_SkullMask" &&
        (Contains(helmet, "Blueprint_HeadGear_BallCap") || Contains(helmet, "Blueprint_HeadGear_Skully") ||
         Contains(helmet, "Blueprint_HeadGear_BoonieHat")))
        modelId = "Blueprint_HeadGear_SkullMask_Chopped";
    // Runs even when the helmet stays, because the fit also depends on the face gear and the
    // portrait.
    if (Helmet* worn = w.helmet.get())
        HatFitting::FitHat(*worn->gameObject(), worn->equipmentId, modelId, c.look.portraitNum);

    // These two cover the face themselves, so the skull mask is not worn with them.
    if ((helmet == "Blueprint_HeadGear_Balaclava" || helmet == "Blueprint_HeadGear_Shemagh") &&
        faceGear == "Blueprint_HeadGear_SkullMask") {
        RemoveFacegear(w);
    } else if (!modelId.empty() && modelId != "None" &&
               (!w.facegear || w.facegear->equipmentId != modelId || helmetChanged)) {
        DressFacegear(c, w, modelId, faceGear);
    } else if (faceGear.empty() || faceGear == "None") {
        RemoveFacegear(w);
        // With no face gear, the worn helmet alone decides whether the head accessories show; a
        // bare head hides them.
        if (w.helmet && helmet != "None")
            w.helmet->disableAccessories ? hideHeadAccessories(c) : showHeadAccessories(c);
        else
            hideHeadAccessories(c);
    }
    // Comes after the branches above because showHeadAccessories sets isShowingFacemask, which
    // must end up false here.
    hideFacemask(c);
    if (Helmet* face = w.facegear.get(); face && Contains(modelId, "Sunglasses")) {
        // For merged glasses the piece's own object is just the holder under the character, so the
        // rigid part on the head is the one to fit.
        Object* glasses = face->nonSkinnedMeshObject ? face->nonSkinnedMeshObject.get() : face->gameObject();
        HatFitting::FitSunglasses(*glasses, c.look.portraitNum);
    }
    // A negative portraitNum means none is set: the recorded portrait is used, or 0 without a
    // record.
    HeadFaces::SetFaceTexture(
        c, c.look.portraitNum >= 0 ? c.look.portraitNum : (c.record.myInfo ? c.record.myInfo->portrait : 0));
    // Runs last, once every piece is on, as dressing changes which renderers the character has.
    c.setMyRenderers();
}

// An alternate uniform, helmet or face gear wins over the regular one when it is filled in; the
// vest has no alternate. Without character info the colours are 0, which leaves the pieces
// untinted.
void FigureDressing::loadMyGear(Character& c) {
    const Loadout& l = c.gear.myLoadout;
    const std::string& u = l.alternateUniform.empty() ? l.uniform : l.alternateUniform;
    const std::string& h = l.alternateHelmet.empty() ? l.helmet : l.alternateHelmet;
    const std::string& f = l.alternateFacegear.empty() ? l.facegear : l.alternateFacegear;
    const CharacterInfo* info = c.record.myInfo ? &*c.record.myInfo : nullptr;
    LoadGear(c, u, l.vest, h, f, info ? info->uniformColor : 0, info ? info->vestColor : 0,
             info ? info->helmetColor : 0);
}

// Recolours what is worn without reloading it. A colour of 0 or less leaves that piece as it is,
// and face gear is not tinted.
void FigureDressing::SetColors(Character& c, int uniformColor, int vestColor, int helmetColor) {
    if (!c.gameObject()) return;
    FigureWardrobe& w = WardrobeOf(c);
    TintPiece(w.helmet.get(), helmetColor);
    TintPiece(w.vest.get(), vestColor);
    if (TorsoWear* uniform = w.uniform.get()) TintUniform(c, *uniform, uniformColor);
}

void FigureDressing::Undress(Character& c) {
    if (!c.gameObject()) return;
    FigureWardrobe& w = WardrobeOf(c);
    Remove(w.uniform, false);
    Remove(w.vest, false);
    Remove(w.helmet, false);
    RemoveFacegear(w);
    // The bare figure: its own shoulders and cloth-coloured sleeves, the head without headwear.
    if (auto* pc = dynamic_cast<PlayerCharacter*>(&c); pc && pc->armRenderer)
        pc->armRenderer->setEnabled(true);
    showHeadAccessories(c);
}

void FigureDressing::hideHeadAccessories(Character& c) {
    for (auto& o : c.look.headAccessories)
        if (o) o->SetActive(false);
    c.look.isShowingFacemask = false;
}

void FigureDressing::showHeadAccessories(Character& c) {
    for (auto& o : c.look.headAccessories)
        if (o) o->SetActive(true);
    c.look.isShowingFacemask = true;
}

// Unlike hideHeadAccessories, this leaves the other accessories on the head as they are.
void FigureDressing::hideFacemask(Character& c) {
    if (c.look.facemask) c.look.facemask->SetActive(false);
    c.look.isShowingFacemask = false;
}
