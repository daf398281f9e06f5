/*
 * Runs a gun in battle: it hangs parts on the model, sums their modifiers into the gun's figures,
 * scores possible shots and fires them. A fitted part is held twice, in a named field for what is
 * visible and in a slot array that the sums read; a bare part can sit in the named field alone.
 * Awake and Initialize both empty the slot array, so parts that should count are attached after
 * Initialize. Scoring and firing choose the cells of a shot by the same leaning rules, and firing
 * then reports the noise, resolves the shot and starts the cooldown.
 */
#include "combat/equipment/Gun.h"

#include <cmath>

#include "campaign/PostActionPopup.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "combat/Character.h"
#include "combat/Shot.h"
#include "combat/Statistics.h"
#include "combat/equipment/EquipmentIds.h"
#include "combat/equipment/EquipmentModels.h"
#include "combat/equipment/Loadout.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/math/Culture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"

using engine::Mathf;
using engine::Object;
using engine::Ref;
using Type = EquipmentPiece::EquipmentType;

// A gun's eventToTriggerOnSoldierShoot is an index into this list, so reordering entries would
// change which event a gun reports. The empty entry at 0 is never sent: fireAtTarget skips 0,
// negative numbers and numbers past the end.
const std::array<const char*, 32> Gun::shootEvents = {
    "",
    "{hublane:event.useweapon_breachershotgun:soldier fires breacher shotgun}",
    "{hublane:event.useweapon_m104:soldier fires M104}",
    "{hublane:event.useweapon_tacticalpumpshotgun:soldier fires Tactical Pump Shotgun}",
    "{hublane:event.useweapon_dpwsubmachinegun:soldier fires PDW Sub Machine Gun}",
    "{hublane:event.useweapon_m4a1:soldier fires M4A1/SOPMOD}",
    "{hublane:event.useweapon_block2:soldier fires Block II}",
    "{hublane:event.useweapon_mk18mod0:soldier fires Mk18 Mod0}",
    "{hublane:event.useweapon_mk16:soldier fires Mk16}",
    "{hublane:event.useweapon_mk18mod1:soldier fires Mk18 Mod1}",
    "{hublane:event.useweapon_mk17:soldier fires Mk17}",
    "{hublane:event.useweapon_ar15:soldier fires AR-15}",
    "{hublane:event.useweapon_c8a2orjtf2:soldier fires the JTF2 C8A2 or the C8A2}",
    "{hublane:event.useweapon_mk46lightmachinegun:soldier fires Mk46 Light Machine Gun}",
    "{hublane:event.useweapon_ctar21:soldier fires CTAR-21}",
    "{hublane:event.useweapon_noveske:soldier fires Noveske N4 Afghan}",
    "{hublane:event.useweapon_mk13mod5sniper:soldier fires Mk13 Mod5 Sniper Rifle}",
    "{hublane:event.useweapon_larueobr:soldier fires Larue OBR 7.62}",
    "{hublane:event.useweapon_ak47:use AK47, any variant}",
    "{hublane:event.useweapon_darpaxm25:use DARPA_XM25}",
    "{hublane:event.useweapon_lmg:use LMG (any variant)}",
    "{hublane:event.useweapon_mk46:use MK46, any variant}",
    "{hublane:event.useweapon_railgun:use railgun}",
    "{hublane:event.useweapon_shotgunaa12:use AA12 shotgun}",
    "{hublane:event.useweapon_shotgunm500:use M500 shotgun}",
    "{hublane:event.useweapon_shotgunutauts15:use UTAS UTS 15 shotgun}",
    "{hublane:event.useweapon_smgkriss:use SMG Kriss}",
    "{hublane:event.useweapon_smgm9:use SMG M0}",
    "{hublane:event.useweapon_smgmp5:use MSG MP5}",
    "{hublane:event.useweapon_smgscorpian:Use SMG Scorpion}",
    "{hublane:event.useweapon_sniperdsr1:use Sniper DSR1 any variant}",
    "{hublane:event.useweapon_uzi:use SMG Uzi}",
};

