#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PCMissionPage;
class PCTutorialPage;

// The launch button of the mission page or the tutorial page.
class PCMissionStartButton : public engine::Component {
public:
    engine::Ref<PCMissionPage> missionPage;
    engine::Ref<PCTutorialPage> tutorialPage;

    void OnClick();
    static void Register();
};
