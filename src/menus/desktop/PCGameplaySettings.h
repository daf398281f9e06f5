#pragma once
#include "menus/desktop/PCMenu.h"

// The gameplay settings page: its content is the scene's; it has no behaviour of its own.
class PCGameplaySettings : public PCMenu {};
