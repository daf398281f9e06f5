#include "presentation/figures/FigureBuilder.h"

#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "presentation/figures/ArmSolver.h"
#include "presentation/figures/FigureAim.h"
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

// The elbow targets of the gun arm by pose, in the figure's space: out to the gun side and low when
// standing, higher with the gun raised, forward when crouching, across the body for a lean to the left.
Character::IKLimbSetup GunArmPoses() {
    Character::IKLimbSetup p;
    p.standingPos = {0.55f, 0.95f, -0.05f};
    p.shotgunStandingPos = {0.55f, 1.0f, 0.0f};
    p.pistolMarketPos = {0.5f, 1.05f, 0.15f};
    p.crouchingPos = {0.5f, 0.8f, 0.2f};
    p.crouchFireOverCoverPos = {0.5f, 1.0f, 0.25f};
    p.shootOverPos = {0.6f, 1.35f, 0.05f};
    p.leanLeftPos = {-0.2f, 1.2f, 0.25f};
    p.leanRightPos = {0.7f, 1.2f, 0.0f};
    p.idle1Pos = {0.45f, 0.9f, 0.1f};
    p.idle3Pos = {0.5f, 1.0f, -0.15f};
    p.idle5Pos = {0.4f, 0.85f, 0.2f};
    p.zedezuOnePos = {0.55f, 1.2f, 0.1f};
    p.zedezuTwoPos = {0.6f, 1.3f, 0.0f};
    p.zedezuFourPos = {0.5f, 1.1f, 0.2f};
    return p;
}

bool Unset(const Character::IKLimbSetup& p) {
    const engine::Vector3 zero{0, 0, 0};
    return p.standingPos == zero && p.crouchingPos == zero && p.shootOverPos == zero &&
           p.leanLeftPos == zero && p.leanRightPos == zero;
}

// A jointed arm hanging from the shoulder: a sleeve and a forearm on two bones the solver places, a hand,
// the pole its elbow bends toward and the point it reaches for, all directly under the figure.
ArmSolver* BuildArm(Object& figure, const std::string& name, engine::Vector3 shoulderAt, engine::Vector3 pole,
                    engine::Vector3 reach, Color sleeve, Color skin) {
    Object* holder = Object::Create(name, &figure);
    auto* arm = holder->AddComponent<ArmSolver>();
    arm->upperLength = 0.3f;
    arm->lowerLength = 0.28f;
    arm->shoulder = Mount(figure, (name + "Shoulder").c_str(), shoulderAt);
    Object* upper = Mount(figure, (name + "Upper").c_str(), shoulderAt);
    FigureParts::Box(*upper, "Sleeve", {0.11f, 0.11f, arm->upperLength}, {0, 0, arm->upperLength / 2},
                     sleeve);
    Object* fore = Mount(figure, (name + "Fore").c_str(), shoulderAt);
    FigureParts::Box(*fore, "Forearm", {0.09f, 0.09f, arm->lowerLength}, {0, 0, arm->lowerLength / 2}, skin);
    arm->upperArm = upper;
    arm->forearm = fore;
    arm->hand = Mount(figure, (name + "Hand").c_str(), shoulderAt);
    arm->elbowTarget = Mount(figure, (name + "Elbow").c_str(), pole);
    arm->target = Mount(figure, (name + "Reach").c_str(), reach);
    arm->Tick();
    return arm;
}

}  // namespace

ArmSolver* FigureBuilder::GunArm(const Character& character) {
    return dynamic_cast<ArmSolver*>(character.look.ikLimb.get());
}

ArmSolver* FigureBuilder::SupportArm(const Character& character) {
    Object* holder = Slot(character, "SupportArm");
    return holder ? holder->GetComponent<ArmSolver>() : nullptr;
}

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
    // The shoulders; the arms below them are jointed and aim the gun.
    Object* arms = FigureParts::Box(*figure, "Arms", {kShoulderWidth, 0.12f, 0.14f}, {0, 1.3f, 0}, skin);
    if (Unset(character.look.ikLimbSetup)) character.look.ikLimbSetup = GunArmPoses();
    ArmSolver* gunArm = BuildArm(*figure, "GunArm", {kShoulderWidth / 2 - 0.02f, 1.3f, 0},
                                 character.look.ikLimbSetup.standingPos, FigureAim::kRestReach, cloth, skin);
    character.look.ikLimb = gunArm;
    if (!character.look.elbowNeck)
        character.look.elbowNeck = Mount(*figure, "ElbowNeck", {0.35f, 1.45f, -0.1f});
    if (!character.look.gunHandle) character.look.gunHandle = Mount(*gunArm->hand, "GunHand", {0, 0, 0});
    // The sling: the gun hangs muzzle down across the back.
    if (soldier && !character.look.gunHolster) {
        character.look.gunHolster = Mount(*figure, "GunHolster", {0.12f, 1.15f, -0.2f});
        character.look.gunHolster->transform().setLocalEulerAngles({100, 0, 25});
    }
    // The other hand holds the gun's fore grip.
    Object* foreGrip = Mount(*character.look.gunHandle, "ForeGrip", {0, 0, 0.22f});
    ArmSolver* support = BuildArm(*figure, "SupportArm", {0.02f - kShoulderWidth / 2, 1.3f, 0},
                                  {-0.5f, 0.95f, 0.0f}, {0, 1.0f, 0.4f}, cloth, skin);
    support->target = foreGrip;
    // A 0.3 box worn in a slot covers the part of the body below it.
    Mount(*figure, "UniformSlot", {0, 0.78f, 0}, {1.42f, 5.1f, 0.86f});
    Mount(*figure, "VestSlot", {0, 1.12f, 0}, {1.5f, 1.9f, 1.0f});
    Object* head = Mount(*figure, "Head", {0, 1.58f, 0});
    if (!character.look.headCenter) character.look.headCenter = Mount(*head, "headCenter", {0, 0, 0});
    // Where the close-up cameras look at the body: it falls with the figure.
    if (!character.look.torsoCenter) character.look.torsoCenter = Mount(*figure, "torsoCenter", {0, 1.1f, 0});
    if (soldier && !soldier->armRenderer) soldier->armRenderer = arms->GetComponent<engine::Renderer>();
    FigureParts::SetLayerRecursive(*figure, character.isPlayer() ? FigureParts::kFriendlyLayer : 0, false);
    return figure;
}
