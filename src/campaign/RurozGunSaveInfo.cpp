/*
 * Reads a gun record field by field and turns its fitted part ids into a display text. The text is
 * made by looking up each id in the "Attachments" category of the shared RurozData instance, so it
 * can name only parts which that category has already collected.
 */
#include "campaign/RurozGunSaveInfo.h"

#include "campaign/EnumField.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "shell/LocStrings.h"

std::string RurozGunSaveInfo::attachmentsListed() const {
    std::string listed;
    RurozListData* parts = RurozData::Instance()->GetRurozListData("Attachments");
    // This order is the order of the names in the text, whatever the catalogue order is.
    for (const std::string* id : {&suppId, &triggerId, &gripId, &sightsId, &irId, &lightId, &gasId}) {
        if (id->empty()) continue;
        // A missing category or an unknown id drops the part silently. The separator is added only
        // in front of a later name, so a skipped part leaves no stray comma.
        RurozListDataAttachment* part = parts ? parts->GetAttachmentByInternalId(*id) : nullptr;
        if (!part) continue;
        if (!listed.empty()) listed += ", ";
        listed += LocStrings::strings[part->name];
    }
    return listed;
}

void RurozGunSaveInfo::ReadFields(RurozGunSaveInfo& g, const engine::FieldReader& f) {
    f.Read("gunIndex", g.gunIndex);
    f.Read("customName", g.customName);
    f.Read("accuracy", g.accuracy);
    f.Read("weight", g.weight);
    f.Read("range", g.range);
    f.Read("noise", g.noise);
    f.Read("damage", g.damage);
    f.Read("fireDelay", g.fireDelay);
    f.Read("baseGunId", g.baseGunId);
    f.Read("originalGunId", g.originalGunId);
    f.Read("baseGunColor", g.baseGunColor);
    f.Read("suppId", g.suppId);
    f.Read("suppColor", g.suppColor);
    f.Read("triggerId", g.triggerId);
    f.Read("triggerColor", g.triggerColor);
    f.Read("gripId", g.gripId);
    f.Read("gripColor", g.gripColor);
    f.Read("sightsId", g.sightsId);
    f.Read("sightsColor", g.sightsColor);
    f.Read("irId", g.irId);
    f.Read("irColor", g.irColor);
    f.Read("lightId", g.lightId);
    f.Read("lightColor", g.lightColor);
    f.Read("gasId", g.gasId);
    f.Read("gasColor", g.gasColor);
    EnumField::Read(f, "myType", g.myType, {"assault", "shotgun", "pistol", "sniper"});
}
