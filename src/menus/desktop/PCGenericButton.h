#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

// A button that calls a named operation on the components of `sendTo`: `message`, or, when that is
// empty, the operation named after the button's own object, with `param` as its argument when there is
// one. Pages register their operations with the engine's named-operation registry.
class PCGenericButton : public engine::Component {
public:
    engine::Ref<engine::Object> sendTo;
    std::string message;
    std::string param;

    void OnClick();
    static void Register();
};
