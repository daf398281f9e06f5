/*
 * Fills a mission panel from a catalogue mission: texts, flag, art, brief, launch target, lock and
 * difficulty cards. SetData does this in one pass, finding the children by name and skipping those
 * it doesn't find. It also links the panel to the "SelectedSquad" save record, a link that
 * OnDestroy removes. Update runs apart from that and keeps the UAV line in step with the
 * inventory.
 */
#include "menus/touch/missions/RurozMissionPanel.h"

#include <unordered_map>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataItem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/missions/MissionMapArt.h"
#include "menus/touch/missions/MissionMenuText.h"
#include "menus/touch/missions/RurozDifficultyCard.h"
#include "menus/touch/missions/RurozSceneEvent.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

using MissionMenuText::Localized;
using MissionMenuText::Upper;

namespace {

void SetText(engine::Object* root, const std::string& child, const std::string& text) {
    if (auto* label = RurozHelper::GetComponent<engine::Label>(root, child)) label->text = text;
}

// The search resumes after the inserted text, so a replacement that contains the searched text
// isn't replaced again. The searched text must not be empty, as an empty one matches at every
// position.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void RurozMissionPanel::Register() {
    engine::ComponentRegistry::Register<RurozMissionPanel>("RurozMissionPanel");
}

// Gives the text key of the place, which isn't always the flag's own word: the nightvane flag
// gives "drellmoor". An unknown flag gives an empty string, and SetData then leaves the header as
// it was.
std::string RurozMissionPanel::LocationOfFlag(const std::string& flagSpriteName) {
    static const std::unordered_map<std::string, std::string> locations = {
        {"QV_Sprites_flag_germany", "germany"},         {"QV_Sprites_flag_china", "china"},
        {"QV_Sprites_flag_afghanistan", "afghanistan"}, {"QV_Sprites_flag_turkey", "turkey"},
        {"QV_Sprites_flag_mexico", "mexico"},           {"QV_Sprites_flag_russia", "russia"},
        {"QV_Sprites_flag_columbia", "columbia"},       {"QV_Sprites_flag_nightvane", "drellmoor"},
        {"QV_Sprites_flag_safrica", "southafrica"}};
    auto found = locations.find(flagSpriteName);
    return found == locations.end() ? "" : found->second;
}

// "BLD_Harbor_mobile" loses "_mobile" and then its first four characters, giving
// "MapImages/ART_Harbor". An ID without "BLD" keeps its beginning.
std::string RurozMissionPanel::ArtResource(const std::string& levelID) {
    std::string name = levelID;
    ReplaceAll(name, "_mobile", "");
    if (levelID.find("BLD") != std::string::npos) name = name.size() > 4 ? name.substr(4) : "";
    return "MapImages/ART_" + name;
}

