#pragma once
#include "engine/core/Component.h"

// A scene marker; it has no behaviour.
class player : public engine::Component {};
