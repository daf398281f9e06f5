#pragma once
#include "engine/core/Component.h"

// Marks an entry of the tutorial video list.
class PCTutorialVideo : public engine::Component {};
