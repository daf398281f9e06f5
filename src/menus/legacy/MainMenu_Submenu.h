#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Object;
}  // namespace engine
class UIPanelAlpha;

// One screen of the legacy menu. Opening it slides the side bar to where the screen wants it, fades its
// panels and text materials up and switches its hard-wired objects on; closing fades them down and switches
// those objects off. The screen's scene object itself stays shown while it fades out.
class MainMenu_Submenu : public engine::Component {
public:
    bool activated = false;
    engine::Vector3 sidebarPosition;
    std::vector<std::shared_ptr<engine::Material>> textToFade;
    std::vector<engine::Ref<UIPanelAlpha>> panels;
    bool requiresPanelClamps = false;
    bool fUp = false, fDown = false;
    float rate = 1;  // alpha per second
    std::vector<engine::Ref<engine::Object>> hardActivate;

    void activate();
    void deactivate();
    // One frame of the text materials' fade; it ends when the last material arrives.
    void handleFading();

    virtual void additionalDeactivate() {}
    virtual void additionalInit() {}

protected:
    void Update() override;
};
