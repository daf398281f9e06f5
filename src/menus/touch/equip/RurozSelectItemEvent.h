#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozListDataItem;

// The select button of an owned entry (a squad to make active, say): calls the entry's OnSelect.
class RurozSelectItemEvent : public engine::Component {
public:
    engine::Ref<RurozListDataItem> dataItem;

    void OnClick();

protected:
    void Awake() override;
};
