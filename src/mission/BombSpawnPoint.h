#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "mission/Bomb.h"

// A level marker that owns one bomb and the rectangle of cells it covers: corner (xCoordinate,
// zCoordinate) included, corner (xCoordinate2, zCoordinate2) excluded on each axis, so equal values on an
// axis cover nothing. The bomb is the Bomb on the object named by `myBomb` under this point, or on the
// point's own object; a point without one makes its bomb on a child when it spawns.
class BombSpawnPoint : public engine::Component {
public:
    int32_t xCoordinate = 0, zCoordinate = 0, xCoordinate2 = 0, zCoordinate2 = 0;
    std::string myBomb;
    float timeToDefuseBomb = 10;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("xCoordinate", s.xCoordinate);
        visit("zCoordinate", s.zCoordinate);
        visit("xCoordinate2", s.xCoordinate2);
        visit("zCoordinate2", s.zCoordinate2);
        visit("myBomb", s.myBomb);
        visit("timeToDefuseBomb", s.timeToDefuseBomb);
    }

    // Places the bomb: its defusal time, the covered cells of the level's first grid (cells off the grid
    // are left out) and the active state. The corners are put in order first.
    Bomb* Spawn();
    // The bomb this point places; none before it is found or made.
    Bomb* bomb() const { return bomb_.get(); }

protected:
    // Outside bomb defusal the bomb's object is switched off.
    void Start() override;

private:
    Bomb* findBomb() const;
    engine::Ref<Bomb> bomb_;
};
