/*
 * Keeps one object pool per patch model and moves patches between those pools and the mounts on
 * soldiers. MakePools has to run first: it builds a model for each name in the table and registers
 * it as a pool's blueprint. WearInBattle finds or makes the mounts and hands each slot's id to
 * Put, which clears the slot, spawns the new patch and has Place pose it. Names tie it together:
 * an id leads to a pool name, and a worn patch's own name leads back to its pool.
 */
#include "presentation/figures/SleevePatches.h"

#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "presentation/figures/FigureParts.h"
#include "shell/PoolObject.h"
#include "shell/SimplePoolManager.h"

using engine::Object;
using engine::Ref;

namespace {
// clang-format off
const char* const kPatchPools[30] = {
    "CharityPatchHarbourlight", "CharityPatchKestrelwing", "ClassPatchZedezuer",    "ClassPatchDirectAction",
    "ClassPatchFireteamLeader", "ClassPatchIntelligence",  "ClassPatchMedic",       "ClassPatchWeaponsSargeant",
    "AttributePatchAccuracy",   "AttributePatchCritical",  "AttributePatchDamage",  "AttributePatchEvasion",
    "AttributePatchHealth",     "AttributePatchSpeed",     "00CaregiverPatch",      "00DiehardPatch",
    "00MarksmanPatch",          "00MasterExploderPatch",   "00NinjaPatch",          "00OverkillPatch",
    "00ReaperPatch",            "00RunAndGunPatch",        "00SharpshooterPatch",   "00SmoothOperatorPatch",
    "00SpecialistPatch",        "00SpeedsterPatch",        "00SprayAndPrayPatch",   "00TankPatch",
    "00UpClosePatch",           "001MuricaPatch"};
// clang-format on

// The flag patch has a model for the second slot only.
constexpr int kLastFirstSlotPatch = 28;

// A worn patch's place on its mount; a T-shirt sits the patches differently.
struct PatchPlace {
    engine::Vector3 at, euler, scale;
};
// Places are local to the mount, with angles in degrees: 356.36 is a turn of -3.64. The second
// slot's scale of -1 on both y and z amounts to a half turn about x, so the patch is turned over
// but not mirrored.
PatchPlace PlaceOf(bool second, bool tshirt) {
    if (!second)
        return tshirt ? PatchPlace{{0.01994456f, 0.01988539f, -0.03111141f},
                                   {356.36f, 11.0691f, 9.048568f},
                                   {1, 1, 1}}
                      : PatchPlace{{0.004507295f, -0.00268031f, 0.01009823f},
                                   {0.006566447f, 0.006566447f, 0.07f},
                                   {1, 1, 1}};
    return tshirt
               ? PatchPlace{{-0.00488f, 0.0003487f, 0.0224f}, {358.58f, 357.3257f, 332.0331f}, {1, -1, -1}}
               : PatchPlace{{-0.03312334f, -0.038451f, -0.002735049f}, {359.4489f, 5.f, 321.f}, {1, -1, -1}};
}

// The pool a patch came from: its copies are named after the pool with a running number.
std::string PoolOf(const Object& patch) {
    // Digits are cut from the end only, so "00NinjaPatch12" gives "00NinjaPatch" with its leading
    // zeros kept. A pool name must therefore not end in a digit, or its copies would not find
    // their way back.
    std::string name = patch.name();
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
    return name;
}

// A patch model's colour, steady for its name: patches tell apart by colour on the small figures.
engine::Color PatchColor(const std::string& pool) {
    // An FNV-1a hash, which relies on unsigned overflow wrapping round. Only the hue comes from
    // it: a hash of 400 leaves 40, a hue of 40/360.
    unsigned hash = 2166136261u;
    for (char c : pool) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return engine::Color::HSVToRGB(float(hash % 360u) / 360.f, 0.7f, 0.9f);
}
}  // namespace

std::string SleevePatches::PoolName(int id) {
    // The id is the index in the table, so 6 gives "ClassPatchMedic". Reordering the names would
    // change the patch that a soldier's stored id shows.
    return id >= 0 && id < 30 ? kPatchPools[id] : "";
}