namespace {

std::string WithoutMenuPrefix(std::string id) {
    // The search starts again from the front after each erase, so it also catches a prefix formed
    // by closing the gap: "MMK_K_1" becomes "MK_1" and then "1".
    for (size_t at = id.find("MK_"); at != std::string::npos; at = id.find("MK_")) id.erase(at, 3);
    return id;
}

void Tint(Object& object, int packedColor) {
    if (auto* renderer = object.GetComponent<engine::Renderer>())
        renderer->material()->setColor(engine::Color::FromInt(packedColor));
}

// Two decimals, halves to even, as the gun cards show them.
float TwoDecimals(float value) {
    // 0.125 becomes 12.5, which rounds to the even 12 and gives 0.12, while 0.375 gives 0.38.
    return float(Mathf::RoundHalfToEven(double(value) * 100.0) / 100.0);
}

std::string Signed(float value) {
    return (value > 0.f ? "+" : "-") +
           engine::Numbers::Format(std::fabs(value), "G", engine::Culture::Invariant());
}

}  // namespace

// Gives -1 for a type that cannot be fitted, such as a stock or barrel, and AttachPart then
// destroys the part. The types handled here and in NamedField must stay the same, because
// AttachPart dereferences the named field as soon as the slot is valid.
int Gun::SlotOf(Type type) {
    switch (type) {
        case Type::Muzzle:
            return MuzzleSlot;
        case Type::Trigger:
            return TriggerSlot;
        case Type::Grip:
            return GripSlot;
        case Type::SightsOptics:
            return SightsSlot;
        case Type::UpperRail:
            return UpperRailSlot;
        case Type::SideRail:
            return SideRailSlot;
        case Type::GasSystem:
            return GasSlot;
        default:
            return -1;
    }
}

// Returns the address of the member itself, so callers can replace or clear the reference through
// it. Null for a type without a slot.
Ref<GunAttachment>* Gun::NamedField(Type type) {
    switch (type) {
        case Type::Muzzle:
            return &muzzleAttachment;
        case Type::Trigger:
            return &triggerAttachment;
        case Type::Grip:
            return &gripAttachment;
        case Type::SightsOptics:
            return &sightsAttachment;
        case Type::UpperRail:
            return &upperRailAttachment;
        case Type::SideRail:
            return &sideRailAttachment;
        case Type::GasSystem:
            return &gasSystemAttachment;
        default:
            return nullptr;
    }
}

// Trigger and gas system hang under the gun itself; the others under their mount point (the gun when
// the model lacks it).
Object* Gun::MountPoint(Type type) {
    Ref<Object>* mount = nullptr;
    switch (type) {
        case Type::Muzzle:
            mount = &muzzleParent;
            break;
        case Type::Grip:
            mount = &gripParent;
            break;
        case Type::SightsOptics:
            mount = &sightsParent;
            break;
        case Type::UpperRail:
            mount = &upperRailParent;
            break;
        case Type::SideRail:
            mount = &sideRailParent;
            break;
        default:
            break;
    }
    return mount && *mount ? mount->get() : gameObject();
}

void Gun::Awake() {
    attachments = {};
    // Fitting a bare part here also enters it in the slot array. Initialize empties that array
    // again, which leaves the bare part visible through its named field but out of the sums.
    if (!blankMuzzle.empty()) AttachPart(blankMuzzle, -1, true);
    if (!blankSights.empty()) AttachPart(blankSights, -1, true);
}

