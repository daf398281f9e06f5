#pragma once
#include "engine/core/Component.h"

// A scene marker for a handheld console edition; it has no behaviour.
class PSVitaManager : public engine::Component {};
