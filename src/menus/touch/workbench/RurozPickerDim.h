#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

// The dimming behind the recolour pickers on a soldier's screens: while either picker is open (and no
// full-screen model view, which clears the screen itself) it darkens and holds every tap of the screen
// below the header, so the picker reads as a modal box and the screen's texts do not show through it.
// The soldier figure being repainted is drawn above it (`kFigureDepth`).
class RurozPickerDim : public engine::Component {
public:
    // The panel depth of the dimming, and the one a figure takes to stay in sight over it (the pickers
    // themselves draw above both).
    static constexpr int kDepth = 85;
    static constexpr int kFigureDepth = 87;

    // The dimming's layer under the menu's UI root.
    static RurozPickerDim* Create(engine::Object* uiRoot);

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Sprite> dim_;
};