// An item that isn't a mission is rejected before anything is touched, so the panel keeps its
// earlier content.
void RurozMissionPanel::SetData(RurozListDataItem* aData) {
    auto* mission = dynamic_cast<RurozListDataMission*>(aData);
    if (!mission) {
        engine::Log::Warning("mission panel " + gameObject()->name() + ": the item is not a mission");
        return;
    }
    data = mission;
    engine::Object* root = gameObject();
    SetText(root, "OpTitle", Upper(Localized(mission->localizedLocationString)));
    SetText(root, "OpObjective", Upper(Localized(mission->localizedMissionString)));

    // These defaults apply when the mission type matches no case: the header then reads as a hunt,
    // the brief key ends in "t", and the MissionType label isn't changed.
    std::string modeWord = "TERRORIST HUNT", suffix = "t";
    const char* modeKey = nullptr;
    switch (mission->missionType) {
        case GameManager::GameMode::TerroristHunt:
            modeKey = "terroristHunt";
            suffix = "t";
            break;
        case GameManager::GameMode::Extraction:
            modeKey = "extraction";
            suffix = "e";
            break;
        case GameManager::GameMode::BombDefusal:
            modeKey = "bombDefusal";
            suffix = "b";
            break;
    }
    if (modeKey) {
        SetText(root, "MissionType", Localized(modeKey));
        modeWord = Upper(Localized(modeKey));
    }

    auto* launch = RurozHelper::GetComponent<RurozSceneEvent>(root, "Continue");
    if (launch) launch->sceneName = mission->levelID;
    if (auto* flag = RurozHelper::GetComponent<engine::Sprite>(root, "Flag"))
        flag->spriteName = mission->flagSpriteName;

    const std::string location = LocationOfFlag(mission->flagSpriteName);
    // For the China flag and bomb defusal this is the text of "china", a space and the text of
    // "bombDefusal", in capitals.
    if (missionHeader && !location.empty()) missionHeader->text = Upper(Localized(location)) + " " + modeWord;
    // The brief is keyed by the mission's text key and the mode's letter; a mission without a brief of
    // its own shows its objective.
    if (missionBrief) {
        // A mission key "opHarbor" with bomb defusal looks for "opHarborb" and falls back to
        // "opHarbor".
        const std::string briefKey = mission->localizedMissionString + suffix;
        missionBrief->text =
            Localized(LocStrings::strings.ContainsKey(briefKey) ? briefKey : mission->localizedMissionString);
    }
    ShowArt(mission->levelID);
    ObserveSelectedSquad();

    engine::Object* locked = RurozHelper::GetChild(root, "Locked");
    if (PlayerValues::totalStars < mission->starsRequired) {
        // All children go off before the overlay comes on, since the overlay is one of them.
        // Below, the cards switch only their own children, so they stay hidden on a locked panel.
        for (size_t i = 0; i < root->childCount(); ++i) root->GetChild(i)->SetActive(false);
        if (locked) {
            locked->SetActive(true);
            // Searched from the overlay, not from the panel, because each difficulty card has a
            // label of the same name.
            SetText(locked, "NumStarsText", std::to_string(mission->starsRequired));
        }
    } else if (locked) {
        locked->SetActive(false);
    }
    for (int i = 1; i <= 5; ++i)
        if (auto* card =
                RurozHelper::GetComponent<RurozDifficultyCard>(root, "Difficulty" + std::to_string(i)))
            card->SetData(mission);
    if (launch) launch->mission = mission;
}

void RurozMissionPanel::ShowArt(const std::string& levelID) {
    auto* art = RurozHelper::GetComponent<engine::UiTexture>(gameObject(), "Art");
    if (!art) return;
    std::shared_ptr<engine::Material> material = MissionMapArt::Load(ArtResource(levelID));
    // Without a material the texture is cleared, so art from an earlier mission doesn't stay on
    // the panel.
    art->SetTexture(material ? std::shared_ptr<const engine::Texture>(material->mainTexture()) : nullptr);
    art->uvRect = {0, 0, kArtWidth, kArtHeight};
}

void RurozMissionPanel::ObserveSelectedSquad() {
    // The old link goes before the new one is made, so a panel filled several times is linked
    // once. The record is given a pointer to this panel, which is why OnDestroy has to unlink as
    // well.
    if (observedRecord_ && observed_) observedRecord_->RemoveRefreshLink(this);
    observedRecord_ = RurozData::Instance()->GetSave("SelectedSquad");
    observed_ = observedRecord_;
    if (observedRecord_) observedRecord_->AddRefreshLink(this);
}

void RurozMissionPanel::OnDestroy() {
    if (observedRecord_ && observed_) observedRecord_->RemoveRefreshLink(this);
    observedRecord_ = nullptr;
}

void RurozMissionPanel::Update() {
    auto* line = RurozHelper::GetComponent<engine::Label>(gameObject(), "UseUAVText");
    if (!line) return;
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    // Read anew on each update, so a UAV bought or used shows without refilling the panel. Without
    // an inventory the count is 0.
    const int count = inventory ? inventory->HasItem("conUAV") : 0;
    if (count <= 0) {
        line->text = Localized("noUAVs");
        return;
    }
    std::string text = Localized("numUAVsAvailable");
    // With three UAVs the placeholder in the localized text becomes "3". The replacement works on
    // a copy, so the placeholder is there again next time.
    ReplaceAll(text, "{numUAVs}", std::to_string(count));
    line->text = text;
}
