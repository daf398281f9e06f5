// The stat block of the detail panel: the stat lines (plain, or against what a soldier has now), the
// soldier summary row, the part-slot row and damage label of guns, and the bonus block.
#include <algorithm>
#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozStatComparison.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

using engine::Object;
using Cmp = RurozStatComparison;

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Gives the known keys a fixed place in the grid whatever their order in the entry, so "noise" at
// index 3 still goes to slot 1. Other keys, such as "speed", keep their index. Damage of a gas
// part uses slot 4, the same as range.
int SlotOf(const std::string& key, bool isGas, int index) {
    if (key == "accuracy") return 0;
    if (key == "noise") return 1;
    if (key == "rateOfFire") return 3;
    if (key == "range") return 4;
    if (key == "damage" && isGas) return 4;
    return index;
}

// The saved record of soldier n, counted from 1, in the selected squad.
RurozSaveDataSquaddie* SelectedSoldier(int n) {
    return RurozData::Instance()->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), n);
}

// The soldier's model, or null while there is no RurozSoldierMeshes; callers must cope with null.
PlayerCharacter* Model(int n) {
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    return meshes ? meshes->GetSoldier(n) : nullptr;
}

// The part a gun carries in the place that this type would take. Null means no gun or an empty
// slot, and callers then choose their own value to compare with.
GunAttachment* PartInSlot(Gun* gun, RurozListDataAttachment::AttachmentType type) {
    if (!gun) return nullptr;
    switch (type) {
        case RurozListDataAttachment::Grip:
            return gun->gripAttachment.get();
        case RurozListDataAttachment::Optic:
            return gun->sightsAttachment.get();
        case RurozListDataAttachment::Suppressor:
            return gun->muzzleAttachment.get();
        case RurozListDataAttachment::IRDevice:
            return gun->upperRailAttachment.get();
        case RurozListDataAttachment::Trigger:
            return gun->triggerAttachment.get();
        case RurozListDataAttachment::Light:
            return gun->sideRailAttachment.get();
        case RurozListDataAttachment::GasSystem:
            return gun->gasSystemAttachment.get();
    }
    return nullptr;
}

// What the soldier wears in the place of this category. Null, for an empty place or a category not
// listed here, is counted as zero by OtherStats.
Gear* ReferenceGear(PlayerCharacter* model, const std::string& category) {
    if (!model) return nullptr;
    if (category == "GearFacegear") return model->gear.myFacegear.get();
    if (category == "GearHelmets") return model->gear.myHelmet.get();
    if (category == "GearUniforms") return model->gear.myUniform.get();
    if (category == "GearVests") return model->gear.myVest.get();
    return nullptr;
}

// The gun's value for a stat key, as the comparison reads it.
float GunValue(const Gun& g, const std::string& key) {
    if (key == "accuracy") return float(g.ModifiedAccuracy());
    if (key == "power" || key == "damage") return g.ModifiedPower();
    if (key == "noise") return g.ModifiedNoiseUnmultiplied();
    // This is a time, so a smaller value means a faster gun, unlike accuracy or power.
    if (key == "rateOfFire") return g.ModifiedTimeBetweenShots();
    if (key == "range") return g.range;
    // An unknown key gives 0 for both guns and so no difference.
    return 0.f;
}

// Whether the gun model has a mount for part-slot k of the row (5 and 6 are always there).
bool HasModSlot(const Gun* g, int k) {
    // Tested before the null check, so even a soldier without a gun counts as having slots 5 and
    // 6.
    if (k >= 5) return true;
    if (!g) return false;
    switch (k) {
        case 0:
            return bool(g->sideRailParent);
        case 1:
            return bool(g->sightsParent);
        case 2:
            return bool(g->muzzleParent);
        case 3:
            return bool(g->gripParent);
        default:
            // Only 4 can arrive here, as 5 and 6 have returned above.
            return bool(g->upperRailParent);
    }
}

// The order must follow the values of bonusForGunType, which BonusBlock uses as the index; the
// name becomes the first half of a text key, such as "shotgunDamage" for 1.
const char* const kGunTypeNames[] = {"assault", "shotgun", "pistol", "sniper"};
// Indexed by bonusForSpec in the same way: 3 gives "MedicBoost".
const char* const kSpecNames[] = {"FireteamLeader", "WeaponsSergeant", "Zedezuer",
                                  "Medic",          "DirectAction",    "Intelligence"};

}  // namespace

