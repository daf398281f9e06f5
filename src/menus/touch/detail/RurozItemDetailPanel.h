#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozListDataItem;

// The entry of one panel of a plain detail list; it has no behaviour of its own.
class RurozItemDetailPanel : public engine::Component {
public:
    engine::Ref<RurozListDataItem> data;
    void SetData(RurozListDataItem* aData);
};
