/*
 * Presents a gun part's stats as rows whose number and meaning depend on its slot. GetAttribute
 * turns a row index into a key through Rows, and the name, text and value methods branch on that
 * key, so a change to a slot's rows reaches them all. An index outside the rows gives the key
 * "Error", which ends as an empty text or a value of 0.
 */
#include "campaign/RurozListDataAttachment.h"

#include <cmath>
#include <vector>

#include "campaign/EnumField.h"
#include "campaign/StatText.h"
#include "engine/math/Mathf.h"
#include "shell/LocStrings.h"

using engine::Mathf;

namespace {

// The rows a part shows, by slot.
const std::vector<std::string>& Rows(RurozListDataAttachment::AttachmentType type) {
    // The lists are static, so the returned reference stays valid after the call.
    static const std::vector<std::string> accuracyOnly = {"accuracy"};
    static const std::vector<std::string> suppressor = {"accuracy", "noise", "damage"};
    static const std::vector<std::string> trigger = {"accuracy", "noise", "rateOfFire"};
    static const std::vector<std::string> gasSystem = {"accuracy", "noise", "damage", "rateOfFire"};
    switch (type) {
        case RurozListDataAttachment::Suppressor:
            return suppressor;
        case RurozListDataAttachment::Trigger:
            return trigger;
        case RurozListDataAttachment::GasSystem:
            return gasSystem;
        default:
            return accuracyOnly;
    }
}

}  // namespace

int RurozListDataAttachment::GetStatCount() const {
    return int(Rows(attachmentType).size());
}

std::string RurozListDataAttachment::GetAttribute(int aIndex) const {
    const auto& rows = Rows(attachmentType);
    return aIndex >= 0 && size_t(aIndex) < rows.size() ? rows[size_t(aIndex)] : "Error";
}

std::string RurozListDataAttachment::GetStatName(int aIndex) const {
    std::string attribute = GetAttribute(aIndex);
    // "Error" is handed back as it is, not looked up as a localisation key.
    return attribute == "Error" ? attribute : LocStrings::strings[attribute];
}

std::string RurozListDataAttachment::GetStatDesc(int aIndex) const {
    std::string attribute = GetAttribute(aIndex);
    if (attribute == "accuracy") return StatText::Signed(float(accuracy));
    // Noise is scaled for display only: a stored 0.5 is shown as 6, while the raw value stays 0.5.
    if (attribute == "noise") return StatText::Signed(noise * 12.f);
    if (attribute == "damage") return StatText::Signed(damage);
    if (attribute == "rateOfFire")
        return StatText::Signed(fireDelay) + " " + LocStrings::strings["rateOfFireUnits"];
    return "";
}

std::string RurozListDataAttachment::GetStatDescPC(int aIndex) const {
    // Differs from GetStatDesc only in leaving out the fire rate's unit.
    if (GetAttribute(aIndex) == "rateOfFire") return StatText::Signed(fireDelay);
    return GetStatDesc(aIndex);
}

float RurozListDataAttachment::GetStatValue(int aIndex, bool rawValue) const {
    std::string attribute = GetAttribute(aIndex);
    // Unless the raw value is asked for, each stat is mapped to 0..1 and clamped. Accuracy runs
    // from -13 to 10, so 0 gives 13/23, about 0.57; noise runs from -0.8 to 0.8; damage runs from
    // -10 to 15, so 0 gives 0.4.
    if (attribute == "accuracy")
        return rawValue ? float(accuracy) : Mathf::Clamp01(float(accuracy + 13) / 23.f);
    if (attribute == "noise") return rawValue ? noise : Mathf::Clamp01((noise + 0.8f) / 1.6f);
    if (attribute == "damage") return rawValue ? damage : Mathf::Clamp01((damage + 10.f) / 25.f);
    // Inverted, because a shorter delay means faster fire: -0.15 gives 1, 0 gives 0.5 and 0.15
    // gives 0.
    if (attribute == "rateOfFire")
        return rawValue ? fireDelay : 1.f - Mathf::Clamp01((fireDelay + 0.15f) / 0.3f);
    return 0.f;
}

void RurozListDataAttachment::ReadFields(RurozListDataAttachment& a, const engine::FieldReader& f) {
    RurozListDataItem::ReadFields(a, f);
    f.Read("accuracy", a.accuracy);
    f.Read("speedImpact", a.speedImpact);
    f.Read("noise", a.noise);
    f.Read("damage", a.damage);
    f.Read("fireDelay", a.fireDelay);
    // The names stand in the order of the enum's values, 0 to 6.
    EnumField::Read(f, "attachmentType", a.attachmentType,
                    {"Grip", "Optic", "Suppressor", "IRDevice", "Trigger", "Light", "GasSystem"});
    f.Read("internalAttachmentId", a.internalAttachmentId);
    RurozListDataWeapon::EquipmentStatBonus::ReadList(f, "statBonuses", a.statBonuses);
}
