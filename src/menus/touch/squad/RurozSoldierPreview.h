#pragma once
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/touch/squad/RurozSquaddieLink.h"

class PlayerCharacter;
class RurozSaveDataSquaddie;

// A soldier card with a 3D soldier: watches the soldier record it shows, shows his name, class, level,
// patches and four headline figures (as HIGH/MED/LOW labels or block bars), and plays the check-out
// animations when the player tries on gear or a gun. Only one preview starts a check-out at a time.
class RurozSoldierPreview : public engine::Component, public IRefreshable {
public:
    enum class CheckOut { None, Gear, Rifle, Shotgun };
    enum class statMode { hiMedLo = 0, blocks = 1 };

    // The soldier shown, 1..4 of the selected squad.
    int soldierID = 1;
    engine::Ref<PlayerCharacter> soldierMan;
    // A card of the recruitment wizard: while a squad is recruited its model is one of the wizard's, in
    // the squad's default clothing and holding the gun model `creationGunName` (while a fallen soldier is
    // replaced, the squad's own model of the soldier replaced).
    bool creationMode = false;
    std::string creationGunName;
    // The check-out this preview plays, None once it has played.
    CheckOut playing = CheckOut::None;

    // The figures of the last refresh.
    int effectiveAccuracy = 0;
    float moveSpeed = 0.f;
    int hitPoints = 0;
    float power = 0.f;
    int frameRefreshed = -1;
    // How many times the figures were worked out (a second refresh in one frame reuses them).
    int computeCount = 0;

    void Refresh() override;
    // Takes the menu model of this card's soldier, and in creation mode dresses the wizard's models.
    void SpawnSoldierModel();
    // The card shows the wizard's models now (creation mode, a squad recruited, no replacement).
    bool ShowsRecruits() const;
    // The headline figures of a soldier record with the model that shows him (none: no gun, no gear).
    struct Figures {
        int accuracy = 0;
        float moveSpeed = 0.f;
        int hitPoints = 0;
        float power = 0.f;
    };
    static Figures ComputeFigures(const RurozSaveDataSquaddie& record, const PlayerCharacter* model);
    // Below 0.3 "LOW", above 0.7 "HIGH", otherwise "MED".
    static std::string HiMedLo(float fraction);
    static std::string patchSprite(int id);
    static std::string patchDescriptionShort(int id, const RurozSaveDataSquaddie& record);
    static statMode getCurrStatMode();
    // Also stores "CurrSoldierStatMode" (1 bars, 0 labels); nothing reads it back.
    static void setCurrStatMode(statMode mode);
    static void toggleStatMode();
    // A card under `parent` with the named children the refresh fills (texts, patch slots, bars).
    static RurozSoldierPreview* Create(engine::Object* parent, int soldier);

    void startCheckingOutGear();
    void startCheckingOutRifle();
    void startCheckingOutShotgun();
    // The shared flag: a preview is playing a check-out.
    static bool checkOutStarted();

protected:
    void Start() override;
    // Outside the wizard, a card shown again dresses the models afresh from the records.
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartCheckOut(CheckOut kind);
    void Watch(bool on);
    void ShowFigures(const RurozSaveDataSquaddie& record);
    void ShowPatch(int id, const RurozSaveDataSquaddie& record, const std::string& slot);
    float checkOutTime_ = 0.f;
    bool started_ = false;
    // The squad whose record this card is registered with; -1 for none.
    RurozSquaddieLink link_;
};
