#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "grid/Coordinates.h"

// The markers of a player-made level besides its meshes and enemies: where the soldiers start in an
// extraction, and the entry doors with their five stack slots.
class CustomPlayerSpawnEscape : public engine::Component {
public:
    Coordinates mPosition;
    int32_t mRotation = 0;

    template <class S, class V>
    static void VisitFields(S&, V&) {}
};

class CustomInsertionPoint : public engine::Component {
public:
    Coordinates doorCell;
    std::array<bool, 4> allowedEntryTypes{};
    std::array<Coordinates, 5> spawnPoints{};

    template <class S, class V>
    static void VisitFields(S&, V&) {}
};
