#pragma once
#include <string>

#include "engine/core/Component.h"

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

    // Takes the model in now when the panel is shown; true when the model stands here.
    bool Hold();

protected:
    void LateUpdate() override;
};
