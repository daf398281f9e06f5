/*
 * Keeps a character's ring of health and armour blocks in step with the values it is given, along
 * with the selection disc in its middle. A setter records the new value, then compares each block
 * with the Lit rule and changes just the blocks whose state differs. The animated setters start
 * timed flashes that the blocks run themselves, while the immediate ones switch at once and also
 * serve as the first call. Separately, LateUpdate sets the ring's rotation every frame.
 */
#include "presentation/markers/HealthBlocks.h"

#include "combat/Character.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Numbers.h"
#include "presentation/markers/HealthBlock.h"
#include "shell/VykTimer.h"
#include "shell/components/CurvedTextRenderer.h"

// A block's threshold is the lower edge of its share, and the comparison is strict. With a maximum
// of 350 and 10 blocks each share is 35: a value of 70 lights blocks 0 and 1, and 71 also lights
// block 2. Zero lights nothing, while any value above zero lights at least block 0.
bool HealthBlocks::Lit(float value, float max, size_t i, size_t n) {
    if (n == 0) return false;
    return max / float(n) * float(i) < value;
}

// maxHealth includes the armour, so the armour part is what remains of maxArmor after the loss.
// With maxHealth 350 and maxArmor 250, a visualHealth of 300 means 50 lost, giving 100 health and
// 200 armour. At 80 the loss of 270 exceeds the armour, giving 80 health and 0 armour. At exactly
// 100 both branches would give the same split.
HealthBlocks::Parts HealthBlocks::SplitOf(const Character& c) {
    const float lost = float(c.life.maxHealth - c.life.visualHealth);
    const float armor = float(c.life.maxArmor) - lost;
    if (armor > 0) return Parts{float(c.life.maxHealth - c.life.maxArmor), armor};
    return Parts{float(c.life.visualHealth), 0};
}

void HealthBlocks::ShowDisc(float health) {
    const bool shown = health > 0;
    if (engine::Object* disc = zadovCircle.get()) disc->SetActive(shown);
    if (engine::Object* ring = redRing.get()) ring->SetActive(shown);
}

void HealthBlocks::Animate(std::vector<engine::Ref<HealthBlock>>& blocks, float value, float max) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        HealthBlock* block = blocks[i].get();
        if (!block) continue;
        engine::Object* object = block->gameObject();
        const bool on = object->activeSelf();
        // A block that should be lit and whose object is already active is left alone, so repeated
        // calls don't restart its flash.
        if (Lit(value, max, i, blocks.size())) {
            if (!on) {
                object->SetActive(true);
                block->isActivating = true;
                block->isDeactivating = false;
                block->timeToActivate = HealthBlock::kFlashSeconds;
            }
        } else if (on && !block->isDeactivating) {
            block->isDeactivating = true;
            block->isActivating = false;
            block->timeToDeactivate = HealthBlock::kFlashSeconds;
        }
    }
}

// Blocks already in the right state are skipped. Unlike Animate, this leaves no flash timer to
// run, so it also works on a ring whose blocks get no updates.
void HealthBlocks::Immediate(std::vector<engine::Ref<HealthBlock>>& blocks, float value, float max) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        HealthBlock* block = blocks[i].get();
        if (!block) continue;
        engine::Object* object = block->gameObject();
        const bool on = object->activeSelf();
        const bool lit = Lit(value, max, i, blocks.size());
        if (lit && !on) {
            block->immediateReactivate();
            object->SetActive(true);
        } else if (!lit && on) {
            block->immediateDeactivate();
        }
    }
}

void HealthBlocks::setHealth(float health) {
    // Runs before the early returns, so even an unchanged value sets the disc again, overriding an
    // earlier toggleZadovCircle.
    ShowDisc(health);
    // A hidden ring has nobody to flash for (and its blocks do not run): it changes at once.
    if (!hasSetHealth || !isActiveAndEnabled()) {
        setHealthImmediate(health);
        return;
    }
    if (health == currentHealth) return;
    currentHealth = health;
    Animate(healthBlocks, health, maxHealth);
}

void HealthBlocks::setArmor(float armor) {
    if (!hasSetArmor || !isActiveAndEnabled()) {
        setArmorImmediate(armor);
        return;
    }
    if (armor == currentArmor) return;
    currentArmor = armor;
    Animate(armorBlocks, armor, maxArmor);
}

// Has no equality test, so a repeated value still brings the blocks into line. Storing
// currentHealth lets the next setHealth tell whether anything changed.
void HealthBlocks::setHealthImmediate(float health) {
    ShowDisc(health);
    hasSetHealth = true;
    currentHealth = health;
    Immediate(healthBlocks, health, maxHealth);
}

void HealthBlocks::setArmorImmediate(float armor) {
    hasSetArmor = true;
    currentArmor = armor;
    Immediate(armorBlocks, armor, maxArmor);
}

// Switching off returns before the captions are touched; they are rewritten on every switch-on, so
// the disc can pass to another character. Each text goes to both the caption and its shadow, which
// must match.
void HealthBlocks::toggleZadovCircle(bool enable, Character& c) {
    engine::Object* disc = zadovCircle.get();
    if (!disc) return;
    disc->SetActive(enable);
    if (!enable) return;
    const std::string cls =
        c.record.myInfo ? engine::Numbers::ToUpperInvariant(c.record.myInfo->mySpecializationString()) : "";
    const std::string surname =
        c.record.myInfo ? engine::Numbers::ToUpperInvariant(c.record.myInfo->lastName) : "";
    for (CurvedTextRenderer* label : {className.get(), classNameT.get()})
        if (label) label->text = cls;
    for (CurvedTextRenderer* label : {manName.get(), manNameT.get()})
        if (label) label->text = surname;
}

// A deathBlocks ring adds 35 degrees per second to its local rotation, so a 0.02 s frame turns it
// 0.7 degrees. Any other ring has its world rotation reset each frame, which cancels whatever turn
// it inherits from its parent.
void HealthBlocks::Turn(float dt) {
    if (deathBlocks) {
        transform().setLocalRotation(transform().localRotation() *
                                     engine::Quaternion::Euler(engine::Vector3(0, 35.0f * dt, 0)));
        return;
    }
    transform().setRotation(engine::Quaternion::identity());
}

void HealthBlocks::LateUpdate() {
    Turn(VykTimer::deltaTime());
}

void HealthBlocks::OnEnable() {
    if (engine::Object* parts = shownParts.get()) parts->SetActive(true);
}

void HealthBlocks::OnDisable() {
    if (engine::Object* parts = shownParts.get()) parts->SetActive(false);
}

// Points the copy's references at its own parts instead of the source ring's. A new Ref field to a
// part of the ring needs a line here too.
void HealthBlocks::OnCloned(const engine::CloneMap& map) {
    for (auto& block : healthBlocks) map.Remap(block);
    for (auto& block : armorBlocks) map.Remap(block);
    map.Remap(shownParts);
    map.Remap(zadovCircle);
    map.Remap(redRing);
    map.Remap(className);
    map.Remap(classNameT);
    map.Remap(manName);
    map.Remap(manNameT);
}
