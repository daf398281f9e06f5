/*
 * Builds head models out of boxes, puts the one for a portrait on a player character, and shows or
 * hides its hair, beard and neck to suit the worn gear. SetFaceTexture removes the old head, gets
 * a template from LoadHead, copies its meshes onto the figure's "Head" mount and hands over to
 * ToggleFacialFeatures. Both read the character's FigureWardrobe, so the helmet and face gear must
 * be recorded there before the head is built. The worn head is reached through newFace, and the
 * night look through the character's look fields.
 */
#include "presentation/figures/HeadFaces.h"

#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Renderer.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureParts.h"
#include "presentation/figures/FigureWardrobe.h"
#include "presentation/figures/HeadModel.h"

using engine::Color;
using engine::Object;

bool HeadFaces::useNewHeads = true;

namespace {

// Puts the switch back to true on a process-wide reset, so a change made in one run does not carry
// into the next.
const engine::ResetRegistration kReset{"Head models switch", engine::ResetScope::Process,
                                       [] { HeadFaces::useNewHeads = true; }};

const char* const kNightvaneGreen = "Material/NightvaneGreen";

// Each head differs in its skin, its hair and whether it has a beard.
void BuildHead(Object& root, int32_t index) {
    const bool light = PlayerCharacter::IsWhiteGuy(index);
    const Color skin = light ? Color{0.86f, 0.69f, 0.56f, 1} : Color{0.42f, 0.29f, 0.2f, 1};
    static const Color kHair[] = {
        {0.1f, 0.08f, 0.06f, 1}, {0.35f, 0.22f, 0.1f, 1}, {0.75f, 0.6f, 0.3f, 1}, {0.2f, 0.2f, 0.2f, 1}};
    // The four hair colours repeat through the heads: index 5 gives 5 % 4 = 1, the second colour.
    // The index must not be negative; LoadHead passes only positions in the name list.
    const Color hair = kHair[index % 4];
    FigureParts::Box(root, "Head_Skin", {0.22f, 0.22f, 0.22f}, {0, 0, 0}, skin);
    FigureParts::Box(root, "Head_Eyes", {0.14f, 0.03f, 0.01f}, {0, 0.02f, 0.112f}, {0.05f, 0.05f, 0.05f, 1});
    FigureParts::Box(root, "Head_Scalp", {0.23f, 0.05f, 0.23f}, {0, 0.115f, 0}, hair);
    FigureParts::Box(root, "Head_Neck", {0.1f, 0.1f, 0.1f}, {0, -0.15f, 0}, skin);
    FigureParts::Box(root, "Head_Earpiece", {0.03f, 0.05f, 0.03f}, {0.12f, 0, 0}, {0.1f, 0.1f, 0.1f, 1});
    // These lists name the boxes made above, and AttachMeshesTo keeps the names on its copies, so
    // a box renamed there must be renamed here too.
    auto* head = root.AddComponent<HeadModel>();
    head->scalp = {"Head_Scalp"};
    head->neck = {"Head_Neck"};
    head->accessories = {"Head_Earpiece"};
    head->skinMeshes = {"Head_Skin"};
    head->eyes = "Head_Eyes";
    // Heads 0, 3, 6 and so on have no beard; their beard list stays empty.
    if (index % 3 != 0) {
        FigureParts::Box(root, "Head_Beard", {0.16f, 0.06f, 0.04f}, {0, -0.07f, 0.1f}, hair);
        head->beard = {"Head_Beard"};
    }
}

void SetAllMaterials(engine::Renderer& r, const std::shared_ptr<engine::Material>& m) {
    // Fills as many slots as the renderer already has, and at least one, so a renderer without
    // materials still takes this one.
    std::vector<std::shared_ptr<engine::Material>> slots(std::max<size_t>(1, r.sharedMaterials().size()), m);
    r.setSharedMaterials(std::move(slots));
}

void MakeGreen(Object& object, const std::shared_ptr<engine::Material>& green) {
    for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true))
        SetAllMaterials(*r, green);
}

}  // namespace

