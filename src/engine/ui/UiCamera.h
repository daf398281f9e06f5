#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace engine {

// The widget toolkit's event camera: which inputs reach the widgets of the scene. Without one the widgets
// follow the primary pointer alone. `useMouse` lets the primary pointer press them, which the first finger
// drives as well (Input); `useTouch` lets the first finger press them where the pointer does not, so a tap
// counts once either way. The widgets follow one pointer at a time; `allowMultiTouch`, `useKeyboard` and
// `useController` say whether the toolkit may take more fingers, keys and controllers, which it does not
// navigate by.
class UiCamera : public Component {
public:
    bool allowMultiTouch = false;
    bool useMouse = true;
    bool useTouch = true;
    bool useKeyboard = true;
    bool useController = true;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("allowMultiTouch", s.allowMultiTouch);
        visit("useMouse", s.useMouse);
        visit("useTouch", s.useTouch);
        visit("useKeyboard", s.useKeyboard);
        visit("useController", s.useController);
    }

    // The event camera enabled last, or none.
    static UiCamera* current() { return current_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct UiCameraReset;
    static inline Ref<UiCamera> current_;
};

}  // namespace engine