// Redraws the whole stat block for the current entry. Lines are hidden first and then switched on
// again one by one by AddStat, so a stat the new entry lacks leaves no old line behind.
void RurozDetailPanel::RecalcStats() {
    RurozListDataItem* entry = data.get();
    if (!entry) return;
    if (cosmeticText) {
        bool hasStats = entry->GetStatCount() > 0;
        cosmeticText->text = hasStats                  ? ""
                             : entry->globalConsumable ? "CONSUMABLES DO NOT HAVE STATS"
                                                       : "THIS GEAR IS PURELY COSMETIC";
        if (!hasStats)
            if (Object* zone = specialZone.get()) zone->SetActive(false);
    }
    // RefreshPurchaseData returns before the price block for such a panel, so its price widgets
    // are hidden here.
    if (isAarPanel)
        for (const char* name : {"StarText", "StarIcon", "SilverIcon", "Cost"}) Show(name, false);
    if (Object* box = statBox.get())
        for (size_t i = 0; i < box->childCount(); ++i) box->GetChild(i)->SetActive(false);
    // Must come before the stats, which read the guns and gear of the soldier models of the
    // selected squad.
    if (RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance())
        meshes->ChangeSquad(PlayerValues::CurrentlySelectedSquadIndex(), false, firstTimeAfterCreation());
    // Cleared even when there were no meshes to pass it to.
    firstTimeAfterCreation() = false;
    if (Gun* gun = PreviewGun())
        GunStats(*gun);
    else
        OtherStats();
    // Comes last because it may show the bonus zone that was hidden above: an entry without stats
    // but with bonuses still displays them.
    BonusBlock();
}

void RurozDetailPanel::GunStats(Gun& g) {
    // A list weapon writes its values into the preview gun, so the Modified getters work from the
    // entry's numbers. A custom gun fails the cast and keeps its own.
    if (auto* w = dynamic_cast<RurozListDataWeapon*>(data.get())) {
        g.accuracy = w->accuracy;
        g.range = w->range;
        g.power = w->damage;
        g.noise = w->noise;
        g.timeBetweenShots = w->fireDelay;
        g.speedImpact = w->baseWeight;
    }
    // Taken after the values above are written; it supplies the stat names, keys and texts for the
    // rest of the method.
    const RurozListDataWeapon t = RurozListDataWeapon::ValuesOf(g);

    bool catalogue = !equipTab;
    if (catalogue) {
        for (int n = 1; n <= 4; ++n) {
            PlayerCharacter* model = Model(n);
            Gun* theirs = model ? model->gear.myGun.get() : nullptr;
            // A soldier without a model or gun is skipped, and the card keeps the text it had.
            if (!theirs) continue;
            // The marks are collected by key and joined afterwards, so the card's layout does not
            // depend on the order of the stats.
            std::string acc, dmg, noi, rof, rng;
            for (int i = 0; i < t.GetStatCount(); ++i) {
                std::string key = t.GetAttribute(i);
                std::string mark = Cmp::GunMark(key, GunValue(g, key) - GunValue(*theirs, key));
                if (key == "accuracy") acc = mark;
                if (key == "power" || key == "damage") dmg = mark;
                if (key == "noise") noi = mark;
                if (key == "rateOfFire") rof = mark;
                if (key == "range") rng = mark;
            }
            // Damage and accuracy on the first line, then rate of fire, range and noise.
            if (engine::Label* summary = squadFunStatComparisons[n - 1].get())
                summary->text = dmg + " " + acc + "\n" + rof + " " + rng + " " + noi;
            if (RurozSaveDataSquaddie* s = SelectedSoldier(n)) {
                if (engine::Label* last = squadLastNames[n - 1].get()) last->text = Upper(s->lastName);
                if (engine::Sprite* mug = squadPortraits[n - 1].get())
                    mug->spriteName = "MugShot_" + std::to_string(s->portrait);
            }
        }
        // A compareGuy of -1 means that no soldier has been tapped for comparison.
        PlayerCharacter* compared = compareGuy != -1 ? Model(compareGuy) : nullptr;
        Gun* theirs = compared ? compared->gear.myGun.get() : nullptr;
        for (int k = 0; k < 7; ++k) {
            bool mine = HasModSlot(&g, k);
            bool other = compareGuy != -1 && HasModSlot(theirs, k);
            // If the shown gun has a muzzle mount and the other gun has none, slot 2 gets a green
            // (+), the other way round a red (-). Equal guns, or no comparison, leave it empty.
            if (engine::Label* diff = modSlotDiffs[k].get())
                diff->text = compareGuy == -1 || mine == other ? ""
                             : mine                            ? "<color=green>(+)</color>"
                                                               : "<color=red>(-)</color>";
            // A missing mount turns the icon black instead of hiding it, so the row keeps its
            // shape.
            if (engine::Sprite* icon = modSlotIcons[k].get())
                icon->color = mine ? engine::Color::white() : engine::Color(0, 0, 0, 1);
        }
    }

    bool comparing = equipTab || compareGuy != -1;
    // A tapped soldier goes before the one being equipped.
    int reference = compareGuy != -1 ? compareGuy : equipToID;
    PlayerCharacter* refModel = comparing ? Model(reference) : nullptr;
    Gun* theirs = refModel ? refModel->gear.myGun.get() : nullptr;
    // Steps together with i, past damage too, so a stat without a fixed slot keeps its position in
    // the list.
    int p = 0;
    for (int i = 0; i < t.GetStatCount(); ++i, ++p) {
        std::string key = t.GetAttribute(i);
        std::string name = Upper(t.GetStatName(i));
        if (comparing) {
            if (RurozSaveDataSquaddie* s = SelectedSoldier(equipTab ? equipToID : compareGuy))
                s->RefreshLinks();
            float n = GunValue(g, key);
            // With no gun to compare with, the old value equals the new one and the bar shows no
            // change.
            float o = theirs ? GunValue(*theirs, key) : n;
            if (key == "power" || key == "damage") {
                if (engine::Label* label = gunDamageLabel.get()) label->text = Cmp::DamageLabel(n, o, true);
                // Damage goes to its own label, so it gets no line.
                continue;
            }
            Cmp::Line line = Cmp::GunLine(key, n, o);
            // A negative slot means that this stat has no line in the comparison.
            if (line.slot < 0) continue;
            // AddStat passes the slot through SlotOf, so for accuracy, noise, rate of fire and
            // range the key decides the place.
            AddStat(line.slot, name, line.newBar, line.text, key, line.oldBar, false);
        } else if (name == "DAMAGE") {
            if (engine::Label* label = gunDamageLabel.get())
                label->text = Cmp::DamageLabel(g.ModifiedPower(), 0.f, false);
        } else {
            AddStat(p, name, t.GetStatValue(i, false), t.GetStatDesc(i), key, false);
        }
    }
}

