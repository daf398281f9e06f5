#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
}
class PCMarketplacePage;

// The gun close-up: one gun on a turntable in front of the camera. The wheel zooms (field of view 20 to
// 75), the arrow keys and a left drag move the mount (x within 4, y within 3 of the middle), a right drag
// turns it; Escape leaves through the page. No control acts while the pointer is over a widget. The
// preview draws its gun among the widgets, so the field of view scales the mount.
class PCGunCamera : public engine::Component {
public:
    static PCGunCamera* instance();

    engine::Ref<engine::Object> view;      // what shows the preview: on while the camera is
    engine::Ref<engine::Object> gunPivot;  // its parent is the mount that moves
    engine::Ref<engine::Object> myThing;   // the copy on show when it is not the held gun
    engine::Ref<PCMarketplacePage> page;
    bool isHeldGun = false;
    bool active = false;
    float fieldOfView = 60;
    // Mount units per preview unit: the mount's place in the preview's own space.
    float unitScale = 40;

    void Activate(engine::Object* thing, bool _isHeldGun);
    void Deactivate();
    // The preview's exit button: the page leaves the preview.
    void ExitPressed();
    // Whether the keyboard is the preview's this frame (open, or left with Escape): the side menu then
    // neither moves nor asks to quit.
    static bool OwnsKeys();
    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void PlaceMount();
    // The mount's place in camera units (x, y, depth).
    engine::Vector3 mount_{0, 0, 6};
    long long escapeFrame_ = -1;
};