// The references copied with a gun name objects of the gun it was cloned from, so each goes
// through the map. A new reference to something inside the model belongs here too, or the clone
// would go on moving, tinting or destroying the source's object.
void Gun::OnCloned(const engine::CloneMap& map) {
    for (Ref<Object>* point : {&leftHandGrip, &muzzleFlashPosition, &muzzleFlash, &sightLinePosition,
                               &sightsParent, &muzzleParent, &gripParent, &upperRailParent, &sideRailParent})
        map.Remap(*point);
    map.Remap(shellRelease);
    map.Remap(muzzleFlashEffect);
    for (Ref<GunAttachment>* part :
         {&triggerAttachment, &gasSystemAttachment, &sightsAttachment, &muzzleAttachment, &gripAttachment,
          &upperRailAttachment, &sideRailAttachment})
        map.Remap(*part);
    for (Ref<GunAttachment>& slot : attachments) map.Remap(slot);
}

// Ties the gun to its holder and hand. Either argument may be null: without a handle the gun keeps
// its present parent.
void Gun::Initialize(Character* newHolder, Object* handle) {
    equipmentType = Type::Gun;
    holder = Ref<Character>(newHolder);
    Object* self = gameObject();
    if (handle) self->SetParent(handle, false);
    self->transform().setLocalScale({scaleOnWrist, scaleOnWrist, scaleOnWrist});
    const bool soldier = newHolder && newHolder->isPlayer();
    // For a soldier, or with no holder, the gun sits at the handle's origin and the handle takes
    // the wrist offset. For any other holder the gun takes the offset itself and the handle is not
    // moved.
    if (soldier || !newHolder) {
        self->transform().setLocalPosition({0.f, 0.f, 0.f});
        self->transform().setLocalRotation(engine::Quaternion::identity());
        if (handle) {
            handle->transform().setLocalPosition(positionOnWrist);
            handle->transform().setLocalEulerAngles(eulerAnglesOnWrist);
        }
    } else {
        self->transform().setLocalPosition(positionOnWrist);
        self->transform().setLocalEulerAngles(eulerAnglesOnWrist);
    }
    // Nothing is destroyed here. Parts fitted earlier stay on the model and in their named fields
    // but drop out of the sums, so a loadout has to be equipped after this call.
    attachments = {};
    // A flash authored on the model, or made by an earlier call, is kept rather than made twice.
    if (!muzzleFlash) {
        std::string flash = myType == shotgun ? "MuzzleFlash_Shotgun" : "MuzzleFlash";
        if (isNightvane)
            flash = myType == shotgun ? "MuzzleFlash_Nightvane_Shotgun" : "MuzzleFlash_Nightvane_MachineGun";
        // The flashes are presentation content: a headless battle runs without them.
        if (engine::Templates::Exists(flash)) {
            Object* point = muzzleFlashPosition ? muzzleFlashPosition.get() : self;
            if (Object* made = Object::Instantiate(flash, point)) {
                made->transform().setLocalPosition({0.f, 0.f, 0.f});
                made->transform().setLocalRotation(engine::Quaternion::identity());
                muzzleFlash = Ref<Object>(made);
            }
        }
    }
    if (muzzleFlash)
        muzzleFlashEffect =
            Ref<engine::ParticleSystem>(muzzleFlash->GetComponentInChildren<engine::ParticleSystem>(true));
    if (isNightvane)
        for (engine::Renderer* r : self->GetComponentsInChildren<engine::Renderer>(true))
            r->useLightProbes = true;
}

