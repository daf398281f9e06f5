#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/GunAttachment.h"
#include "combat/equipment/GunTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class Loadout;
namespace engine {
class ParticleSystem;
}

// The component of a gun model: its base statistics, up to seven fitted parts whose modifiers it sums into
// the modified statistics, its mount in a hand, and the hit score with which its holder ranks targets.
// The shot itself is resolved by the shot rules; the gun gates it (ReadyToFire) and sets its cooldown.
class Gun : public EquipmentPiece, public GunTypes {
public:
    enum shotAnim : int32_t { fire = 0, pump = 1 };

    // The slots of `attachments`, by part type.
    enum Slot : int32_t {
        MuzzleSlot = 0,
        TriggerSlot,
        GripSlot,
        SightsSlot,
        UpperRailSlot,
        SideRailSlot,
        GasSlot
    };
    static constexpr int kSlotCount = 7;
    // The factor from noise to loudness in cells.
    static constexpr float baseNoise = 12.f;
    // Analytics tags of the gun families; index 0 is none.
    static const std::array<const char*, 32> shootEvents;

    int32_t eventToTriggerOnSoldierShoot = 0;
    // A gun of the crossover content pack: its own muzzle flash and tracer, light probes on its renderers.
    bool isNightvane = false;
    gunType myType = assault;
    // An assault-type gun that counts as a sub-machine gun for the equipment bonuses.
    bool isSmg = false;
    shotAnim myShotAnim = fire;
    // The custom gun record this gun was built from.
    int32_t gunIndex = 0;
    engine::Vector3 positionOnWrist{0.f, 0.f, 0.f};
    engine::Vector3 eulerAnglesOnWrist{0.f, 0.f, 0.f};
    float scaleOnWrist = 0.f;
    // Points of the bare gun's model.
    engine::Ref<engine::Object> leftHandGrip;
    engine::Ref<engine::Object> muzzleFlashPosition;
    engine::Ref<engine::Object> muzzleFlash;
    engine::Ref<engine::ParticleSystem> shellRelease;
    engine::Ref<engine::ParticleSystem> muzzleFlashEffect;
    engine::Color defaultColor = engine::Color::white();
    std::string defaultSwatchIcon;
    engine::Ref<engine::Object> sightLinePosition;
    // Base accuracy, added to the holder's accuracy rating.
    int32_t accuracy = 0;
    float noise = 1.f;
    float timeBetweenShots = 0.f;
    float power = 0.f;
    // In cells; the holder's sight distance follows it.
    float range = 50.f;
    std::string soundName = "M4Shot";
    // Seconds until the gun may fire again; the holder counts it down every simulation tick.
    float timeToNextShot = 0.f;
    // The gun's bare sights and muzzle, fitted when nothing else is; empty for none.
    std::string blankSights;
    std::string blankMuzzle;
    engine::Ref<GunAttachment> triggerAttachment;
    engine::Ref<GunAttachment> gasSystemAttachment;
    engine::Ref<engine::Object> sightsParent;
    engine::Ref<GunAttachment> sightsAttachment;
    engine::Ref<engine::Object> muzzleParent;
    engine::Ref<GunAttachment> muzzleAttachment;
    engine::Ref<engine::Object> gripParent;
    engine::Ref<GunAttachment> gripAttachment;
    engine::Ref<engine::Object> upperRailParent;
    engine::Ref<GunAttachment> upperRailAttachment;
    engine::Ref<engine::Object> sideRailParent;
    engine::Ref<GunAttachment> sideRailAttachment;
    // The parts whose modifiers count. A part fitted with the model stays in its named field only.
    std::array<engine::Ref<GunAttachment>, kSlotCount> attachments;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Gun>(*this); }

    // Mounts the gun in `handle` (the hand) for `holder`; see the .cpp for the soldier / enemy difference.
    void Initialize(Character* holder, engine::Object* handle);
    // Loads, fits and tints the part model of `itemId` ("MK_" + id for a menu model). Store ids are
    // resolved to catalogue parts first; a standard or slotless store part fits nothing.
    void AttachPart(const std::string& itemId, int color, bool isBlank);
    // Fits an instantiated part in its slot, destroying the part it replaces; a part without a slot is
    // destroyed unfitted.
    void AttachPart(GunAttachment* attachment, int color);
    void DetachPart(EquipmentType attachmentType);
    void SetColor(EquipmentType aType, int aColor);
    void EquipPresetLoadout(const Loadout& preset);
    EquipmentPiece* GetSpecificPiece(EquipmentType equipmentType);

    int32_t ModifiedAccuracy() const;
    float ModifiedNoiseUnmultiplied() const;
    // Loudness in cells for sound propagation: a whole number.
    float ModifiedNoise() const;
    float ModifiedPower() const;
    float ModifiedTimeBetweenShots() const;
    float ModifiedWeight() const;
    std::string GunSound() const;
    engine::Object* MuzzlePosition() const;
    engine::Object* LeftHandGrip() const;

    // The signed text and the bar fill of the five card statistics (accuracy, loudness, power, time between
    // shots, range); "" and 0 for any other index.
    std::string GetStatDesc(int aIndex) const;
    float GetStatValue(int aIndex) const;

    // The hit score of `holder` firing this gun at `target` (HitScore of what the grid and both
    // characters give).
    float chanceToHit(Character& holder, Character& target) const;
    // The same with the holder's AssistedAccuracy already found: weighing several targets in one look, the
    // holder's accuracy is the same for each.
    float chanceToHit(Character& holder, Character& target, int32_t assistedAccuracy) const;
    // What the hit score of a target needs from the holder, the target and the grid (see chanceToHit in
    // the .cpp for how each is found). `kill` and `miss` are the rule formulas' one-shot-kill and miss
    // chances at `distance` for the accuracy of ShotAccuracyForScore.
    struct HitScoreInput {
        float distance = 0.f;
        bool sees = false;
        bool cover = false;
        bool soldierSniper = false;
        bool holderMoving = false;
        bool weaponsSergeant25 = false;
        float kill = 0.f;
        float miss = 0.f;
    };
    // The score by which a holder ranks targets: 0..1 for most, above 1 for a soldier's sniper gun in the
    // clear at long range.
    static float HitScore(const HitScoreInput& in);
    // A soldier's sniper gun near its target or on the move (where cover and blindness count).
    static bool SniperIsNear(bool holderMoving, float distance) { return holderMoving || distance < 8.f; }
    // The accuracy behind the score: the holder's (after assisting fire), +10 for a weapons sergeant of
    // level 10 leaning or in half cover, + the back-shot bonus.
    static int32_t ShotAccuracyForScore(int32_t assistedAccuracy, bool sergeantBonus, bool backShot);
    // The accuracy of a normal shot: the holder's, +10 for a weapons sergeant of level 10 or more who leans
    // or has half cover from the target.
    static int32_t ShotAccuracy(int32_t holderAccuracy, bool sergeantBonus);

    // The firing gate and cooldowns around the shot rules: a shot may be fired only when ReadyToFire;
    // after a normal shot the cooldown is the modified time between shots, after a scripted one half of it.
    bool ReadyToFire() const { return timeToNextShot <= 0.f; }
    void StartCooldown() { timeToNextShot = ModifiedTimeBetweenShots(); }
    void StartScriptedCooldown() { timeToNextShot = 0.5f * ModifiedTimeBetweenShots(); }
    // Fires one resolved shot at `target` when the gun is ready (see the .cpp for the cells and the
    // accuracy), then starts the cooldown.
    void fireAtTarget(Character& target);
    // A scripted shot: the same gate and cells, `damage` applied without a roll, half the cooldown.
    void overrideFireAtTarget(Character& target, int32_t damage, bool isCrit);
    // Playback of a shown shot: shell ejection and muzzle flash (the tracer comes with the pooled tracers).
    void fakeMuzzleFlash();

    // The slot of a part type, or -1 when the type has none.
    static int SlotOf(EquipmentType type);

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        EquipmentPiece::VisitFields(s, visit);
        visit("eventToTriggerOnSoldierShoot", s.eventToTriggerOnSoldierShoot);
        visit("isNightvane", s.isNightvane);
        visit("myType", s.myType);
        visit("isSmg", s.isSmg);
        visit("myShotAnim", s.myShotAnim);
        visit("gunIndex", s.gunIndex);
        visit("positionOnWrist", s.positionOnWrist);
        visit("eulerAnglesOnWrist", s.eulerAnglesOnWrist);
        visit("scaleOnWrist", s.scaleOnWrist);
        visit("defaultColor", s.defaultColor);
        visit("defaultSwatchIcon", s.defaultSwatchIcon);
        visit("accuracy", s.accuracy);
        visit("noise", s.noise);
        visit("timeBetweenShots", s.timeBetweenShots);
        visit("power", s.power);
        visit("range", s.range);
        visit("soundName", s.soundName);
        visit("blankSights", s.blankSights);
        visit("blankMuzzle", s.blankMuzzle);
    }

protected:
    // On creation: seven empty slots, then the bare muzzle and sights.
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<GunAttachment>* NamedField(EquipmentType type);
    engine::Object* MountPoint(EquipmentType type);
};
