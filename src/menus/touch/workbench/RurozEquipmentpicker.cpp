/*
 * Lets the player choose which piece to recolour, then hands over to the colour picker. Show opens
 * the registered picker for either a workbench or a soldier and offers the matching buttons.
 * SetType takes the chosen piece, closes this panel and opens the colour picker with a callback
 * that paints the workbench's gun or stores the colour in the soldier's record and repaints his
 * preview. The static handle decides which picker Show acts on, so a picker must be registered
 * before Show has any effect.
 */
#include "menus/touch/workbench/RurozEquipmentpicker.h"

#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "menus/touch/workbench/RurozPickEquipmentEvent.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ShellSceneKit.h"

using engine::Color;
using engine::Object;
using engine::Ref;
using Type = EquipmentPiece::EquipmentType;

namespace {
// Kept in a function so that the handle is constructed at first use, whatever order the static
// objects are set up in.
Ref<RurozEquipmentpicker>& Picker() {
    static Ref<RurozEquipmentpicker> picker;
    return picker;
}
const engine::ResetRegistration kReset{"RurozEquipmentpicker", engine::ResetScope::Process,
                                       [] { Picker() = {}; }};

// Whether the workbench's preview gun has a part in the place of that piece; true for pieces that are not
// parts (the gun body).
bool HasPart(Gun& gun, Type type, const char** message) {
    // Points at the handle inside the gun, so the test at the end sees the part fitted now. The
    // message is set even when the part is there; callers use it only after a false result.
    const Ref<GunAttachment>* part = nullptr;
    switch (type) {
        case Type::Grip:
            part = &gun.gripAttachment, *message = "youHaveNoGrip";
            break;
        case Type::SightsOptics:
            part = &gun.sightsAttachment, *message = "youHaveNoSights";
            break;
        case Type::UpperRail:
            part = &gun.upperRailAttachment, *message = "youHaveNoIR";
            break;
        case Type::Muzzle:
            part = &gun.muzzleAttachment, *message = "youHaveNoMuzzle";
            break;
        case Type::SideRail:
            part = &gun.sideRailAttachment, *message = "youHaveNoLight";
            break;
        default:
            return true;
    }
    return bool(*part);
}
}  // namespace

RurozEquipmentpicker* RurozEquipmentpicker::Instance() {
    return Picker().get();
}

bool RurozEquipmentpicker::IsActive() {
    RurozEquipmentpicker* p = Instance();
    return p && p->gameObject()->activeSelf();
}

// Where several pickers exist, the last one registered is the one Show opens.
void RurozEquipmentpicker::SetActiveInstance() {
    Picker() = this;
}

// Registers itself before hiding, so Show can still reach the picker while it is inactive.
void RurozEquipmentpicker::Awake() {
    Picker() = this;
    if (Object* invisible = RurozHelper::GetChild(gameObject(), "InvisibleThis")) invisible->SetActive(true);
    gameObject()->SetActive(false);
}

void RurozEquipmentpicker::OnDestroy() {
    // A picker that has already been replaced must not clear the handle of its successor.
    if (Picker().get() == this) Picker() = {};
}

void RurozEquipmentpicker::Show(bool aShow, RurozWorkbenchDetailsPanel* aWorkbench,
                                RurozFullscreenView* aFullscreen, int aSoldierID,
                                RurozSoldierPreview* aPreview) {
    RurozEquipmentpicker* p = Instance();
    if (!p) return;
    // All four targets are overwritten on each call, closing included, so a caller that still
    // needs them has to copy them first.
    p->workbench = Ref<RurozWorkbenchDetailsPanel>(aWorkbench);
    p->fullscreen = Ref<RurozFullscreenView>(aFullscreen);
    p->preview = Ref<RurozSoldierPreview>(aPreview);
    p->soldierID = aSoldierID;
    if (aShow && aFullscreen) aFullscreen->SetFullscreen(true);
    p->gameObject()->SetActive(aShow);
    // The workbench recolours the gun and its parts, a soldier his clothing.
    const bool forSoldier = aSoldierID != -1;
    for (RurozPickEquipmentEvent* button :
         RurozHelper::GetComponents<RurozPickEquipmentEvent>(p->gameObject())) {
        const Type t = button->aType;
        const bool clothing = t == Type::Uniform || t == Type::BodyArmor || t == Type::Helmet;
        // For a soldier the uniform, vest and helmet buttons show and the gun pieces hide; with
        // soldier id -1 it is the other way round.
        button->gameObject()->SetActive(clothing == forSoldier);
    }
    if (!forSoldier) return;
    RurozUISlider* root = RurozUISlider::Instance();
    if (!root) return;
    if (aShow) {
        // Remembers the sliding state for the matching close. Openings and closings for a soldier
        // have to alternate: a second opening would remember the state already switched off.
        p->prevSlideState = root->enableSliding;
        root->enableSliding = false;
    } else {
        root->enableSliding = p->prevSlideState;
    }
}

