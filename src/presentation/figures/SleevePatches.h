#pragma once
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Object;
}  // namespace engine
class PlayerCharacter;
class SimplePoolManager;

// The patch models soldiers wear on their sleeves: one pool of the simple object pools per patch id 0..29,
// made by the scene that shows soldiers (the menus' figures and the battle's), and the placing of a patch
// on its mount. Without the pools a patch slot stays empty.
class SleevePatches {
public:
    // The pool of patch id 0..29's model; "" for any other id.
    static std::string PoolName(int id);
    // Makes the patch pools in the scene's simple pools (creating those under `parent` when the scene has
    // none); pools made before are kept.
    static void MakePools(engine::Object* parent);
    static void MakePools(SimplePoolManager& pools);
    // Puts patch `id` from its pool on `mount` as `worn`, handing the one worn before back to its pool (or
    // destroying it when it came from none); an id without a pool, or no mount, leaves `worn` empty.
    static void Put(engine::Ref<engine::Object>& worn, int id, engine::Object* mount, bool second,
                    bool tshirt);
    // Sets a worn patch in its place on its mount: the first or the second slot's, on a T-shirt or not.
    static void Place(engine::Object& patch, bool second, bool tshirt);
    // A battle soldier's two patches from his record, on mounts made on his body when he has none: the
    // first slot shows ids 0..28, the second 0..29. The dressing places them for the uniform afterwards.
    static void WearInBattle(PlayerCharacter& soldier);
    // The two mounts, on the fronts of the shoulders, under `body`.
    static void MakeMounts(engine::Object& body);
};
