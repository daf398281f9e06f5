#pragma once
#include "engine/core/Component.h"

// A scene component kept for scenes that place it; it holds nothing and does nothing.
class SettingsStoreCloud : public engine::Component {};
