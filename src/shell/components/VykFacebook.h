#pragma once
#include "engine/core/Component.h"

// A scene marker for a social-network binding this edition does not have; it has no behaviour.
class VykFacebook : public engine::Component {};
