#pragma once
#include "engine/core/Component.h"

// A marker a scene may carry; it has no behaviour.
class IncrementRenderQueue : public engine::Component {};
