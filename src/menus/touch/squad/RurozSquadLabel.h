#pragma once
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

// The selected squad's name on a label, with its national flag beside it on the label's parent (a
// "FlagSprite" made once, where the parent's "Background" or "TeamData" sprite stands).
class RurozSquadLabel : public engine::Component, public IRefreshable {
public:
    void Refresh() override;
    // The flag of a squad: full-size on labels named "Label" or "Squads", else the slim variant.
    static std::string FlagSprite(int squad, bool slim);
    static engine::Color FlagTint(int squad);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};
