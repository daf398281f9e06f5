#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Object;
}  // namespace engine
class Character;
class CurvedTextRenderer;
class HealthBlock;

// The ring under a character: health blocks and armour blocks that light for his shown health and armour
// (block i of n lights exactly when max / n * i < value), with a selection disc showing a soldier's class
// and surname. The first value of each part shows at once; later changes flash. A ring that spins
// (`deathBlocks`) marks a downed character.
class HealthBlocks : public engine::Component {
public:
    bool deathBlocks = false;
    std::vector<engine::Ref<HealthBlock>> healthBlocks;
    std::vector<engine::Ref<HealthBlock>> armorBlocks;
    float maxHealth = 350;
    float maxArmor = 250;
    float currentArmor = -1;
    float currentHealth = -1;
    bool hasSetHealth = false;
    bool hasSetArmor = false;
    // The ring's drawn parts (blocks and disc): hidden while the ring is switched off.
    engine::Ref<engine::Object> shownParts;
    engine::Ref<engine::Object> zadovCircle;
    engine::Ref<engine::Object> redRing;
    // The disc's curved captions: the class name and the surname, each with its shadow.
    engine::Ref<CurvedTextRenderer> className, classNameT, manName, manNameT;
    bool selectedMan = false;
    engine::Color unselectedColor;
    bool isUnselectedColor = false;

    // Whether block i of n lights for the value against the maximum.
    static bool Lit(float value, float max, size_t i, size_t n);

    void setHealth(float health);
    void setArmor(float armor);
    void setHealthImmediate(float health);
    void setArmorImmediate(float armor);
    void toggleZadovCircle(bool enable, Character& c);
    // The spin (or the level, unturned pose) of one frame of real time.
    void Turn(float dt);

    // The two parts a character's shown health splits into: lost health eats the armour first.
    struct Parts {
        float health = 0, armor = 0;
    };
    static Parts SplitOf(const Character& c);

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowDisc(float health);
    static void Animate(std::vector<engine::Ref<HealthBlock>>& blocks, float value, float max);
    static void Immediate(std::vector<engine::Ref<HealthBlock>>& blocks, float value, float max);
};