// Turns an item id into a fitted part: it finds the model, makes an instance, copies the
// catalogue's figures onto it and passes it to the overload that places it. An unknown model is
// logged and leaves the gun unchanged.
void Gun::AttachPart(const std::string& itemId, int color, bool isBlank) {
    const std::string id = EquipmentIds::BattleId(itemId);
    // A standard or slotless store part: the gun stays as it is.
    if (id.empty()) return;
    const Object* model = EquipmentModels::Load("Equipment/Attachments/" + id);
    if (!model) {
        engine::Log::Error("Help! I couldn't find the thing: " + itemId);
        return;
    }
    Object* made = Object::Instantiate(*model, nullptr, false);
    made->setName(id);
    auto* part = made->GetComponent<GunAttachment>();
    // The instance has no parent yet, so one without the part component is destroyed here instead
    // of being left behind.
    if (!part) {
        engine::Log::Error("Help! I couldn't find the thing: " + itemId);
        Object::DestroyImmediate(made);
        return;
    }
    // The model may be a menu one with the prefix in its id, but the catalogue is searched by the
    // id without it.
    const std::string internalId = WithoutMenuPrefix(id);
    RurozListData* list = RurozData::Instance()->GetRurozListData("Attachments");
    RurozListDataAttachment* entry = list ? list->GetAttachmentByInternalId(internalId) : nullptr;
    // A missing catalogue entry does not stop the fitting: the part is still attached, with the
    // figures its model already has.
    if (!entry) {
        engine::Log::Error("couldn't find attachment data for " + internalId);
    } else if (isBlank) {
        // A bare part is there for its look, so its bonuses and modifiers are wiped. Its
        // speedImpact is not, and still counts in ModifiedWeight while the part is in a slot.
        part->statBonuses.clear();
        part->powerModifier = part->noiseModifier = part->timeBetweenShotsModifier = 0.f;
        part->accuracyModifier = 0;
    } else {
        part->statBonuses = entry->statBonuses;
        part->powerModifier = entry->damage;
        part->noiseModifier = entry->noise;
        part->accuracyModifier = entry->accuracy;
        part->timeBetweenShotsModifier = entry->fireDelay;
    }
    AttachPart(part, color);
}

// Takes over the part: it is either fitted, destroying the one of its type that was there, or
// destroyed itself for want of a slot. The caller's pointer may therefore be dead afterwards.
void Gun::AttachPart(GunAttachment* attachment, int color) {
    if (!attachment) return;
    const int slot = SlotOf(attachment->equipmentType);
    if (slot < 0) {
        // Not fitted; nothing else holds it, so it goes rather than lingering at the origin.
        Object::DestroyImmediate(attachment->gameObject());
        return;
    }
    Ref<GunAttachment>& field = *NamedField(attachment->equipmentType);
    // The identity check lets a part be fitted again, for instance to recolour it, without
    // destroying it first.
    if (field && field.get() != attachment) Object::DestroyImmediate(field->gameObject());
    field = Ref<GunAttachment>(attachment);
    attachments[slot] = field;
    Object* part = attachment->gameObject();
    // Trigger and gas system parts keep the placement they come with. The others are snapped to
    // their mount with their own offset, no rotation and unit scale.
    const bool keepsPlacement = slot == TriggerSlot || slot == GasSlot;
    part->SetParent(MountPoint(attachment->equipmentType), keepsPlacement);
    if (!keepsPlacement) {
        part->transform().setLocalRotation(engine::Quaternion::identity());
        part->transform().setLocalPosition(attachment->localOffset);
        part->transform().setLocalScale({1.f, 1.f, 1.f});
    }
    // Callers pass -1 to leave the material as it is; 0 does the same.
    if (color > 0) {
        auto* renderer = part->GetComponent<engine::Renderer>();
        if (renderer && renderer->material()->HasProperty("_Color"))
            renderer->material()->setColor(engine::Color::FromInt(color));
    }
}

void Gun::DetachPart(Type attachmentType) {
    switch (attachmentType) {
        case Type::Trigger:
        case Type::Grip:
        case Type::UpperRail:
        case Type::SideRail:
        case Type::GasSystem: {
            // These parts have no bare replacement, so both the named field and the slot end up
            // empty.
            Ref<GunAttachment>& field = *NamedField(attachmentType);
            if (!field) return;
            Object::DestroyImmediate(field->gameObject());
            field = {};
            attachments[SlotOf(attachmentType)] = {};
            return;
        }
        case Type::SightsOptics:
        case Type::Muzzle: {
            Ref<GunAttachment>& field = *NamedField(attachmentType);
            if (field) Object::DestroyImmediate(field->gameObject());
            // Cleared before the bare part goes in, so that AttachPart finds no old part to
            // destroy a second time.
            field = {};
            const std::string& blank = attachmentType == Type::Muzzle ? blankMuzzle : blankSights;
            // AttachPart enters the bare part in the slot array as well, which is why the slot is
            // cleared after this call and not before it.
            if (!blank.empty()) AttachPart(blank, -1, true);
            // The bare part shows, but its modifiers do not count.
            attachments[SlotOf(attachmentType)] = {};
            return;
        }
        default:
            return;
    }
}

