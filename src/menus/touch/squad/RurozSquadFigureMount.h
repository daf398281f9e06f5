#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozSquadCreationManager;

// Where a soldier's menu model stands on a screen: while the panel `panelName` is the one shown, the mount
// takes model `soldierIndex` of the selected squad in (the four models are shared by every screen, so the
// screen shown holds them), gives it its low-poly body, and stands it at the card's scale and turn. The
// mount's object should carry a RurozPreviewPainter, which draws the model among the widgets.
class RurozSquadFigureMount : public engine::Component {
public:
    int soldierIndex = 1;
    // The panel that must be shown; "" holds the model whatever is shown.
    std::string panelName;
    float manScale = 120.f;
    // On a recruitment panel: the panel's wizard, whose models (or, while replacing, the replaced
    // soldier's) the mount holds instead of the selected squad's.
    engine::Ref<RurozSquadCreationManager> wizard;

    // Takes the model in now when the panel is shown; true when the model stands here.
    bool Hold();

protected:
    void LateUpdate() override;
};
