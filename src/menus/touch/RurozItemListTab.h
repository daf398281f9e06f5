#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozListData;
class RurozListDataItem;

// A tab of detail panels filled from one catalogue category. Until the item screens come it keeps the
// category and its entries, in the category's order, so that a category can start it (its
// `forceStartTab`) and the screens built later find what to show.
class RurozItemListTab : public engine::Component {
public:
    engine::Ref<RurozListData> data;
    std::vector<RurozListDataItem*> entries;

    // Completes the category, takes its entries, then keeps the category.
    void SetData(RurozListData* aData);
};