void Gun::SetColor(Type aType, int aColor) {
    Object* target = nullptr;
    switch (aType) {
        case Type::Gun:
            target = gameObject();
            break;
        case Type::Grip:
        case Type::SightsOptics:
        case Type::UpperRail:
        case Type::SideRail:
        case Type::Muzzle:
            if (Ref<GunAttachment>& part = *NamedField(aType)) target = part->gameObject();
            break;
        default:
            break;
    }
    if (aColor <= 0 || !target) return;
    Tint(*target, aColor);
    // Only direct children are reached, not anything deeper. For the gun itself they include a
    // fitted trigger or gas system, which hang right under it.
    for (size_t i = 0; i < target->childCount(); ++i) Tint(*target->GetChild(i), aColor);
}

// Adds to what is fitted and detaches nothing first: an empty id leaves its place as it was. The
// ids of parts without a slot go through too, and AttachPart drops them.
void Gun::EquipPresetLoadout(const Loadout& preset) {
    for (const std::string* id :
         {&preset.stockId, &preset.triggerId, &preset.opticsId, &preset.magazineId, &preset.barrelId,
          &preset.muzzleId, &preset.railSystemId, &preset.sideRailId, &preset.upperRailId, &preset.gripId})
        if (!id->empty()) AttachPart(*id, -1, false);
}

EquipmentPiece* Gun::GetSpecificPiece(Type type) {
    if (type == Type::Gun) return this;
    if (type == Type::Stock || type == Type::Barrel || type == Type::Magazine || type == Type::RailSystem)
        return nullptr;
    // Reads the named field, so for sights and muzzle the result can be the bare part that
    // DetachPart put back.
    Ref<GunAttachment>* field = NamedField(type);
    return field ? field->get() : nullptr;
}

// This and the sums below walk the slot array rather than the named fields, which is what keeps a
// bare part restored by DetachPart out of the figures. An accuracy of 5 with parts of +2 and -3
// gives 4.
int32_t Gun::ModifiedAccuracy() const {
    int32_t sum = accuracy;
    for (const auto& part : attachments)
        if (part) sum += part->accuracyModifier;
    return sum;
}

float Gun::ModifiedNoiseUnmultiplied() const {
    float sum = noise;
    for (const auto& part : attachments)
        if (part) sum += part->noiseModifier;
    return sum;
}

float Gun::ModifiedNoise() const {
    // The noise handed to the battle is a whole number: a sum of 0.6 with a baseNoise of 12 gives
    // 7.2 and is reported as 7. The gun card works from the unrounded product instead.
    return Mathf::Round(ModifiedNoiseUnmultiplied() * baseNoise);
}

float Gun::ModifiedPower() const {
    float sum = power;
    for (const auto& part : attachments)
        if (part) sum += part->powerModifier;
    // This replaces a sum of zero or less and is not a minimum of 1: power 3 with a part of -3
    // gives 1, but a sum of 0.5 stays 0.5.
    return sum <= 0.f ? 1.f : sum;
}

float Gun::ModifiedTimeBetweenShots() const {
    float sum = timeBetweenShots;
    for (const auto& part : attachments)
        if (part) sum += part->timeBetweenShotsModifier;
    // Parts can take more off than the gun has: 0.1 with a part of -0.15 would be negative and is
    // held at 0.01.
    return sum < 0.01f ? 0.01f : sum;
}

