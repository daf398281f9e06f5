#pragma once
#include "engine/core/Component.h"

// A scene marker; it has no behaviour.
class Sphere : public engine::Component {};
