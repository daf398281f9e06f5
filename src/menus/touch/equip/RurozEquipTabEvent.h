#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozListDataItem;
class RurozWorkbenchDetailsPanel;

// The equip button inside a detail panel: copies its request into the equip handler, names the panel it
// sits on (its grandparent's parent) as the request's panel and runs the handler.
class RurozEquipTabEvent : public engine::Component {
public:
    int soldierID = 0;
    engine::Ref<RurozListDataItem> data;
    std::optional<int32_t> gunData;
    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    int consumableSlot = 0;
    int equippedBy = 0;

    void OnClick();

protected:
    void Awake() override;
};
