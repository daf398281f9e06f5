#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class HoverScale;
class Label;
class Object;
class Sprite;
}  // namespace engine
class PCMarketplacePage;
class PCTooltipObject;
class RurozListDataItem;

// One card of the item page's grid: the entry's name and icon, a star lock on the marketplace, a wrench
// on a stored gun whose parts differ from its catalogue model's, a tooltip listing a stored gun's parts.
// A click selects it on its page.
class PCMarketplaceItemCard : public engine::Component {
public:
    engine::Ref<PCMarketplacePage> marketPage;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Label> label;
    RurozListDataItem* data = nullptr;
    int gunId = 0;
    bool isBlank = false;
    engine::Ref<engine::Object> myHighlight;
    engine::Ref<engine::Label> lockedLabel, lockedStarsCountLabel;
    engine::Ref<engine::Sprite> lockedStar;
    engine::Ref<engine::Sprite> wrench;
    engine::Ref<PCTooltipObject> toolTip;
    engine::Ref<engine::HoverScale> scaley;

    // Makes a card from its template under `parent`.
    static PCMarketplaceItemCard* Create(engine::Object* parent);

    void setData(RurozListDataItem* _data);
    void highlight();
    void unhighlight();
    void OnClick();
    // The displayed size of an icon sprite of that outer size.
    static void IconSize(const std::string& spriteName, float& w, float& h);

    static void Register();

protected:
    void Awake() override;
};
