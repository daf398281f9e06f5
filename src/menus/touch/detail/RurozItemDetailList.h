#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class RurozListDataItem;

// A simpler list of plain panels, one per entry, built while the list is enabled and destroyed when it
// is disabled: the list's name + "Panel" + index, StdWidth apart.
class RurozItemDetailList : public engine::Component {
public:
    std::vector<engine::Ref<RurozListDataItem>> data;
    std::function<engine::Object*()> detailPanelPrefab;
    std::vector<engine::Ref<engine::Object>> objects;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
