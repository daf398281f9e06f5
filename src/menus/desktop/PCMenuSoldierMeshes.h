#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class PlayerCharacter;
class RurozSoldierMeshes;

// The one holder of the desktop pages' four soldier models, which every page borrows: built for a squad
// and dressed from its records (patches, the saved gun, clothing, face and skin), placed by the page that
// shows them. Building and dressing are the menus' shared soldier models (RurozSoldierMeshes, with the eight
// squad types' templates and the patch models, under this object); this holder always builds anew and
// places, shows and hides the models for the pages.
class PCMenuSoldierMeshes : public engine::Component {
public:
    static PCMenuSoldierMeshes* Instance();

    int currSquad = -2;
    // Seconds left of each model's check-out; -666 for none.
    std::array<float, 4> checkoutCountdowns{-666, -666, -666, -666};
    bool hasChangedSquad = false;

    // Rebuilds the four models, always. In creation mode `squad` is the squad type and the models stay
    // undressed; otherwise they are dressed from squad `squad`'s records.
    void ChangeSquad(int squad, bool creationMode);
    void RefreshGuns(int squad, bool updateAttachments);
    void RefreshGear(int squad);
    // Model 0..3 wears those clothing ids in their own colours.
    void setGear(int soldierIndex, const std::string& uniformToLoad, const std::string& vestToLoad,
                 const std::string& helmetToLoad, const std::string& facegearToLoad);
    void RefreshGun(int i, const std::string& previewGun);
    void SetSkinColor(int model, int portrait);
    // Plays the check-out of kind 1 (rifle, 2.25 s), 2 (shotgun, 3 s) or 3 (gear, 3 s) on model 0..3.
    void Checkout(int checkoutType, int index);
    void lineup4Guys(float yPos);
    void positionGuyForNaming(int index);
    void parentGuysToTransform(engine::Object* parent);
    void showDude(int i);
    void showDudes();
    void hideDude(int i);
    void hideDudes();
    // Model of soldier slot 1..4; none before the first build.
    PlayerCharacter* GetSoldier(int index) const;
    static void SetLayerRecursive(engine::Object* object, int layer);

    static constexpr int kMenuLayer = 10;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    RurozSoldierMeshes* models() const;
    // The desktop knows patches 0..13 (the charity, class and attribute patches); others show none here.
    static constexpr int kLastPatch = 13;
    void DropUnknownPatches(int squad);
    engine::Ref<RurozSoldierMeshes> models_;
    engine::Object* Model(int i) const;
};
