#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Label;
}
class RurozListDataMission;
class RurozSelectToggle;

// The launch button of a mission panel: hands the chosen difficulty, the mission's mode and the UAV
// option to the next battle, records the mission being played and loads its level through the loading
// scene. It also shows the best time at the selected difficulty.
class RurozSceneEvent : public engine::Component {
public:
    std::string sceneName;  // the level to load
    engine::Ref<RurozSelectToggle> useUAV;
    // The difficulty toggles, each on the object of a difficulty card.
    std::vector<engine::Ref<RurozSelectToggle>> difficulty;
    engine::Ref<RurozListDataMission> mission;
    engine::Ref<RurozListDataMission> nextMission;  // kept for the scene; the report finds the next one
    engine::Ref<engine::Label> lblBestTime;
    engine::Color bestTimeColor = engine::Color::white();
    int difficultySetTo = -1;

    void OnClick();
    // The difficulty the launch would use: the card of the last selected toggle, 1 when none is.
    int ChosenDifficulty() const;
    // The best-time line of a mission at a difficulty (1..5): "" without a rating.
    static std::string BestTimeText(const RurozListDataMission& mission, int difficulty, engine::Color color);

    static void Register();

protected:
    void Update() override;

private:
    bool ChosenIsLocked() const;
};
