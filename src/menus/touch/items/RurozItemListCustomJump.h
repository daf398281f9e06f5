#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozItemListCustom;

// A previous-page (`up`) or next-page card of a data-fed card list: as the item list's page cards, but
// refusing while the list slides.
class RurozItemListCustomJump : public engine::Component {
public:
    engine::Ref<RurozItemListCustom> list;
    bool up = false;
    // Shared by the page cards of data-fed lists only.
    static float lastJump;

    void OnClick();

protected:
    void Awake() override;
    void Update() override;
};