float Gun::ModifiedWeight() const {
    float sum = speedImpact;
    for (const auto& part : attachments)
        if (part) sum += part->speedImpact;
    return sum;
}

std::string Gun::GunSound() const {
    // Read from the named field, unlike the figures, so the sound of a bare muzzle applies as
    // well.
    if (muzzleAttachment && !muzzleAttachment->fireSoundOverride.empty())
        return muzzleAttachment->fireSoundOverride;
    return soundName;
}

Object* Gun::MuzzlePosition() const {
    // A part in the slot decides alone: if it has no flash point the result is null, with no
    // return to the gun's own. LeftHandGrip follows the same rule.
    if (attachments[MuzzleSlot]) return attachments[MuzzleSlot]->muzzleFlashPos.get();
    return muzzleFlashPosition.get();
}

Object* Gun::LeftHandGrip() const {
    if (attachments[GripSlot]) return attachments[GripSlot]->leftHandGrip.get();
    return leftHandGrip.get();
}

std::string Gun::GetStatDesc(int aIndex) const {
    switch (aIndex) {
        case 0: {
            const int32_t n = ModifiedAccuracy();
            // Widened to 64 bits before negating, since the smallest int32_t has no positive
            // counterpart.
            return n >= 1 ? "+" + std::to_string(n) : "-" + std::to_string(n < 0 ? -int64_t(n) : 0);
        }
        case 1:
            return Signed(TwoDecimals(ModifiedNoiseUnmultiplied() * baseNoise));
        case 2:
            return Signed(TwoDecimals(ModifiedPower()));
        case 3:
            return Signed(TwoDecimals(ModifiedTimeBetweenShots()));
        case 4:
            return Signed(range);
        default:
            return "";
    }
}

// Gives the fill of a stat bar from 0 to 1, with the same indices as GetStatDesc. Each case shifts
// and scales its figure so that the expected span fills the bar, and the clamp catches what lies
// outside.
float Gun::GetStatValue(int aIndex) const {
    switch (aIndex) {
        case 0:
            // -13 gives an empty bar and 10 a full one; 0 lands at 13/23, about 0.57.
            return Mathf::Clamp01(float(ModifiedAccuracy() + 13) / 23.f);
        case 1:
            return Mathf::Clamp01((ModifiedNoiseUnmultiplied() + 0.8f) / 1.6f);
        case 2:
            return Mathf::Clamp01((ModifiedPower() + 10.f) / 25.f);
        case 3:
            // Inverted, since a shorter delay is better: 0.15 or more gives 0, and the least
            // possible delay of 0.01 gives about 0.47.
            return Mathf::Clamp01(1.f - Mathf::Clamp01((ModifiedTimeBetweenShots() + 0.15f) / 0.3f));
        case 4:
            return Mathf::Clamp01(range / 60.f);
        default:
            return 0.f;
    }
}

float Gun::chanceToHit(Character& holder, Character& target) const {
    return chanceToHit(holder, target, holder.AssistedAccuracy());
}

