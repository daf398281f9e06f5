/*
 * Shows a soldier's saved gun as separate copies, one per anchor. LoadStuff remembers the soldier,
 * removes the old copies, looks up the gun record, makes a copy for each id it holds and finishes
 * with UpdateColors. UpdateColors looks the record up again on each call, so it can be used alone
 * to show changed colours without rebuilding the pieces.
 */
#include "menus/desktop/PCCustomizeRenderCam.h"

#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/equipment/EquipmentIds.h"
#include "combat/equipment/EquipmentModels.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/touch/squad/RurozColorizer.h"
#include "menus/touch/squad/RurozColorpicker.h"

using engine::Object;

namespace {
engine::Ref<PCCustomizeRenderCam>& Instance() {
    static engine::Ref<PCCustomizeRenderCam> ref;
    return ref;
}
const engine::ResetRegistration kReset{"PCCustomizeRenderCam", engine::ResetScope::Scene,
                                       [] { Instance() = {}; }};

// Returns null when the model can't be loaded or carries no EquipmentPiece; in the second case the
// fresh copy is destroyed at once, so nothing is left behind. Callers must expect an empty slot.
EquipmentPiece* Make(const std::string& folder, const std::string& id, Object* parent, bool turned) {
    const Object* model = EquipmentModels::Load(folder + EquipmentIds::BattleId(id));
    if (!model) {
        engine::Log::Warning("no model for " + id + " to show");
        return nullptr;
    }
    Object* made = Object::Instantiate(*model, nullptr, false);
    auto* piece = made->GetComponent<EquipmentPiece>();
    if (!piece) {
        Object::DestroyImmediate(made);
        return nullptr;
    }
    made->setName(id);
    made->SetParent(parent, false);
    // The offsets are set after parenting, so they are relative to the anchor, and they come from
    // the piece itself.
    made->transform().setLocalPosition(piece->renderCameraOffset);
    made->transform().setLocalRotation(turned ? engine::Quaternion::Euler(piece->renderCameraRotation)
                                              : engine::Quaternion::identity());
    made->transform().setLocalScale({1, 1, 1});
    return piece;
}
}  // namespace

PCCustomizeRenderCam* PCCustomizeRenderCam::instance() {
    return Instance().get();
}

void PCCustomizeRenderCam::Awake() {
    Instance() = this;
}

void PCCustomizeRenderCam::OnDestroy() {
    if (Instance().get() == this) Instance() = {};
}

void PCCustomizeRenderCam::LoadStuff(RurozSaveDataSquaddie* _squaddie, PCMarketplacePage* page) {
    squaddie = _squaddie;
    // Clearing comes before the record lookup, so a soldier without a gun record shows nothing
    // instead of the previous soldier's gun.
    for (auto& piece : pieces) {
        if (piece) Object::Destroy(piece->gameObject());
        piece = {};
    }
    // Indexed by Piece, so the order must match the enum. The gun's entry is null because the body
    // has no part button here, and the trigger has no entry, which is why the index is checked
    // against the size below.
    engine::Ref<Object>* buttons[] = {nullptr,
                                      page ? &page->cpGrips : nullptr,
                                      page ? &page->cpIr : nullptr,
                                      page ? &page->cpLights : nullptr,
                                      page ? &page->cpOptics : nullptr,
                                      page ? &page->cpSupps : nullptr};
    // All part buttons are hidden first; the loop below shows again only those whose piece was
    // made.
    for (auto* b : buttons)
        if (b && *b) (*b)->SetActive(false);
    const RurozGunSaveInfo* g = _squaddie ? RurozSaveDataGuns::GunSave().Find(_squaddie->gunId) : nullptr;
    if (!g) return;  // the soldier's gun record is missing: no pieces to show
    const std::pair<Piece, const std::string*> parts[] = {{kSuppressor, &g->suppId},
                                                          {kGrip, &g->gripId},
                                                          {kIr, &g->irId},
                                                          {kLight, &g->lightId},
                                                          {kOptics, &g->sightsId}};
    for (const auto& [slot, id] : parts) {
        // An empty id means nothing is fitted in that slot, and a slot without an anchor is
        // skipped too.
        if (id->empty() || !parents[slot]) continue;
        // The suppressor alone is left unturned, with the identity rotation; the others take their
        // own renderCameraRotation.
        pieces[slot] = Make("Equipment/Attachments/", *id, parents[slot].get(), slot != kSuppressor);
        if (pieces[slot] && slot < std::size(buttons) && buttons[slot] && *buttons[slot])
            (*buttons[slot])->SetActive(true);
    }
    if (!g->baseGunId.empty() && parents[kGun])
        pieces[kGun] = Make("Equipment/Guns/", g->baseGunId, parents[kGun].get(), true);
    // Runs last, since it colours only the pieces that exist by now.
    UpdateColors();
}

void PCCustomizeRenderCam::UpdateColors() {
    RurozSaveDataSquaddie* s = squaddie.get();
    // Empty when LoadStuff was given no soldier or hasn't run yet.
    if (!s) return;
    const RurozGunSaveInfo* g = RurozSaveDataGuns::GunSave().Find(s->gunId);
    if (!g) return;
    engine::Color base = RurozColorpicker::IntToColor(g->baseGunColor);
    engine::Log::Info("gun colour " + std::to_string(base.r) + " " + std::to_string(base.g) + " " +
                      std::to_string(base.b));
    const std::pair<Piece, int> colors[] = {{kGun, g->baseGunColor},   {kGrip, g->gripColor},
                                            {kIr, g->irColor},         {kLight, g->lightColor},
                                            {kOptics, g->sightsColor}, {kSuppressor, g->suppColor}};
    for (const auto& [slot, packed] : colors) {
        EquipmentPiece* piece = pieces[slot].get();
        if (!piece) continue;
        engine::Color c = engine::Color::white();
        // A packed 0 stands for no saved colour: a grip with gripColor 0 gets its defaultColor,
        // while any other value is unpacked. White is left for a piece that is neither a gun nor
        // an attachment.
        if (packed != 0)
            c = RurozColorpicker::IntToColor(packed);
        else if (auto* gun = dynamic_cast<Gun*>(piece))
            c = gun->defaultColor;
        else if (auto* part = dynamic_cast<GunAttachment*>(piece))
            c = part->defaultColor;
        RurozColorizer::SetColorImmidiateChildren(piece->gameObject(), c);
    }
}
