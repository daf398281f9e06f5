/*
 * Rebuilds the caption on each update, so a change of panel, text or disabled flag shows without
 * any notification.
 */
#include "menus/touch/RurozColorIfPanel.h"

#include "menus/touch/RurozUISlider.h"
#include "shell/LocStrings.h"
#include "shell/LocalizedUILabel.h"

void RurozColorIfPanel::Start() {
    if (!label) label = GetComponent<engine::Label>();
}

void RurozColorIfPanel::Update() {
    std::optional<std::string> text = LocStrings::strings.Find(localizedText);
    if (!text || !label) return;
    RurozUISlider* root = RurozUISlider::Instance();
    // The disabled colour wins even on the caption's own panel; without a slider the caption
    // counts as inactive.
    engine::Color c = buttonDisabled                                ? onDisableColor
                      : (root && root->GetCurrPanel() == panelName) ? onActiveColor
                                                                    : onInactiveColor;
    label->text = "<color=#" + LocalizedUILabel::ColorToHex(c.ToColor32()) + ">" + *text + "</color>";
}