// The position in this list is the head's index: it ties a portrait to a name and, through
// BuildHead, to skin, hair and beard. Reordering the names changes who wears which head.
const std::array<std::string, HeadFaces::kHeadCount>& HeadFaces::headBlueprints() {
    static const std::array<std::string, kHeadCount> kNames = {
        "ManHead_Ash",  "ManHead_Bram", "ManHead_Cole", "ManHead_Dane", "ManHead_Ezra", "ManHead_Finn",
        "ManHead_Gray", "ManHead_Hale", "ManHead_Ives", "ManHead_Jude", "ManHead_Knox", "ManHead_Lane",
        "ManHead_Moss", "ManHead_Nash", "ManHead_Orin", "ManHead_Penn"};
    return kNames;
}

// Registers a box-built head the first time its name is asked for; a template already present at
// that path is used instead. A name that is neither registered nor in the list gives null. The
// builder captures the index by value because the loop variable is gone once the loop ends. The
// result is the shared template, so callers instantiate it rather than change it.
const Object* HeadFaces::LoadHead(const std::string& name) {
    const std::string path = "Heads/" + name;
    if (!engine::Templates::Exists(path)) {
        const auto& names = headBlueprints();
        for (int32_t i = 0; i < kHeadCount; ++i)
            if (names[size_t(i)] == name)
                engine::Templates::Register(path, [i](Object& root) { BuildHead(root, i); });
    }
    return engine::Templates::Exists(path) ? engine::Templates::Load(path) : nullptr;
}

void HeadFaces::SetFaceTexture(Character& c, int32_t portraitID) {
    auto* pc = dynamic_cast<PlayerCharacter*>(&c);
    if (!pc || !c.gameObject()) return;
    c.look.portraitNum = portraitID;
    // Only this local index falls back. For portrait -1 the first head is worn while portraitNum
    // still holds -1.
    int32_t head = portraitID;
    if (head < 0 || head >= kHeadCount) {
        engine::Log::Warning("portrait " + std::to_string(portraitID) +
                             " has no head model; the first head is worn");
        head = 0;
    }
    FigureWardrobe* w = c.gameObject()->GetComponent<FigureWardrobe>();
    Helmet* facegear = w ? w->facegear.get() : nullptr;
    const std::string override = facegear ? facegear->faceMaterialOverride : std::string();

    // With the switch off, only the material of the existing face renderer changes. Without an
    // override the name is "FaceMaterials/mat_Body_NewHead", with "_Black" added when IsWhiteGuy
    // is false for the portrait.
    if (!useNewHeads) {
        if (engine::Renderer* face = pc->faceRenderer.get()) {
            std::string name =
                "FaceMaterials/" + (override.empty() ? std::string("mat_Body_NewHead") : override);
            if (!PlayerCharacter::IsWhiteGuy(portraitID)) name += "_Black";
            face->setSharedMaterial(engine::Materials::Load(name));
        }
        return;
    }
    if (engine::Renderer* face = pc->faceRenderer.get()) {
        face->setEnabled(false);
        if (Object* o = face->gameObject()) Object::DestroyImmediate(o);
        pc->faceRenderer.reset();
    }
    // A worn head lives in two places: the copied pieces on the figure and the hidden model under
    // the character. The pieces go first, because their list belongs to the HeadModel that is
    // destroyed with its object.
    if (auto* worn = dynamic_cast<HeadModel*>(pc->newFace.get())) {
        for (auto& part : worn->allSkinnedObjects)
            if (Object* o = part.get()) Object::DestroyImmediate(o);
        if (Object* o = worn->gameObject()) Object::DestroyImmediate(o);
    }
    pc->newFace.reset();

    // The old head is already gone here, so each early return below leaves newFace empty. Those
    // after Instantiate also destroy the new model, so it is not left in the scene.
    const Object* blueprint = LoadHead(headBlueprints()[size_t(head)]);
    if (!blueprint) return;
    Object* model = Object::Instantiate(*blueprint, {0, 0, 0}, engine::Quaternion::identity());
    auto* face = model->GetComponent<HeadModel>();
    if (!face) {
        engine::Log::Warning("head model " + blueprint->name() + " has no head on it");
        Object::DestroyImmediate(model);
        return;
    }
    // A body not built yet is built first, so the head goes on its neck mount either way.
    if (!FigureBuilder::Slot(c, "Head")) FigureBuilder::Build(c);
    Object* mount = FigureBuilder::Slot(c, "Head");
    if (!mount) {
        engine::Log::Warning("'" + c.gameObject()->name() + "' has no head mount; the head is not worn");
        Object::DestroyImmediate(model);
        return;
    }
    for (Object* o : FigureParts::AttachMeshesTo(*model, *mount)) face->allSkinnedObjects.emplace_back(o);
    // The model stays, hidden, as the head's holder; it goes with its character.
    model->SetParent(c.gameObject(), false);
    // ToggleFacialFeatures finds the head through newFace, so this must be set before that call.
    // The pieces are gathered above so that SetupSkinnedObjects has them to work from.
    pc->newFace = face;
    face->SetupSkinnedObjects();
    ToggleFacialFeatures(c);
    for (auto& o : face->allSkinnedObjects)
        if (o) FigureParts::SetLayerRecursive(*o, FigureParts::kFriendlyLayer, true);

    // The night look wins over the face gear's material: with both set, every piece turns green
    // and the override is not loaded.
    if (c.look.isNightvane) {
        auto green = engine::Materials::Load(kNightvaneGreen);
        c.look.goodNightvaneMat = {green, green};
        for (auto& o : face->allSkinnedObjects)
            if (o) MakeGreen(*o, green);
    } else if (!override.empty()) {
        // Each portrait has its own version of the override: "Mask" on portrait 4 loads
        // "FaceMaterials/Mask_4". Only the skin renderers take it, so hair and eyes keep their
        // colours.
        auto material =
            engine::Materials::Load("FaceMaterials/" + override + "_" + std::to_string(portraitID));
        for (auto& r : face->skinnedSkinMeshes)
            if (r) r->setSharedMaterial(material);
    }
}

