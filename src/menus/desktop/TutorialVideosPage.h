#pragma once
#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class Object;
}
class PCScrollBar;

// The scrolled list of tutorial videos; its entries carry PCTutorialVideo.
class TutorialVideosPage : public PCMenu {
public:
    engine::Ref<PCScrollBar> scrollBar;
    engine::Ref<engine::Object> viewingParent;

protected:
    void Update() override;
};
