#pragma once
#include <array>
#include <string>

#include "campaign/RurozListDataItem.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "mission/GameManager.h"

// A mission of the catalogue (groups "ZMissions" + location [+ "Bomb" | "Extraction"]): its mode, the
// level it plays in, the stars each difficulty needs and the mission offered after it.
class RurozListDataMission : public RurozListDataItem {
public:
    GameManager::GameMode missionType = GameManager::GameMode::TerroristHunt;
    engine::Vector3 stupidOrangeCrap{0.f, 0.f, 0.f};
    std::string flagSpriteName;
    std::string levelID;
    bool allowsUAV = true;
    std::string localizedLocationString;
    std::string localizedMissionString;
    // Stars needed for difficulties 1 to 5.
    std::array<int32_t, 5> difficultyUnlocks{};
    // Authored as the object name of another mission of the same group; resolved when the entry wakes.
    engine::Ref<RurozListDataMission> nextMission;

    // Starts the mission's level through the loading scene; the arguments are not used.
    void OnEquip(int aSoldier, int aConsumableSlot, bool useCurrentlyViewingSquad,
                 const std::optional<std::string>& variant) override;

    static void ReadFields(RurozListDataMission& m, const engine::FieldReader& f);

protected:
    void Awake() override;

private:
    std::string nextMissionName_;
};