// Gathers distance, sight, cover and accuracy for HitScore, and returns 0 when either character
// has no cell. The result is not a plain probability, as a soldier sniper's score can exceed 1.
float Gun::chanceToHit(Character& holder, Character& target, int32_t assistedAccuracy) const {
    GridCell* targetCell = target.MyGridCell();
    GridCell* holderCell = holder.MyGridCell();
    if (!targetCell || !holderCell) return 0.f;
    // A target seen only where he leans is aimed at there; a leaning holder fires from where he leans.
    GridCell& aim = target.body.isLeaning && holder.aim.isTargetInCover && target.sight.cellLeaningInto
                        ? *target.sight.cellLeaningInto
                        : *targetCell;
    GridCell& origin =
        holder.body.isLeaning && holder.sight.cellLeaningInto ? *holder.sight.cellLeaningInto : *holderCell;
    HitScoreInput in;
    in.distance = GridCell::LinearDistanceBetweenCells(origin, aim);
    in.sees = holder.canSeeTargetCell(*targetCell);
    // Sight and cover are judged against the cell the target stands in, while distance and the
    // back shot use the cell aimed at. A moving target has its own cover test along the line of
    // the shot.
    in.cover = target.body.isMoving ? LineHelper::shotThroughCoverMoving(origin, *targetCell)
                                    : targetCell->hasHalfCoverFromCell(origin);
    // The angle is the heading from shooter to target. If it lies within the target's own view
    // direction, both face the same way and the shot comes from behind. Being unseen or in cover
    // rules the bonus out.
    const bool backShot =
        in.sees && !in.cover &&
        !LineHelper::isAngleOutOfView(origin.angleToFaceCell(aim), target.sight.directionOfView, 45);
    in.soldierSniper = holder.isPlayerSniper();
    in.holderMoving = holder.body.isMoving;
    const bool sergeant = holder.isPlayer() && holder.isWeaponsSergeant();
    in.weaponsSergeant25 = sergeant && holder.record.myInfo->level >= 25;
    // From level 10 a sergeant gains accuracy, but only while leaning or behind half cover towards
    // the target.
    const bool sergeantBonus = sergeant && holder.record.myInfo->level >= 10 &&
                               (holder.body.isLeaning || holderCell->hasHalfCoverFromCell(*targetCell));
    const float acc = float(ShotAccuracyForScore(assistedAccuracy, sergeantBonus, backShot));
    in.kill = Statistics::ChanceOneShotKill(in.distance, acc);
    in.miss = Statistics::ChanceShotMisses(in.distance, acc);
    return HitScore(in);
}

// Tests blind first, then cover, then open, so a target both unseen and in cover counts as blind.
// With kill 0.4 and miss 0.2, the open score is 0.8, the cover score 0.4 * 0.8 = 0.32, and the
// blind score 0, or 0.08 for a sergeant of level 25.
float Gun::HitScore(const HitScoreInput& in) {
    bool blind = !in.sees;
    bool cover = in.cover;
    float factor = 1.f;
    if (in.soldierSniper) {
        // Beyond near range neither blindness nor cover holds a soldier sniper back; they raise
        // his factor instead, to 1.3 for an unseen target and 1.2 for one in cover.
        const bool near = SniperIsNear(in.holderMoving, in.distance);
        blind = !in.sees && near;
        cover = in.cover && near;
        factor = near ? 1.f : (!in.sees ? 1.3f : (in.cover ? 1.2f : 1.f));
    }
    if (blind) return in.weaponsSergeant25 ? 0.25f * in.kill * (1.f - in.miss) : 0.f;
    if (cover) return in.kill * (1.f - in.miss);
    if (!in.soldierSniper) return 1.f - in.miss;
    float m = in.miss;
    // Close targets are marked down for a sniper: under 8 cells the miss chance is raised to at
    // least 0.1 and then by half, so 0.02 becomes 0.15.
    if (in.distance < 8.f) m = (m > 0.1f ? m : 0.1f) * 1.5f;
    const float p = 1.f - m;
    // Shots that cannot miss are told apart by distance: 16 cells doubles the factor and 24
    // triples it. They are at least 8 cells away, since a nearer one has a miss chance of 0.15 or
    // more, so the distance never lowers the score.
    return p < 1.f ? factor * p : factor * in.distance * 0.125f * p;
}

int32_t Gun::ShotAccuracyForScore(int32_t assistedAccuracy, bool sergeantBonus, bool backShot) {
    return assistedAccuracy + (sergeantBonus ? 10 : 0) + (backShot ? Statistics::backShotAccuracyBonus : 0);
}

// The accuracy given to a real shot. The back shot bonus of ShotAccuracyForScore is not added
// here.
int32_t Gun::ShotAccuracy(int32_t holderAccuracy, bool sergeantBonus) {
    return holderAccuracy + (sergeantBonus ? 10 : 0);
}