void RurozDetailPanel::OtherStats() {
    RurozListDataItem* entry = data.get();
    Object* modRow = modSlotsStuff.get();
    // Without the row or the first soldier's model nothing is drawn, and the lines stay hidden as
    // RecalcStats left them. An isAarPanel panel does not need the models.
    if (!modRow || (!Model(1) && !isAarPanel)) return;
    // The part slots describe a gun, and this entry is not one.
    modRow->SetActive(false);
    std::string c = entry->GetCategory();
    auto* gear = dynamic_cast<RurozListDataGear*>(entry);
    auto* part = dynamic_cast<RurozListDataAttachment*>(entry);
    bool catalogue = !equipTab;

    // The soldier cards are filled only outside the equip screens, and only for gear and gun
    // parts; other entries leave them alone.
    for (int n = 1; catalogue && n <= 4 && (gear || part); ++n) {
        PlayerCharacter* model = Model(n);
        Gun* gun = model ? model->gear.myGun.get() : nullptr;
        std::string text;
        if (gear) {
            Gear* r = ReferenceGear(model, c);
            // An empty place counts as 0, so the whole value of the new piece becomes the
            // difference: health 40 gives 40 against nothing and 15 against a worn 25.
            std::string speed = Cmp::GearMark("speed", gear->speedImpact - (r ? r->speedImpact : 0.f));
            std::string health = Cmp::GearMark("health", gear->health - (r ? float(r->health) : 0.f));
            text = health + " " + speed;
        } else {
            GunAttachment* q = PartInSlot(gun, part->attachmentType);
            // A temporary entry with only the compared values and the type, used to list the stat
            // keys to go through.
            RurozListDataAttachment temp;
            temp.accuracy = part->accuracy;
            temp.damage = part->damage;
            temp.fireDelay = part->fireDelay;
            temp.noise = part->noise;
            temp.speedImpact = part->speedImpact;
            temp.attachmentType = part->attachmentType;
            std::string acc, dmg, noi, rof;
            for (int i = 0; i < temp.GetStatCount(); ++i) {
                std::string key = temp.GetAttribute(i);
                // The differences are new minus fitted, with an empty slot as 0; a key not named
                // below stays at 0.
                float d = 0.f;
                if (key == "accuracy") d = float(part->accuracy - (q ? q->accuracyModifier : 0));
                if (key == "power" || key == "damage") d = part->damage - (q ? q->powerModifier : 0.f);
                if (key == "noise") d = part->noise - (q ? q->noiseModifier : 0.f);
                if (key == "rateOfFire") d = part->fireDelay - (q ? q->timeBetweenShotsModifier : 0.f);
                std::string mark = Cmp::PartMark(key, d);
                if (key == "accuracy") acc = mark;
                if (key == "power" || key == "damage") dmg = mark;
                if (key == "noise") noi = mark;
                if (key == "rateOfFire") rof = mark;
            }
            // Accuracy and damage on the first line, rate of fire and noise on the second.
            text = acc + " " + dmg + "\n" + rof + " " + noi;
        }
        if (engine::Label* summary = squadFunStatComparisons[n - 1].get()) summary->text = text;
        if (RurozSaveDataSquaddie* s = SelectedSoldier(n)) {
            if (engine::Label* last = squadLastNames[n - 1].get()) last->text = Upper(s->lastName);
            if (engine::Sprite* mug = squadPortraits[n - 1].get())
                mug->spriteName = "MugShot_" + std::to_string(s->portrait);
        }
    }

    bool comparing = equipTab || compareGuy != -1;
    bool squad = dynamic_cast<RurozListDataSquad*>(entry) != nullptr;
    // Gas systems and suppressors show their damage in slot 4.
    bool isGas = part && (part->attachmentType == RurozListDataAttachment::GasSystem ||
                          part->attachmentType == RurozListDataAttachment::Suppressor);
    // The record gives the soldier's own ratings, and the model below gives the vest and helmet
    // worn.
    RurozSaveDataSquaddie* s = SelectedSoldier(equipTab ? equipToID : compareGuy);
    PlayerCharacter* m = Model(compareGuy != -1 ? compareGuy : equipToID);
    for (int i = 0; i < entry->GetStatCount(); ++i) {
        std::string key = entry->GetAttribute(i);
        std::string desc = entry->GetStatDesc(i);
        // This value fills a bar as it stands, while the one below is on the stat's own scale and
        // is divided down before it is drawn.
        float v = entry->GetStatValue(i, false);
        float r = entry->GetStatValue(i, true);
        std::string name = Upper(entry->GetStatName(i));
        if (comparing) {
            // Gear is compared by health and speed only; its other stats get no line here.
            if (gear && s) {
                auto* vest = m ? m->gear.myVest.get() : nullptr;
                auto* helmet = m ? m->gear.myHelmet.get() : nullptr;
                if (key == "health") {
                    // The totals cover the soldier's rating, the vest and the helmet; the two
                    // category flags tell which of the pieces the new one replaces.
                    Cmp::Pair h =
                        Cmp::GearHealth(Statistics::HealthByRating(s->health), vest, vest ? vest->health : 0,
                                        helmet, helmet ? helmet->health : 0, c == "GearVests",
                                        c == "GearHelmets", int(gear->health), s->hasPatch(2));
                    // Health from 50 to 600 fills the bar from 0 to 1: a total of 325 gives 275 /
                    // 550 = 0.5.
                    AddStat(i, name, (h.newValue - 50.f) / 550.f, desc, key, (h.oldValue - 50.f) / 550.f,
                            false);
                } else if (key == "speed") {
                    Cmp::Pair sp = Cmp::GearSpeed(Statistics::validMovementDistance(float(s->speed)), vest,
                                                  vest ? vest->speedImpact : 0.f, helmet,
                                                  helmet ? helmet->speedImpact : 0.f, c == "GearVests",
                                                  c == "GearHelmets", gear->speedImpact);
                    // Speed from 6 to 21 fills the bar from 0 to 1, so 13.5 gives 7.5 / 15 = 0.5.
                    AddStat(i, name, (sp.newValue - 6.f) / 15.f, desc, key, (sp.oldValue - 6.f) / 15.f,
                            false);
                }
            } else if (part) {
                GunAttachment* q = nullptr;
                // A tapped soldier's gun is the reference; otherwise it is the gun on the
                // workbench, and with no gun there the part gets no lines.
                if (compareGuy != -1) {
                    q = PartInSlot(m ? m->gear.myGun.get() : nullptr, part->attachmentType);
                } else {
                    RurozWorkbenchDetailsPanel* bench = equipTab ? equipTab->workbench.get() : nullptr;
                    Gun* benchGun = bench ? bench->previewGun() : nullptr;
                    if (!benchGun) continue;
                    q = PartInSlot(benchGun, part->attachmentType);
                }
                // Accuracy from -30 to 90 fills the bar, so 30 gives 60 / 120 = 0.5. With an empty
                // slot the part's own value stands in as the old one, and the bar shows no change.
                if (key == "accuracy")
                    AddStat(0, name, Cmp::Clamp01(float(part->accuracy + 30) / 120.f), desc, key,
                            Cmp::Clamp01(float((q ? q->accuracyModifier : part->accuracy) + 30) / 120.f),
                            false);
                // Damage from 25 to 165 fills the bar, so 95 gives 70 / 140 = 0.5. Here an empty
                // slot counts as 0, which the clamp turns into an empty old bar.
                if (key == "power" || key == "damage")
                    AddStat(4, name, Cmp::Clamp01((part->damage - 25.f) / 140.f), desc, key,
                            Cmp::Clamp01(((q ? q->powerModifier : 0.f) - 25.f) / 140.f), true);
                // Noise fills the bar at 3, so 1.5 is half; an empty slot again shows no change.
                if (key == "noise")
                    AddStat(1, name, Cmp::Clamp01(part->noise / 3.f), desc, key,
                            Cmp::Clamp01((q ? q->noiseModifier : part->noise) / 3.f), false);
                // Turned round because a shorter delay is faster: 0.38 gives 1 - 0.2 = 0.8, and a
                // delay of 1.9 or more gives 0.
                if (key == "rateOfFire")
                    AddStat(3, name, 1.f - Cmp::Clamp01(part->fireDelay / 1.9f), desc, key,
                            1.f - Cmp::Clamp01((q ? q->timeBetweenShotsModifier : part->fireDelay) / 1.9f),
                            false);
            }
            // While comparing, an entry that is neither a part nor gear with a saved soldier ends
            // up with no lines.
            continue;
        }
        if (squad) {
            // The empty key makes SlotOf keep the index, so squad stats stand in list order.
            AddStat(i, name, v, desc, "", false);
            continue;
        }
        // Only parts show damage as a line here.
        if (name == "DAMAGE" && !part) continue;
        float bar = v;
        // The scales match those of the comparison: accuracy 30 gives 0.5 and damage 95 gives 0.5.
        // A stat with another name keeps its own value.
        if (part || gear) {
            bar = name == "ACCURACY" ? (r + 30.f) / 120.f
                  : name == "DAMAGE" ? (r - 25.f) / 140.f
                  : name == "ROF"    ? r / 1.9f
                  : name == "NOISE"  ? r / 3.f
                                     : r;
        }
        // The gas flag matters only to a damage stat, which it sends to slot 4.
        AddStat(i, name, bar, desc, key, isGas);
    }
}

