#pragma once
#include "engine/core/Component.h"

// A scene marker for the network layer of other editions; it has no behaviour.
class NetworkManager : public engine::Component {};
