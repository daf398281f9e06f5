#include "engine/anim/Animator.h"

namespace engine {

namespace {
template <class T>
T Read(const std::map<std::string, T>& values, const std::string& name) {
    auto it = values.find(name);
    return it == values.end() ? T{} : it->second;
}
}  // namespace

bool Animator::GetBool(const std::string& name) const {
    return Read(bools_, name);
}

int Animator::GetInteger(const std::string& name) const {
    return Read(integers_, name);
}

float Animator::GetFloat(const std::string& name) const {
    return Read(floats_, name);
}

}  // namespace engine
