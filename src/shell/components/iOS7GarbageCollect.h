#pragma once
#include <string>

#include "engine/core/Component.h"

// Receives the low-memory message a native platform layer may send to this object by name
// ("iOSMemoryWarningReceiver") and frees memory. It survives scene loads once started.
class iOS7GarbageCollect : public engine::Component {
public:
    // The message text is ignored.
    void iOSMemoryWarningReceiver(const std::string& msg);

protected:
    void Start() override;
};
