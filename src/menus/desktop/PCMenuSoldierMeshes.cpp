/*
 * Lends the desktop pages four soldier models, leaving building and dressing to RurozSoldierMeshes
 * and doing the placing, showing and check-out timing itself. ChangeSquad builds the models and
 * parks them out of the way; a page then parents, places and shows them. Slots run from 1 to 4 in
 * GetSoldier but from 0 to 3 in the placing and showing methods, which add one. Checkout raises an
 * animator flag and starts a countdown that Update runs down.
 */
#include "menus/desktop/PCMenuSoldierMeshes.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "presentation/figures/FigureBuilder.h"
#include "shell/PlayerValues.h"

namespace {
engine::Ref<PCMenuSoldierMeshes>& Holder() {
    static engine::Ref<PCMenuSoldierMeshes> ref;
    return ref;
}
const engine::ResetRegistration kReset{"PCMenuSoldierMeshes", engine::ResetScope::Scene,
                                       [] { Holder() = {}; }};

// One place for each model, from left to right. The zero heights are placeholders that lineup4Guys
// overwrites with its argument.
const engine::Vector3 kLineup[4] = {
    {-637.1f, 0, 1000}, {-458.4f, 0, 1000}, {-282.4f, 0, 1000}, {-113.4f, 0, 1000}};
}  // namespace

PCMenuSoldierMeshes* PCMenuSoldierMeshes::Instance() {
    return Holder().get();
}

void PCMenuSoldierMeshes::Awake() {
    Holder() = this;
    // The shared models with their eight squad-type templates and the patch models.
    models_ = gameObject()->GetComponentInChildren<RurozSoldierMeshes>(true);
    if (!models_) models_ = RurozSoldierMeshes::Create(gameObject());
    // Any shirt moves the second patch here, only a T-shirt the first.
    models_->secondPatchMark = "hirt";
}

void PCMenuSoldierMeshes::OnDestroy() {
    // Clears the handle only if it still names this object, so a successor that has already
    // registered in Awake is not lost.
    if (Holder().get() == this) Holder() = {};
}

void PCMenuSoldierMeshes::OnEnable() {
    // Once any squad has been built, enabling the object again does not rebuild it; a page that
    // wants another squad calls ChangeSquad.
    if (hasChangedSquad) return;
    const int index = PlayerValues::CurrentlySelectedSquadIndex();
    if (index == -1) return;
    // Index -1 has already left with nothing built. Any lower index builds in creation mode, while
    // 0 and up are dressed from the squad's records.
    ChangeSquad(index, index < 0);
}

RurozSoldierMeshes* PCMenuSoldierMeshes::models() const {
    return models_.get();
}

PlayerCharacter* PCMenuSoldierMeshes::GetSoldier(int index) const {
    RurozSoldierMeshes* m = models();
    return m ? m->GetSoldier(index) : nullptr;
}

engine::Object* PCMenuSoldierMeshes::Model(int i) const {
    PlayerCharacter* model = GetSoldier(i + 1);
    return model ? model->gameObject() : nullptr;
}

void PCMenuSoldierMeshes::SetLayerRecursive(engine::Object* object, int layer) {
    if (object) object->SetLayerRecursively(layer);
}

void PCMenuSoldierMeshes::ChangeSquad(int squad, bool creationMode) {
    // Set for calls from pages too, so that a later OnEnable does not replace their squad with the
    // selected one.
    hasChangedSquad = true;
    currSquad = squad;
    RurozSoldierMeshes* m = models();
    if (!m) return;
    m->ChangeSquad(squad, creationMode, true);
    // Runs after the build, as it takes off what the models are wearing by then. Creation mode has
    // no records to compare with.
    if (!creationMode) DropUnknownPatches(squad);
    for (int i = 0; i < 4; ++i) {
        PlayerCharacter* model = GetSoldier(i + 1);
        if (!model) continue;
        FigureBuilder::Build(*model);
        // A parking place and scale for the time until a page calls lineup4Guys or
        // positionGuyForNaming, which set both anew.
        model->transform().setPosition({1000, 1000, 1000});
        model->transform().setLocalScale({0.28f, 0.28f, 0.28f});
        // Comes after Build so that the layer covers the whole object tree as it stands then.
        SetLayerRecursive(model->gameObject(), kMenuLayer);
    }
}

void PCMenuSoldierMeshes::RefreshGuns(int squad, bool updateAttachments) {
    if (RurozSoldierMeshes* m = models()) m->RefreshGuns(squad, updateAttachments);
    // Checked again after the refresh, so that a patch outside the known range does not stay on
    // the model.
    DropUnknownPatches(squad);
}

void PCMenuSoldierMeshes::DropUnknownPatches(int squad) {
    for (int k = 1; k <= 4; ++k) {
        PlayerCharacter* model = GetSoldier(k);
        const RurozSaveDataSquaddie* s = RurozData::Instance()->GetSquaddie(squad, k);
        if (!model || !s) continue;
        // Pairs each saved id with a pointer to the handle of the patch worn, so one test serves
        // both patches. Id 13 stays on; 14 or -1 is taken off.
        for (auto [id, worn] :
             {std::pair{s->patchID, &model->myPatch}, std::pair{s->patchID2, &model->myPatch2}})
            if ((id < 0 || id > kLastPatch) && *worn) {
                engine::Object::Destroy(worn->get());
                *worn = {};
            }
    }
}

void PCMenuSoldierMeshes::RefreshGear(int squad) {
    if (RurozSoldierMeshes* m = models()) m->RefreshGear(squad, false);
}

