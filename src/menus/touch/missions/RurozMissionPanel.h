#pragma once
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}
class RurozListDataItem;
class RurozListDataMission;
class RurozSaveDataItem;

// The panel of one catalogue mission: location, objective, mode, map art, header and brief, the five
// difficulty cards and the UAV line; the launch button ("Continue") starts it. A mission that needs more
// stars than the player has shows only its lock. Its widgets are named children (see SetData).
class RurozMissionPanel : public engine::Component, public IRefreshable {
public:
    engine::Ref<RurozListDataMission> data;
    engine::Ref<engine::Label> missionHeader, missionBrief;

    static constexpr float kArtWidth = 0.6445313f;   // 660 / 1024
    static constexpr float kArtHeight = 0.7617188f;  // 780 / 1024

    // Fills the panel and its cards for a mission; an item that is not a mission is refused (logged).
    void SetData(RurozListDataItem* aData);
    // The selected squad changed: nothing on the panel depends on it.
    void Refresh() override {}

    // The location key of a flag sprite ("QV_Sprites_flag_china" gives "china"); "" for any other name.
    static std::string LocationOfFlag(const std::string& flagSpriteName);
    // The map art's resource: "MapImages/ART_" + the level id without "_mobile" (and, for a "BLD" level,
    // without its first four characters).
    static std::string ArtResource(const std::string& levelID);

    static void Register();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowArt(const std::string& levelID);
    void ObserveSelectedSquad();
    engine::Ref<engine::Trackable> observed_;
    RurozSaveDataItem* observedRecord_ = nullptr;
};
