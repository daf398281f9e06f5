#pragma once
#include "engine/core/Component.h"

// A scene marker for mouse tracking; it has no behaviour.
class TrackMouseMovement : public engine::Component {};
