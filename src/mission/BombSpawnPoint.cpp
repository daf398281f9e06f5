/*
 * Finds or makes the bomb of a level marker and gives it its cells and defusal time. Spawn
 * remembers the bomb it settled on, so a later call sets up the same one again.
 */
#include "mission/BombSpawnPoint.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "grid/GridManager.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"

Bomb* BombSpawnPoint::findBomb() const {
    engine::Object* owner = gameObject();
    if (!owner) return nullptr;
    if (!myBomb.empty()) {
        engine::Object* holder = owner->FindDescendant(myBomb);
        Bomb* b = holder ? holder->GetComponent<Bomb>() : nullptr;
        // A name that leads to no bomb only warns; the search goes on to the point's own object.
        if (!b)
            engine::Log::Warning("BombSpawnPoint \"" + owner->name() + "\": myBomb \"" + myBomb +
                                 "\" names no bomb; the point makes its own");
        if (b) return b;
    }
    return owner->GetComponent<Bomb>();
}

void BombSpawnPoint::Start() {
    if (GameManager::doingBombDefusal()) return;
    // A bomb on the point's own object is left alone, since switching it off would switch off the
    // point too.
    if (Bomb* b = findBomb(); b && b->gameObject() != gameObject()) b->gameObject()->SetActive(false);
}

Bomb* BombSpawnPoint::Spawn() {
    Bomb* b = bomb_ ? bomb_.get() : findBomb();
    if (!b) b = engine::Object::Create("Bomb", gameObject())->AddComponent<Bomb>();
    bomb_ = engine::Ref<Bomb>(b);
    b->timeLeftToDefuse = b->timeToDefuseTotal = b->visualTimeLeftToDefuse = timeToDefuseBomb;
    if (xCoordinate > xCoordinate2) std::swap(xCoordinate, xCoordinate2);
    if (zCoordinate > zCoordinate2) std::swap(zCoordinate, zCoordinate2);
    // Emptied first so that spawning again does not list cells twice. Corners (5, 2) and (3, 4)
    // become (3, 2) and (5, 4), covering x 3 to 4 and z 2 to 3: four cells.
    b->myGridCells.clear();
    if (GridManager* manager = GridManager::current())
        for (int32_t x = xCoordinate; x < xCoordinate2; ++x)
            for (int32_t z = zCoordinate; z < zCoordinate2; ++z)
                if (GridCell* cell = manager->getCell(x, z)) b->myGridCells.push_back(cell);
    b->myState = Bomb::BombState::active;
    return b;
}
