#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A model's animation controller, reduced to what procedural figures need: named parameters (flags, whole
// numbers, numbers) that the game sets and the figure's pose code reads. A parameter never set reads as
// false or 0.
class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    void SetInteger(const std::string& name, int value) { integers_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

private:
    std::map<std::string, bool> bools_;
    std::map<std::string, int> integers_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
