#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

// An on/off switch bound to one stored integer (1 on, anything else off), such as "Permadeath", which
// also sets the battle's down-but-not-out mode.
class RurozSettingsToggle : public engine::Component {
public:
    std::string playerPref;
    bool enabledByDefault = false;
    engine::Ref<engine::Sprite> tickyGfx;
    // On the desktop-style pages the tick is scaled as well.
    bool pcMenu = false;

    bool IsOn() const;
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowTick(bool on);
};
