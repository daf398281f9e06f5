/*
 * Loads the green material, stores it on the character and puts it on the model's renderers,
 * leaving out those that must keep their own look.
 */
#include "combat/NightvaneLook.h"

#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "engine/render/Materials.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

void NightvaneLook::MakeGoodGuy(Character& character) {
    std::shared_ptr<engine::Material> green = engine::Materials::Load(kMaterial);
    // Both slots share one material. They are filled before the gun check, so they are set even
    // when no renderer changes.
    character.look.goodNightvaneMat = {green, green};
    if (!character.gear.myGun) return;
    const engine::Object* gun = character.gear.myGun->gameObject();
    const engine::Object* ring = character.look.nightvaneCircle.get();
    for (const engine::Ref<engine::Renderer>& ref : character.look.myRenderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        const engine::Object* owner = renderer->gameObject();
        if (!owner) continue;
        // Tests ancestry, so renderers on the gun's attached child objects are spared too.
        if (gun && owner->IsChildOf(gun)) continue;
        if (owner->GetComponent<engine::ParticleSystem>() || owner == ring) continue;
        renderer->setSharedMaterials(
            {character.look.goodNightvaneMat.begin(), character.look.goodNightvaneMat.end()});
    }
}