// Falls back to a fixed colour when the bench has no custom gun or the piece has no colour field.
Color RurozEquipmentpicker::WorkbenchStartColor(RurozWorkbenchDetailsPanel& bench, Type type) {
    RurozGunSaveInfo* gun = bench.customGun();
    int32_t* field = gun ? RurozWorkbenchDetailsPanel::ColorField(*gun, type) : nullptr;
    return RurozColorpicker::IntToColor(field ? *field : 0xFF0000);
}

bool RurozEquipmentpicker::SetType(Type aType) {
    RurozWorkbenchDetailsPanel* bench = workbench.get();
    // Taken before Show below clears the member; the rest of the method tells workbench from
    // soldier by this pointer.
    if (bench && aType != Type::Gun) {
        const char* message = nullptr;
        Gun* gun = bench->previewGun();
        // A missing part has nothing to paint, so the player gets a message and this panel stays
        // open. Without a preview gun the check is skipped.
        if (gun && !HasPart(*gun, aType, &message)) {
            const std::string ok = LocStrings::strings["ok"];
            RurozMessageBox::ShowPanel(LocStrings::strings["noAttachment"], LocStrings::strings[message],
                                       RurozMsg::OKOnly, "", ok, "", ok);
            return false;
        }
    }
    const int soldier = soldierID;
    Ref<RurozSoldierPreview> soldierPreview = preview;
    // Passes the soldier id along so that closing also restores sliding, which Show does only for
    // a soldier.
    Show(false, nullptr, nullptr, soldier, soldierPreview.get());
    if (bench) {
        // Set before the colour picker opens, so the bench already knows the piece when the first
        // colour arrives.
        bench->selectedEquipment = aType;
        // The callback runs after this method has returned, so it holds a handle and tests it
        // instead of keeping the raw pointer.
        Ref<RurozWorkbenchDetailsPanel> target(bench);
        auto paint = [target](Color c) {
            if (target) target->SetColor(c);
        };
        RurozColorpicker::Show(WorkbenchStartColor(*bench, aType), paint, paint);
    } else {
        // The callback reads these three members from this picker, while Show wrote to the
        // registered one, so they are set here explicitly.
        loadoutType = aType;
        soldierID = soldier;
        preview = soldierPreview;
        // The picker opens on the piece's own colour. Whenever it hands that start colour back (on
        // opening, and as the cancel), the integer the record held is put back as it was: packing it
        // afresh would turn a stored -1 (the model's own colour) into white.
        RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(soldier);
        int32_t* field = record ? ClothingField(*record, aType) : nullptr;
        // Copied by value: the record's field changes while colours are tried, and the callback
        // must still be able to put the first one back.
        const int32_t stored = field ? *field : 0;
        const Color start = RurozColorpicker::IntToColor(stored);
        Ref<RurozEquipmentpicker> self(this);
        auto paint = [self, start, stored](Color c) {
            if (!self) return;
            if (c == start)
                self->StoreLoadoutColor(stored);
            else
                self->SetLoadoutColor(c);
        };
        RurozColorpicker::Show(start, paint, paint);
    }
    if (RurozColorpicker* colors = RurozColorpicker::Instance()) colors->UpdateSwatchColors();
    return true;
}

