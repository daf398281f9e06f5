#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiAtlas.h"

// The root of the touch menus, which owns every screen and slides between panels addressed by name. So
// far it keeps the panel last gone to; the tabs and their sliding come with the menu layout.
class RurozUISlider : public engine::Component {
public:
    static RurozUISlider* Instance() { return instance().get(); }

    // The icon atlases of the catalogue entries, set by the menu scene.
    engine::UiAtlas* gunAtlas = nullptr;
    engine::UiAtlas* consumablesAtlas = nullptr;
    engine::UiAtlas* gearAtlas = nullptr;
    engine::UiAtlas* gearAtlas2 = nullptr;
    engine::UiAtlas* patchesAtlas = nullptr;
    // Whether the root reacts to sliding gestures (off while a full-screen movie plays).
    bool enableSliding = true;

    void ScrollTo(const std::string& aPanelName) { currPanel_ = aPanelName; }
    const std::string& GetCurrPanel() const { return currPanel_; }

protected:
    void Awake() override { instance() = this; }

private:
    static engine::Ref<RurozUISlider>& instance();
    std::string currPanel_;
};
