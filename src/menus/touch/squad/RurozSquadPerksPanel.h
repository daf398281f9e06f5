#pragma once
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "menus/touch/squad/RurozSquaddieLink.h"

namespace engine {
class Object;
}
class RurozSaveDataSquaddie;

// A soldier's class perks: the level track with a dot per tier reached (5, 10, 15, 25, 30) and one perk in
// detail, first his own tier, then whichever tier button is tapped. Shows slot `soldierIndex` of the squad
// selected now.
class RurozSquadPerksPanel : public engine::Component, public IRefreshable {
public:
    int soldierIndex = 1;
    bool started = false;
    // The perk shown: its tier, name key and icon sprite.
    int shownTier = 0;
    std::string shownKey;
    std::string shownIcon;

    void Refresh() override;
    void SetPerkIcon(int level, const RurozSaveDataSquaddie& record);
    // "PerkButton," + level shows that level's tier; other ids are ignored.
    void ButtonPressed(const std::string& buttonId);

    // The tier a level falls in: 1-9 give 5, 11-14 10, 16-24 15, 26-29 25; any other level is its own.
    static int TierOf(int level);
    // The perk name key and icon of a class and tier; false for none.
    static bool PerkOf(int spec, int tier, std::string& key, std::string& icon);
    // An icon of w x h pixels fitted within 90 on its longer side (smaller ones keep their size).
    static engine::Vector3 FitIcon(float w, float h);

    // A panel under `parent` with its texts, five dots "SexyDot0".."SexyDot4" and the tier buttons.
    static RurozSquadPerksPanel* Create(engine::Object* parent, int soldier);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Watch(bool on);
    void SetText(const std::string& child, const std::string& text) const;
    RurozSquaddieLink link_;
};