// The pointer leads into the record itself, so writing through it changes the soldier. Gun pieces
// have no field here and give null.
int32_t* RurozEquipmentpicker::ClothingField(RurozSaveDataSquaddie& record, Type type) {
    if (type == Type::Uniform) return &record.uniformColor;
    if (type == Type::BodyArmor) return &record.vestColor;
    if (type == Type::Helmet) return &record.helmetColor;
    return nullptr;
}

// Packs the colour first; a packed value that must survive unchanged goes straight to
// StoreLoadoutColor.
void RurozEquipmentpicker::SetLoadoutColor(Color aColor) {
    StoreLoadoutColor(RurozColorpicker::ColorToInt(aColor));
}

void RurozEquipmentpicker::StoreLoadoutColor(int32_t aPacked) {
    RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(soldierID);
    if (!record) {
        engine::Log::Error("no soldier record " + std::to_string(soldierID) + " to colour");
        return;
    }
    int32_t* field = ClothingField(*record, loadoutType);
    // An unchanged colour isn't saved again, but the preview below is repainted either way.
    if (field && *field != aPacked) {
        *field = aPacked;
        // Stored at once, as every other change of the soldier's gear is.
        record->Save();
    }
    if (preview && preview->soldierMan) {
        // A piece back on its own colour is dressed afresh: painting leaves no colour to go back to.
        if (aPacked <= 0)
            if (RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance())
                meshes->RefreshGear(PlayerValues::CurrentlySelectedSquadIndex(), false);
        // Comes after the redress so that the fresh gear also gets the record's colours; all three
        // pieces are painted, not just the changed one.
        RurozSoldierMeshes::PaintGear(*preview->soldierMan, record->uniformColor, record->vestColor,
                                      record->helmetColor);
    } else {
        engine::Log::Warning("Preview is stil null!");
    }
}

RurozEquipmentpicker* RurozEquipmentpicker::Create(Object* parent) {
    Object* panel = ShellSceneKit::AddChild(parent, "Equipmentpicker", {0, -200, 0});
    ShellSceneKit::AddSprite(panel, "PickerBackground", "White", 1100, 110, Color(0.07f, 0.09f, 0.12f, 0.96f),
                             {})
        ->depth = 20;
    // Created before the picker component is added, because Awake looks this child up and
    // activates it.
    ShellSceneKit::AddChild(panel, "InvisibleThis")->SetActive(false);
    struct Piece {
        const char* name;
        const char* caption;
        Type type;
    };
    const Piece pieces[] = {{"PickGun", "BODY", Type::Gun},
                            {"PickGrip", "GRIP", Type::Grip},
                            {"PickSights", "SIGHTS", Type::SightsOptics},
                            {"PickIR", "IR", Type::UpperRail},
                            {"PickMuzzle", "MUZZLE", Type::Muzzle},
                            {"PickLight", "LIGHT", Type::SideRail},
                            {"PickUniform", "UNIFORM", Type::Uniform},
                            {"PickVest", "VEST", Type::BodyArmor},
                            {"PickHelmet", "HELMET", Type::Helmet}};
    auto* picker = panel->AddComponent<RurozEquipmentpicker>();
    // Nine buttons 120 apart run from -480 to 480, which centres the row; at 112 wide they leave
    // gaps of 8. A tenth piece would need a new start and a wider background.
    float x = -480;
    for (const Piece& piece : pieces) {
        engine::Button* button =
            RurozMenuLayout::AddButton(panel, piece.name, piece.caption, {x, 0, 0}, 112, 64);
        // Depths stack the row: background 20, button 21, caption 22.
        button->GetComponent<engine::Sprite>()->depth = 21;
        if (auto* caption = RurozHelper::GetComponent<engine::Widget>(button->gameObject(), "Caption")) {
            caption->depth = 22;
        }
        auto* event = button->gameObject()->AddComponent<RurozPickEquipmentEvent>();
        event->aType = piece.type;
        event->picker = Ref<RurozEquipmentpicker>(picker);
        x += 120;
    }
    return picker;
}