void PCMenuSoldierMeshes::setGear(int soldierIndex, const std::string& uniformToLoad,
                                  const std::string& vestToLoad, const std::string& helmetToLoad,
                                  const std::string& facegearToLoad) {
    RurozSoldierMeshes* m = models();
    PlayerCharacter* model = GetSoldier(soldierIndex + 1);
    if (!m || !model) return;
    m->Dress(*model, {uniformToLoad, vestToLoad, helmetToLoad, facegearToLoad}, 0, 0, 0);
    SetLayerRecursive(model->gameObject(), 0);
}

// The index is passed on unchanged, without the added one that setGear uses, so it follows the
// numbering of RurozSoldierMeshes. The same holds for SetSkinColor.
void PCMenuSoldierMeshes::RefreshGun(int i, const std::string& previewGun) {
    if (RurozSoldierMeshes* m = models()) m->RefreshGun(i, previewGun);
}

void PCMenuSoldierMeshes::SetSkinColor(int model, int portrait) {
    if (RurozSoldierMeshes* m = models()) m->SetSkinColor(model, portrait);
}

namespace {
// Gives null for a missing model and for a body animator of another type, so callers can skip the
// animation and still do the rest.
engine::Animator* AnimatorOf(PlayerCharacter* model) {
    return model ? dynamic_cast<engine::Animator*>(model->look.bodyAnimator.get()) : nullptr;
}
// The order is that of the check-out kinds: kind 1 is entry 0, kind 3 is entry 2.
const char* const kCheckouts[] = {"CheckedOutRifle", "CheckedOutShotgun", "CheckedOutGear"};
}  // namespace

void PCMenuSoldierMeshes::lineup4Guys(float yPos) {
    engine::Object* first = Model(0);
    engine::Log::Info(std::string("lining up guys, parent: ") +
                      (first && first->parent() ? first->parent()->name() : "none"));
    for (int i = 0; i < 4; ++i) {
        engine::Object* o = Model(i);
        if (!o) continue;
        // Works on a copy, so the table keeps its zero height. A yPos of -200 puts model 0 at
        // (-637.1, -200, 1000), measured from its parent.
        engine::Vector3 at = kLineup[i];
        at.y = yPos;
        o->transform().setLocalPosition(at);
        o->transform().setLocalScale({75, 75, 75});
        // Turned a little off the eye, as the cards stand them.
        o->transform().setLocalRotation(engine::Quaternion::Euler(0, 168, 0));
        // Each at its own pace, so that the idle poses do not move in step.
        if (engine::Animator* animator = AnimatorOf(GetSoldier(i + 1)))
            animator->speed = engine::Random::Cosmetic().Range(0.7f, 1.3f);
    }
}

// Stands one model larger than in the line-up, at scale 90 against 75 but with the same turn. The
// other three are neither moved nor hidden here.
void PCMenuSoldierMeshes::positionGuyForNaming(int index) {
    engine::Object* o = Model(index);
    if (!o) return;
    o->transform().setLocalPosition({-185, -207, 1000});
    o->transform().setLocalScale({90, 90, 90});
    o->transform().setLocalRotation(engine::Quaternion::Euler(0, 168, 0));
}

void PCMenuSoldierMeshes::parentGuysToTransform(engine::Object* parent) {
    for (int i = 0; i < 4; ++i)
        if (engine::Object* o = Model(i)) o->SetParent(parent, false);
}

void PCMenuSoldierMeshes::showDude(int i) {
    if (engine::Object* o = Model(i)) o->SetActive(true);
    // Shown standing, never in the breach pose.
    if (engine::Animator* animator = AnimatorOf(GetSoldier(i + 1))) animator->SetInteger("zedezuMan", -1);
}

void PCMenuSoldierMeshes::showDudes() {
    for (int i = 0; i < 4; ++i) showDude(i);
}

void PCMenuSoldierMeshes::hideDude(int i) {
    if (engine::Object* o = Model(i)) o->SetActive(false);
}

void PCMenuSoldierMeshes::hideDudes() {
    for (int i = 0; i < 4; ++i) hideDude(i);
}

void PCMenuSoldierMeshes::Checkout(int checkoutType, int index) {
    engine::Log::Info("!!! " + std::to_string(checkoutType) + " " + std::to_string(index));
    // Kind and index are used as array positions below, so anything out of range leaves here.
    if (checkoutType < 1 || checkoutType > 3 || index < 0 || index > 3) return;
    if (engine::Animator* animator = AnimatorOf(GetSoldier(index + 1)))
        animator->SetBool(kCheckouts[checkoutType - 1], true);
    // A second check-out on the same model restarts its time. If gear follows rifle after one
    // second, the count goes back to 3 s and both flags stay up until it ends.
    checkoutCountdowns[size_t(index)] = checkoutType == 1 ? 2.25f : 3.f;
}

void PCMenuSoldierMeshes::Update() {
    for (int i = 0; i < 4; ++i) {
        PlayerCharacter* model = GetSoldier(i + 1);
        float& left = checkoutCountdowns[size_t(i)];
        // Comparing a float for equality works here because -666 is only ever assigned, and a
        // running count is reset in the same frame in which it reaches zero or less. While a model
        // is missing its count stands still.
        if (!model || left == -666) continue;
        left -= engine::Time::deltaTime();
        if (left > 0) continue;
        // The kind is not remembered, so all three flags are lowered, which also ends check-outs
        // that overlapped.
        if (engine::Animator* animator = AnimatorOf(model))
            for (const char* flag : kCheckouts) animator->SetBool(flag, false);
        left = -666;
    }
}
