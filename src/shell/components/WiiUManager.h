#pragma once
#include "engine/core/Component.h"

// A scene marker for a console edition; it has no behaviour.
class WiiUManager : public engine::Component {};
