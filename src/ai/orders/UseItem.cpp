/*
 * Turns the soldier's selected consumable into the matching controller. The tool or the caller
 * fills targetCharacters, and assignAI picks the controller by item type. The item itself is not
 * stored in the order.
 */
#include "ai/orders/UseItem.h"

#include "planning/ChooseUseItem.h"

#include <memory>

#include "ai/ActionTags.h"
#include "ai/controllers/ChugEnergyDrinkAI.h"
#include "ai/controllers/SniperTargetAI.h"
#include "ai/controllers/UseMedpackAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"

UseItem::UseItem(PlayerCharacter& person) : Tactic(person) {
    person.orders.tacticVariation = Character::TacticVariation::UseConsumable;
}

// The tool is copied along with the targets, so the earlier selection is offered again.
UseItem::UseItem(const UseItem& old) : Tactic(old), targetCharacters(old.targetCharacters) {
    if (old.cui) adoptTool(cui, std::make_shared<ChooseUseItem>(*old.cui));
    if (PlayerCharacter* p = person()) p->orders.tacticVariation = Character::TacticVariation::UseConsumable;
}

void UseItem::assignAI() {
    PlayerCharacter* p = person();
    if (!p) return;
    // Read at confirmation, so changing the selected item after planning changes what the order
    // does. With none selected, the current controller stays.
    EquipmentPiece* item = p->SelectedItem();
    if (!item) {
        engine::Log::Warning(p->gameObject()->name() + " has no item selected to use");
        return;
    }
    switch (item->consumableType) {
        case EquipmentPiece::ConsumableType::EnergyDrink:
            ActionTags::Schedule(ActionTags::kUsesEnergyBar);
            p->assignController(std::make_unique<ChugEnergyDrinkAI>(*p));
            break;
        case EquipmentPiece::ConsumableType::Medpack:
        case EquipmentPiece::ConsumableType::LargeMedpack:
            ActionTags::Schedule(ActionTags::kUsesMedpack);
            // The whole target list goes to the medpack controller, while the sniper case below
            // uses just the first entry and passes null when the list is empty.
            p->assignController(std::make_unique<UseMedpackAI>(*p, targetCharacters));
            break;
        case EquipmentPiece::ConsumableType::Sniper:
            p->assignController(std::make_unique<SniperTargetAI>(
                *p, targetCharacters.empty() ? nullptr : targetCharacters.front().get()));
            break;
        case EquipmentPiece::ConsumableType::Grenade:
        case EquipmentPiece::ConsumableType::Defibrillator:
            // Thrown by the grenade orders, used on the portraits while planning: no controller here.
            break;
    }
}

UseItem::UseItem(PlayerCharacter& person, PlanningTool planning) : UseItem(person) {
    adoptTool(cui, std::make_shared<ChooseUseItem>(person), planning);
}
