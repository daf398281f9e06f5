#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

// One fallen soldier on the memorial page, filled from his record "DeadSoldier" + id.
class SoldierMemorialHolder : public engine::Component {
public:
    engine::Ref<engine::Sprite> portrait;
    engine::Ref<engine::Label> nameLabel, classLabel, levelLabel, squadLabel;
    engine::Ref<engine::Label> killAmountLabel, assistAmountLabel, damageTakenAmountLabel,
        specialActionsAmountLabel;
    engine::Ref<engine::Object> divider;

    // A record that is not a JSON object leaves the entry as it is; a field that is missing or not a
    // number takes its default (logged), and a class outside the six shows no class name.
    void setToFallenSoldier(int id);

    // An entry in the memorial's look under `parent`.
    static SoldierMemorialHolder* Create(engine::Object* parent, const std::string& name);
    // "MugShot_07" for 7, "MugShot_15" for 15.
    static std::string MugShotName(int portrait);
};