void RurozDetailPanel::BonusBlock() {
    // Without a preview object the block keeps its previous text and visibility.
    if (!previewObj) return;
    RurozListDataItem* entry = data.get();
    const std::vector<EquipmentStatBonus>* bonuses = nullptr;
    if (auto* w = dynamic_cast<RurozListDataWeapon*>(entry)) bonuses = &w->statBonuses;
    if (auto* g = dynamic_cast<RurozListDataGear*>(entry)) bonuses = &g->statBonuses;
    if (auto* a = dynamic_cast<RurozListDataAttachment*>(entry)) bonuses = &a->statBonuses;
    // Covers both a kind of entry that has no bonus list and an empty list.
    if (!bonuses || bonuses->empty()) {
        if (engine::Label* label = specialsLabel.get()) label->text = "NONE";
        return;
    }
    if (Object* zone = specialZone.get()) zone->SetActive(true);
    std::string t;
    for (size_t k = 0; k < bonuses->size(); ++k) {
        const EquipmentStatBonus& b = (*bonuses)[k];
        std::string key = b.bonusType;
        // The mask keeps the index within the four names: type 1 gives "shotgunDamage", and so
        // would 5.
        if (key == "GunTypeDamage") key = std::string(kGunTypeNames[int(b.bonusForGunType) & 3]) + "Damage";
        if (key == "GunTypeAccuracy")
            key = std::string(kGunTypeNames[int(b.bonusForGunType) & 3]) + "Accuracy";
        // The clamp sends a value outside the six names to the nearest end, so 9 would give
        // "IntelligenceBoost".
        if (key == "SkillBoost")
            key = std::string(kSpecNames[std::clamp(int(b.bonusForSpec), 0, 5)]) + "Boost";
        // The plus sign is written here and a minus comes with the number: 0.25 gives a green
        // (+25%), -0.5 a red (-50%). Zero falls on the red side.
        t += LocStrings::strings[key] + " " + (b.bonusPercentage > 0.f ? "<color=green>(+" : "<color=red>(") +
             Cmp::Shortest(b.bonusPercentage * 100.f) + "%)</color>\n";
        // All bonuses share one disclaimer label, so the last one that has a text decides both
        // wording and place.
        std::string disclaimer = b.Disclaimer();
        if (!disclaimer.empty())
            if (engine::Label* label = specialsDisclaimer.get()) {
                label->text = disclaimer;
                engine::Vector3 at = label->gameObject()->transform().localPosition();
                // Each bonus takes one text line, so the label moves with its index: k = 0 gives y
                // -75 and k = 2 gives y -125.
                label->gameObject()->transform().setLocalPosition({at.x, -75.f - 25.f * float(k), at.z});
            }
    }
    while (!t.empty() && t.back() == '\n') t.pop_back();
    if (engine::Label* label = specialsLabel.get()) label->text = t;
}