namespace {

// The cells of a shot: the target is aimed at in the cell it leans into when the holder sees him only
// there, and the holder fires from the cell he leans into.
struct ShotCells {
    GridCell* origin = nullptr;
    GridCell* target = nullptr;
};

// Sets both cells or neither, so callers need to test only the origin. The choice mirrors the one
// in chanceToHit; change both together, or the score would describe a different shot from the one
// fired.
ShotCells CellsOfShot(Character& holder, Character& target) {
    ShotCells cells;
    GridCell* own = holder.MyGridCell();
    GridCell* theirs = target.MyGridCell();
    if (!own || !theirs) return cells;
    cells.target = target.body.isLeaning && holder.aim.isTargetInCover && target.sight.cellLeaningInto
                       ? target.sight.cellLeaningInto
                       : theirs;
    cells.origin = holder.body.isLeaning && holder.sight.cellLeaningInto ? holder.sight.cellLeaningInto : own;
    return cells;
}

}  // namespace

void Gun::fireAtTarget(Character& target) {
    // Returning here or for want of a cell leaves everything as it was: no noise, no round counted
    // and no cooldown started.
    if (!ReadyToFire() || !holder) return;
    Character& shooter = *holder;
    const ShotCells cells = CellsOfShot(shooter, target);
    if (!cells.origin) return;
    // Cannot be null here, because CellsOfShot sets an origin only when the shooter has a cell.
    GridCell& own = *shooter.MyGridCell();
    GameManager* battle = shooter.battleOnGrid();
    // The noise starts from the cell the shooter stands in, even when he fires from the one he
    // leans into. Other holders' shots are not reported.
    if (shooter.isPlayer() && battle) battle->propogateSound(own, ModifiedNoise());
    const bool sergeantBonus = shooter.isPlayer() && shooter.isWeaponsSergeant() && shooter.record.myInfo &&
                               shooter.record.myInfo->level >= 10 &&
                               (shooter.body.isLeaning || own.hasHalfCoverFromCell(*cells.target));
    Shot shot(ShotAccuracy(shooter.ModifiedAccuracy(), sergeantBonus), *cells.origin, *cells.target, shooter,
              target);
    if (shooter.isPlayer()) {
        ++PostActionPopup::roundsUsed;
        if (eventToTriggerOnSoldierShoot > 0 && size_t(eventToTriggerOnSoldierShoot) < shootEvents.size() &&
            battle)
            battle->ScheduleLogEvent(shootEvents[size_t(eventToTriggerOnSoldierShoot)], 1);
    }
    shot.doShot();
    StartCooldown();
}

// Fires with a given outcome: shotHits is called directly with the caller's damage and critical
// flag instead of doShot. It counts the soldier's round but logs no weapon event, and it starts
// the scripted cooldown.
void Gun::overrideFireAtTarget(Character& target, int32_t damage, bool isCrit) {
    if (!ReadyToFire() || !holder) return;
    const ShotCells cells = CellsOfShot(*holder, target);
    if (!cells.origin) return;
    // A scripted shot is heard like any other soldier's shot.
    if (GameManager* battle = holder->battleOnGrid(); battle && holder->isPlayer())
        battle->propogateSound(*holder->MyGridCell(), ModifiedNoise());
    // The accuracy is a fixed 50 rather than one worked out from the holder.
    Shot shot(50, *cells.origin, *cells.target, *holder, target);
    if (holder->isPlayer()) ++PostActionPopup::roundsUsed;
    shot.shotHits(damage, isCrit);
    StartScriptedCooldown();
}

// Plays the effects alone, without a shot, noise, round count or cooldown. Either may be absent,
// as the flash is when its template does not exist.
void Gun::fakeMuzzleFlash() {
    if (shellRelease) shellRelease->Play();
    if (muzzleFlashEffect) muzzleFlashEffect->Play();
}
