#pragma once
#include <string>
#include <vector>

#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataWeapon.h"

// A gun part of the catalogue ("Attachments"): the changes it gives a gun, the slot it fits and the id
// under which custom guns record it. Its stat rows depend on the slot.
class RurozListDataAttachment : public RurozListDataItem {
public:
    enum AttachmentType {
        Grip = 0,
        Optic = 1,
        Suppressor = 2,
        IRDevice = 3,
        Trigger = 4,
        Light = 5,
        GasSystem = 6
    };

    int32_t accuracy = 0;
    float speedImpact = 0.f;
    float noise = 0.f;
    float damage = 0.f;
    float fireDelay = 0.f;
    AttachmentType attachmentType = Grip;
    std::string internalAttachmentId;
    std::vector<RurozListDataWeapon::EquipmentStatBonus> statBonuses;

    int GetStatCount() const override;
    std::string GetStatName(int aIndex) const override;
    std::string GetAttribute(int aIndex) const override;
    std::string GetStatDesc(int aIndex) const override;
    std::string GetStatDescPC(int aIndex) const override;
    float GetStatValue(int aIndex, bool rawValue) const override;

    static void ReadFields(RurozListDataAttachment& a, const engine::FieldReader& f);
};