// Finds the line of a slot or makes it, then puts it in place and writes its texts. Returns null
// without a stat box, or when no line can be made.
Object* RurozDetailPanel::StatLine(int slot, const std::string&, bool, const std::string& aName,
                                   const std::string& desc) {
    Object* box = statBox.get();
    if (!box) return nullptr;
    std::string lineName = "Stat" + std::to_string(slot);
    Object* line = box->FindChild(lineName);
    if (!line && statTemplate) {
        line = statTemplate();
        if (line) line->SetParent(box, false);
    }
    if (!line) return nullptr;
    // A new line is called just "Stat"; the slot's name is what lets the next call find it instead
    // of making another.
    line->setName(lineName);
    // Three columns 185 apart and rows 70 apart: slot 4 is column 1 of row 1, at x 205 and y -130.
    line->transform().setLocalPosition({float(slot % 3) * 185.f + 20.f, -float(slot / 3) * 70.f - 60.f, 0.f});
    line->transform().setLocalScale({1, 1, 1});
    if (auto* name = RurozHelper::GetComponent<engine::Label>(line, "Name")) name->text = aName;
    if (auto* d = RurozHelper::GetComponent<engine::Label>(line, "Description")) d->text = desc;
    return line;
}

// The form for comparisons, told apart from the plain one by the extra oldValue argument before
// isGas.
void RurozDetailPanel::AddStat(int aIndex, const std::string& aName, float aValue, const std::string& desc,
                               const std::string& attribute, float oldValue, bool isGas) {
    Object* line = StatLine(SlotOf(attribute, isGas, aIndex), attribute, isGas, aName, desc);
    if (!line) return;
    if (auto* bar = RurozHelper::GetComponent<RurozStatBlocks>(line, "StatBlocks")) {
        // The old value goes first here, the reverse of this method's own parameter order.
        bar->setModifiedPercent(oldValue, aValue);
        bar->setSpriteIcon(attribute);
    }
    // RecalcStats has hidden every line, so a reused one has to be switched on again.
    line->SetActive(true);
}

// The plain form with a single value. The key is lower-cased only for the damage test; slot and
// icon use it as given.
void RurozDetailPanel::AddStat(int aIndex, const std::string& aName, float aValue, const std::string& desc,
                               const std::string& attribute, bool isGas) {
    std::string lower = attribute;
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    bool gasDamage = isGas && lower == "damage";
    Object* line = StatLine(SlotOf(attribute, gasDamage, aIndex), attribute, isGas, aName, desc);
    if (!line) return;
    if (auto* bar = RurozHelper::GetComponent<RurozStatBlocks>(line, "StatBlocks")) {
        // The bar shows the size of the value without its sign, so -0.2 and 0.2 look alike.
        bar->setPercent(std::fabs(aValue));
        // The line may have served a comparison before, which drew two values on the same bar.
        bar->hideBackBlocks();
        bar->setSpriteIcon(attribute);
    }
    line->SetActive(true);
}
