#pragma once

class ArmSolver;
class Character;

namespace engine {
class Object;
}

// The low-poly body every character is drawn with: legs, torso, arms and a head mount ("Head", parent of
// the character's `headCenter`), with the places the clothing goes ("UniformSlot", "VestSlot"). The bare
// shoulders become a soldier's `armRenderer`; below them two jointed arms: the gun arm (the character's
// `ikLimb`, its hand holding `gunHandle`) and the support arm reaching for the gun's fore grip. Only looks:
// the character's battle state is not touched.
class FigureBuilder {
public:
    static constexpr const char* kFigure = "Figure";
    // Across the shoulders, where the arms hang from.
    static constexpr float kShoulderWidth = 0.56f;

    // The figure of the character, built on first call; later calls return the same one.
    static engine::Object* Build(Character& character);
    static engine::Object* Find(const Character& character);
    // The named mount of the figure ("Head", "UniformSlot", "VestSlot"), or nullptr.
    static engine::Object* Slot(const Character& character, const char* name);
    // The figure's arm solvers, or nullptr before the figure is built.
    static ArmSolver* GunArm(const Character& character);
    static ArmSolver* SupportArm(const Character& character);
};