void SleevePatches::MakePools(Object* parent) {
    if (SimplePoolManager* pools = SimplePoolManager::Instance()) {
        MakePools(*pools);
        return;
    }
    MakePools(*Object::Create("SimplePools", parent)->AddComponent<SimplePoolManager>());
}

void SleevePatches::MakePools(SimplePoolManager& pools) {
    Object* shelf = nullptr;
    for (const char* name : kPatchPools) {
        // A pool that exists is skipped, so a repeated call adds just the missing ones.
        if (pools.GetPool(name)) continue;
        if (!shelf) {
            shelf = Object::Create("PatchModels", pools.gameObject());
            // The models are blueprints to copy from; the inactive shelf keeps them out of the
            // scene's view.
            shelf->SetActive(false);
        }
        Object* model = Object::Create(name, shelf);
        FigureParts::Box(*model, "Patch", {0.12f, 0.12f, 0.015f}, {0, 0, 0.01f}, PatchColor(name));
        auto pool = std::make_shared<SimplePoolManager::ObjectPool>();
        pool->poolName = name;
        pool->objectBlueprint = Ref<const Object>(model);
        pools.AddPool(std::move(pool));
    }
}

void SleevePatches::Put(Ref<Object>& worn, int id, Object* mount, bool second, bool tshirt) {
    SimplePoolManager* pools = SimplePoolManager::Instance();
    // The old patch goes first, before the new id or the mount is looked at, so a call with id -1
    // serves to clear the slot.
    if (Object* old = worn.get()) {
        // Back to its pool, or gone when it came from none.
        auto pool = pools ? pools->GetPool(PoolOf(*old)) : nullptr;
        if (pool)
            pool->DestroyObject(old, true);
        else
            Object::DestroyImmediate(old);
    }
    worn.reset();
    const std::string name = PoolName(id);
    auto pool = pools && !name.empty() && mount ? pools->GetPool(name) : nullptr;
    if (!pool) return;
    Object* patch = nullptr;
    if (auto made = pool->SpawnObject(true, true)) patch = made->sceneObject.get();
    if (!patch) return;
    // The parent comes before the pose, because Place sets position, angles and scale relative to
    // the mount.
    patch->SetParent(mount, false);
    Place(*patch, second, tshirt);
    worn = patch;
}

void SleevePatches::Place(Object& patch, bool second, bool tshirt) {
    const PatchPlace place = PlaceOf(second, tshirt);
    patch.transform().setLocalPosition(place.at);
    patch.transform().setLocalEulerAngles(place.euler);
    patch.transform().setLocalScale(place.scale);
}

void SleevePatches::MakeMounts(Object& body) {
    for (bool second : {false, true}) {
        const char* name = second ? "PatchParent2" : "PatchParent";
        // A mount already there is kept, so repeated calls make no second one.
        if (body.FindChild(name)) continue;
        Object* mount = Object::Create(name, &body);
        mount->transform().setLocalPosition({second ? -0.27f : 0.27f, 1.25f, 0.08f});
    }
}

void SleevePatches::WearInBattle(PlayerCharacter& soldier) {
    Object* body = soldier.gameObject();
    if (!body) return;
    // Mounts the soldier already has stay as they are; just the missing references are filled from
    // his body.
    if (!soldier.patchParent || !soldier.patchParent2) {
        MakeMounts(*body);
        if (!soldier.patchParent) soldier.patchParent = Ref<Object>(body->FindChild("PatchParent"));
        if (!soldier.patchParent2) soldier.patchParent2 = Ref<Object>(body->FindChild("PatchParent2"));
    }
    // Without a record both ids are -1, and Put then empties both slots.
    const int first = soldier.record.myInfo ? soldier.record.myInfo->patchID : -1;
    const int second = soldier.record.myInfo ? soldier.record.myInfo->patchID2 : -1;
    // Id 29 becomes -1 here and leaves the first slot empty, while the second slot below accepts
    // it.
    Put(soldier.myPatch, first <= kLastFirstSlotPatch ? first : -1, soldier.patchParent.get(), false, false);
    Put(soldier.myPatch2, second, soldier.patchParent2.get(), true, false);
}
