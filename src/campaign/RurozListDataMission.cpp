/*
 * Reads a mission entry from authored data, links it to the mission that follows it and starts its
 * level. The follow-up arrives in ReadFields as a plain name and becomes a reference in Awake, so
 * nextMission is not usable between the two. Equipping a mission launches it: mode and level go
 * into statics, then the loading scene is requested.
 */
#include "campaign/RurozListDataMission.h"

#include <vector>

#include "campaign/EnumField.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "shell/LoadScreen.h"

void RurozListDataMission::Awake() {
    if (nextMissionName_.empty()) return;
    engine::Object* group = gameObject()->parent();
    engine::Object* next = group ? group->FindChild(nextMissionName_) : nullptr;
    nextMission = next ? next->GetComponent<RurozListDataMission>() : nullptr;
    // Reached in three cases: no parent group, no child of that name, or a child without a mission
    // component.
    if (!nextMission)
        engine::Log::Warning("mission " + gameObject()->name() + ": next mission " + nextMissionName_ +
                             " is not a mission of its group");
}

void RurozListDataMission::OnEquip(int, int, bool, const std::optional<std::string>&) {
    GameManager::currGameMode = int(missionType);
    LoadScreen::levelToLoad = levelID;
    engine::SceneManager::LoadScene("LoadingLand");
}

void RurozListDataMission::ReadFields(RurozListDataMission& m, const engine::FieldReader& f) {
    RurozListDataItem::ReadFields(m, f);
    EnumField::Read(f, "missionType", m.missionType, {"TerroristHunt", "BombDefusal", "Extraction"});
    f.Read("stupidOrangeCrap", m.stupidOrangeCrap);
    f.Read("flagSpriteName", m.flagSpriteName);
    f.Read("levelID", m.levelID);
    f.Read("allowsUAV", m.allowsUAV);
    f.Read("localizedLocationString", m.localizedLocationString);
    f.Read("localizedMissionString", m.localizedMissionString);
    std::vector<int32_t> unlocks;
    f.Read("difficultyUnlocks", unlocks);
    if (!unlocks.empty() && unlocks.size() != 5)
        engine::Log::Warning("mission " + m.name + ": difficultyUnlocks needs five values");
    // A short list fills the front and a long one is cut: 0, 3, 6 read into a new entry gives 0,
    // 3, 6, 0, 0.
    for (size_t i = 0; i < unlocks.size() && i < 5; ++i) m.difficultyUnlocks[i] = unlocks[i];
    f.Read("nextMission", m.nextMissionName_);
}