// Works out every part's visibility afresh from the wardrobe, so it can be called again after a
// gear change and brings parts back as well as hiding them. The green material is loaded first if
// it is missing, even for a character who then turns out to have no head model.
void HeadFaces::ToggleFacialFeatures(Character& c) {
    if (!c.look.goodNightvaneMat[0]) {
        auto green = engine::Materials::Load(kNightvaneGreen);
        c.look.goodNightvaneMat = {green, green};
    }
    auto* pc = dynamic_cast<PlayerCharacter*>(&c);
    auto* face = pc ? dynamic_cast<HeadModel*>(pc->newFace.get()) : nullptr;
    if (!face) return;
    FigureWardrobe* w = c.gameObject() ? c.gameObject()->GetComponent<FigureWardrobe>() : nullptr;
    const Helmet* facegear = w ? w->facegear.get() : nullptr;
    const Helmet* helmet = w ? w->helmet.get() : nullptr;
    // Face gear decides a part it hides; otherwise the headwear does.
    auto hidden = [&](bool Helmet::*flag) {
        if (facegear && facegear->*flag) return true;
        return helmet ? helmet->*flag : false;
    };
    const bool scalpHidden = hidden(&Helmet::disableScalpHair);
    // A shown facemask hides the beard whatever the gear says. Without it, a helmet that hides
    // face hair is enough, even if the face gear leaves the beard alone.
    const bool beardHidden = hidden(&Helmet::disableFaceHair) || c.look.isShowingFacemask;
    const bool neckHidden = hidden(&Helmet::disableNeck);
    auto set = [&](std::vector<engine::Ref<Object>>& parts, bool active) {
        for (auto& part : parts) {
            if (!part) continue;
            // Painted before the part is switched on or off, so a hidden part is already green
            // when it is shown again.
            if (c.look.isNightvane) MakeGreen(*part, c.look.goodNightvaneMat[0]);
            part->SetActive(active);
        }
    };
    set(face->skinnedScalpObjects, !scalpHidden);
    set(face->skinnedBeardObjects, !beardHidden);
    set(face->skinnedNeckObjects, !neckHidden);
    set(face->skinnedAccessoryObjects, false);
    // The eyes are painted separately because the lists above do not cover them; no gear hides
    // them here.
    if (c.look.isNightvane && face->eyesObject)
        if (auto* eyes = face->eyesObject->GetComponent<engine::Renderer>())
            eyes->setSharedMaterial(c.look.goodNightvaneMat[0]);
}

// Only hides, and records nothing: the next ToggleFacialFeatures shows the beard again unless the
// gear or the facemask flag hides it.
void HeadFaces::hideMyBeard(Character& c) {
    auto* pc = dynamic_cast<PlayerCharacter*>(&c);
    auto* face = pc ? dynamic_cast<HeadModel*>(pc->newFace.get()) : nullptr;
    if (!face) return;
    for (auto& part : face->skinnedBeardObjects)
        if (part) part->SetActive(false);
}
