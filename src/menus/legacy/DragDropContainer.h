#pragma once
#include "engine/core/Component.h"

// Marks an object as a place items are dragged to; it has no behaviour of its own.
class DragDropContainer : public engine::Component {};
