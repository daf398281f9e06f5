#pragma once
#include <vector>

#include "engine/core/Component.h"

// An optional part of a chunk's model, present only in some of the chunk's layouts.
class ChunkVariationPiece : public engine::Component {
public:
    // One flag per layout of the chunk: true where the part belongs to that layout.
    std::vector<bool> variationsIncluded;
};
