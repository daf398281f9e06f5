#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}
class RurozListDataItem;
class RurozListDataMission;

// One difficulty of a mission panel: the stars earned at it, or a lock with the stars it needs.
class RurozDifficultyCard : public engine::Component {
public:
    int difficulty = 1;  // 1 very easy .. 5 very hard
    std::vector<engine::Ref<engine::Sprite>> stars;
    int rating = 0;
    engine::Ref<RurozListDataMission> data;

    // Fills the card for a mission; an item that is not a mission leaves the card empty.
    void SetData(RurozListDataItem* aData);
    // The selection toggle on the same object is selected.
    bool IsSelected() const;
    // Whether the card was shown locked when it was last filled.
    bool IsLocked() const { return locked_; }

    static void Register();

private:
    bool locked_ = false;
};
