#pragma once
#include "menus/desktop/PCMenu.h"

// The studio splash shown over the title on the process's first entry; a page of the base kind.
class PCSplash : public PCMenu {};
