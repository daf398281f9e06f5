#include "presentation/figures/FigureBuilder.h"

#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "presentation/figures/FigureParts.h"

using engine::Color;
using engine::Object;

namespace {

Object* ChildNamed(const Object& parent, const char* name) {
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i)->name() == name) return parent.GetChild(i);
    return nullptr;
}

Object* Mount(Object& parent, const char* name, engine::Vector3 at, engine::Vector3 scale = {1, 1, 1}) {
    Object* mount = Object::Create(name, &parent);
    mount->transform().setLocalPosition(at);
    mount->transform().setLocalScale(scale);
    return mount;
}

}  // namespace

Object* FigureBuilder::Find(const Character& character) {
    return character.gameObject() ? ChildNamed(*character.gameObject(), kFigure) : nullptr;
}

Object* FigureBuilder::Slot(const Character& character, const char* name) {
    Object* figure = Find(character);
    return figure ? ChildNamed(*figure, name) : nullptr;
}

Object* FigureBuilder::Build(Character& character) {
    if (Object* built = Find(character)) return built;
    Object* owner = character.gameObject();
    if (!owner) return nullptr;
    auto* soldier = dynamic_cast<PlayerCharacter*>(&character);
    const bool light = !soldier || soldier->IsWhiteGuy();
    const Color skin = light ? Color{0.86f, 0.69f, 0.56f, 1} : Color{0.42f, 0.29f, 0.2f, 1};
    const Color cloth = character.isPlayer() ? Color{0.3f, 0.36f, 0.28f, 1} : Color{0.45f, 0.3f, 0.25f, 1};

    // The character's object stands on the floor cell; the figure is about 1.8 units tall.
    Object* figure = Object::Create(kFigure, owner);
    FigureParts::Box(*figure, "Legs", {0.34f, 0.8f, 0.2f}, {0, 0.4f, 0}, cloth * Color{0.8f, 0.8f, 0.8f, 1});
    FigureParts::Box(*figure, "Torso", {0.4f, 0.6f, 0.24f}, {0, 1.1f, 0}, cloth);
    Object* arms = FigureParts::Box(*figure, "Arms", {0.72f, 0.12f, 0.12f}, {0, 1.3f, 0.05f}, skin);
    // A 0.3 box worn in a slot covers the part of the body below it.
    Mount(*figure, "UniformSlot", {0, 0.78f, 0}, {1.42f, 5.1f, 0.86f});
    Mount(*figure, "VestSlot", {0, 1.12f, 0}, {1.5f, 1.9f, 1.0f});
    Object* head = Mount(*figure, "Head", {0, 1.58f, 0});
    if (!character.headCenter) character.headCenter = Mount(*head, "headCenter", {0, 0, 0});
    // Where the close-up cameras look at the body: it falls with the figure.
    if (!character.torsoCenter) character.torsoCenter = Mount(*figure, "torsoCenter", {0, 1.1f, 0});
    if (soldier && !soldier->armRenderer) soldier->armRenderer = arms->GetComponent<engine::Renderer>();
    // The hand the gun hangs from, in front of the chest: a gun loaded before the figure was built hangs
    // from no one, and its muzzle (where shots, flashes and tracers start) would sit at the world's origin.
    Object* hand = Mount(*figure, "GunHandle", {0.18f, 1.22f, 0.28f});
    if (!character.gunHandle) {
        character.gunHandle = hand;
        if (Gun* gun = character.myGun.get(); gun && gun->gameObject() && !gun->gameObject()->parent()) {
            gun->gameObject()->SetParent(hand, false);
            gun->transform().setLocalPosition({0, 0, 0});
            gun->transform().setLocalRotation(engine::Quaternion::identity());
        }
    }
    FigureParts::SetLayerRecursive(*figure, character.isPlayer() ? FigureParts::kFriendlyLayer : 0, false);
    return figure;
}
