#pragma once
#include "engine/core/Component.h"

// Marks the quad a movie is shown on.
class MovieRenderer : public engine::Component {};
