#pragma once
#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class UiTexture;
}

// The page that leads to the tutorial: its picture and a launch button.
class PCTutorialPage : public PCMenu {
public:
    engine::Ref<engine::UiTexture> missionImage;

    void activateMenu(int num) override;
    void initialize();
    void startMission();
};
