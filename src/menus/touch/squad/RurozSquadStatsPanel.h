#pragma once
#include <array>
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "menus/touch/squad/RurozSquaddieLink.h"

namespace engine {
class Object;
}
class RurozSaveDataSquaddie;

// Spending a soldier's skill points: each plus adds a pending point to one of his six ratings (none past
// 100), each minus takes a pending one back; confirm or closing the panel writes them into his record.
// Shows slot `soldierIndex` of the squad selected now.
class RurozSquadStatsPanel : public engine::Component, public IRefreshable {
public:
    int soldierIndex = 1;
    std::array<int, 6> statsAddition{};
    int skillPointsLocal = 0;
    // Set by the first refresh: a panel closed before it never loaded a soldier's points to save.
    bool started = false;

    void Refresh() override;
    // "ConfirmButton", "Plus," + rating index, "Minus," + rating index; anything else does nothing.
    void ButtonPressed(const std::string& buttonId);
    void SaveUpgradedStats();
    void UpdateStatBars();
    // Ratings by index: reaction, accuracy, speed, health, special, evasion (any other index).
    static int& GetRatingByStatIndex(RurozSaveDataSquaddie& record, int index);
    // The string key of a rating's name; the special rating's follows the soldier's effective class.
    static std::string NameKey(const RurozSaveDataSquaddie& record, int index);

    // A panel under `parent` with its texts, its plus/minus buttons ("Plus,0" ...) and "ConfirmButton".
    static RurozSquadStatsPanel* Create(engine::Object* parent, int soldier);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The soldier of the squad selected now, and the one the pending points were loaded from.
    RurozSaveDataSquaddie* Record() const;
    RurozSaveDataSquaddie* LoadedRecord() const;
    void Watch(bool on);
    void SetText(const std::string& child, const std::string& text) const;
    RurozSquaddieLink link_;
};
