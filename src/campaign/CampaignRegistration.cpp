/*
 * Ties the campaign to the lower layers at start-up. It fills the function links in RecordLinks,
 * through which combat code reaches saved soldiers, achievements and analytics, and it registers
 * the component types by name, some with a field reader. It also connects one engine message and
 * one button press to their handler methods.
 */
#include "campaign/CampaignRegistration.h"

#include "campaign/AARFunBar.h"
#include "campaign/AARStatsMinPlusButton.h"
#include "campaign/AchievementManager.h"
#include "campaign/AfterActionReport.h"
#include "campaign/PostActionPopup.h"
#include "campaign/PostActionReport.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataMissions.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/RecordLinks.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/ui/UiMessages.h"
#include "platform_sdk/Hublane.h"

using engine::ComponentRegistry;

// The links are plain assignments, so a repeated call replaces each one with the same behaviour
// instead of stacking handlers.
void RegisterCampaign() {
    // After the save sequence writes a battle soldier's record, the menus' copy of it reads it again.
    RecordLinks::soldierRecordSaved = [](int squadID, int soldierID) {
        // A squad and soldier number with no menu copy is passed over, as there is nothing to
        // bring up to date.
        if (RurozSaveDataSquaddie* soldier = RurozData::Instance()->GetSquaddie(squadID, soldierID))
            soldier->Load();
    };
    // The link lets combat code report a level-up without including the campaign's headers.
    RecordLinks::levelUp = [](const CharacterInfo& record) { AchievementManager::levelUp(record); };
    // The records' analytics tags (a soldier's earned experience) go out through the SDK with their number.
    RecordLinks::analyticsEvent = [](const std::string& tag, int number) {
        // The number is wrapped as the event's single argument, while the tag passes through
        // unchanged.
        Hublane::Event(tag, Hublane::Args{number});
    };
    // The text is the registered name and is separate from the C++ type, so renaming the class
    // alone does not change it.
    ComponentRegistry::Register<AfterActionReport>("AfterActionReport");
    ComponentRegistry::Register<AARFunBar>("AARFunBar");
    ComponentRegistry::Register<PostActionPopup>("PostActionPopup");
    ComponentRegistry::Register<PostActionReport>("PostActionReport");
    // The battle camera sends "Init" to the HUD's end-of-mission objects.
    engine::Messages::Register<PostActionReport>("Init", &PostActionReport::Init);
    ComponentRegistry::Register<AARStatsMinPlusButton>("AARStatsMinPlusButton");
    // Registering the type does not connect its press handler; this second call does that.
    engine::UiMessages::RegisterPress<AARStatsMinPlusButton>(&AARStatsMinPlusButton::OnPress);
    // The second argument is the function that takes the type's fields from a document. A new
    // catalogue type with fields to read needs one here as well.
    ComponentRegistry::Register<RurozListData>("RurozListData", &RurozListData::ReadFields);
    ComponentRegistry::Register<RurozListDataItem>("RurozListDataItem", &RurozListDataItem::ReadFields);
    ComponentRegistry::Register<RurozListDataWeapon>("RurozListDataWeapon", &RurozListDataWeapon::ReadFields);
    ComponentRegistry::Register<RurozListDataAttachment>("RurozListDataAttachment",
                                                         &RurozListDataAttachment::ReadFields);
    ComponentRegistry::Register<RurozListDataGear>("RurozListDataGear", &RurozListDataGear::ReadFields);
    ComponentRegistry::Register<RurozListDataMission>("RurozListDataMission",
                                                      &RurozListDataMission::ReadFields);
    ComponentRegistry::Register<RurozListDataSquad>("RurozListDataSquad", &RurozListDataSquad::ReadFields);
    // The types registered without a reader, such as this one, are known by name only and get no
    // field function from this call.
    ComponentRegistry::Register<RurozSaveDataGuns>("RurozSaveDataGuns");
    ComponentRegistry::Register<RurozSaveDataInventory>("RurozSaveDataInventory");
    ComponentRegistry::Register<RurozSaveDataMissions>("RurozSaveDataMissions");
    ComponentRegistry::Register<RurozSaveDataSquad>("RurozSaveDataSquad", &RurozSaveDataSquad::ReadFields);
    ComponentRegistry::Register<RurozSaveDataSquaddie>("RurozSaveDataSquaddie",
                                                       &RurozSaveDataSquaddie::ReadFields);
}
