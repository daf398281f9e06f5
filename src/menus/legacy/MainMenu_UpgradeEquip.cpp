/*
 * Builds the part list for the kind in MainMenu_Controller::upgradeType, tracks the marked row and
 * equips the choice. Opening fills the rows from the catalogue and then marks the soldier's own
 * piece. A row press only moves the mark and remembers the piece's id; the equip button takes that
 * id, checks it against the list and the inventory, and swaps it into the slot. pieces and
 * buttonElements share one index and one length, while buttons may be longer because it keeps the
 * rows of earlier lists.
 */
#include "menus/legacy/MainMenu_UpgradeEquip.h"

#include <algorithm>

#include "combat/CharacterInfo.h"
#include "combat/equipment/Inventory.h"
#include "combat/equipment/UnstoredPartSwaps.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/ui/DraggablePanel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/legacy/MainMenu_MarketplaceButton.h"
#include "shell/LocStrings.h"

namespace {
using Type = EquipmentPiece::EquipmentType;
// Tint of the chosen row; the other rows are set back to white.
const engine::Color kMarked{0.56f, 0.56f, 0.56f, 1};

// The header key and the soldier's piece for a part kind; no key for a kind the list does not offer.
const char* HeaderKey(Type type) {
    switch (type) {
        case Type::Stock:
            return "stocks";
        case Type::Trigger:
            return "triggers";
        case Type::Grip:
            return "grips";
        case Type::SightsOptics:
            return "optics";
        case Type::UpperRail:
            return "upperRailParts";
        case Type::RailSystem:
            return "railSystems";
        case Type::Magazine:
            return "magazines";
        case Type::Muzzle:
            return "muzzles";
        case Type::SideRail:
            return "sideRailParts";
        default:
            return nullptr;
    }
}

// Covers the same nine kinds as HeaderKey and the switch in setNewUpgrade. A new kind has to be
// added to all three, and to the weapon screen's button table to be reachable. Null means an empty
// slot or a kind not offered.
EquipmentPiece* PieceInSlot(const CharacterInfo& s, Type type) {
    switch (type) {
        case Type::Stock:
            return s.getStock();
        case Type::Trigger:
            return s.getTrigger();
        case Type::Grip:
            return s.getGrip();
        case Type::SightsOptics:
            return s.getOptics();
        case Type::UpperRail:
            return s.getUpperRail();
        case Type::RailSystem:
            return s.getRailSystem();
        case Type::Magazine:
            return s.getMagazine();
        case Type::Muzzle:
            return s.getMuzzle();
        case Type::SideRail:
            return s.getSideRail();
        default:
            return nullptr;
    }
}

void SetBackground(const engine::Ref<MainMenu_MarketplaceButton>& row, engine::Color c) {
    if (row && row->background) row->background->color = c;
}
}  // namespace

// The list comes first: the marking compares against the pieces that setButton stores in the rows.
void MainMenu_UpgradeEquip::additionalInit() {
    setList();
    setCurEquipped();
}

void MainMenu_UpgradeEquip::setList() {
    engine::Object* templ = button.get();
    if (!templ) return;
    pieces = Inventory::AllEquipmentPiecesOfType(MainMenu_Controller::upgradeType);
    // Starts with empty handles, so a row left from a longer list cannot be addressed by an index
    // of this one.
    buttonElements.assign(pieces.size(), {});
    if (pieces.empty()) {
        // A kind without catalogue pieces lists nothing: every row made for an earlier list goes.
        engine::Log::Info("the part list has no pieces of this kind");
        templ->SetActive(false);
        // The hiding is done at once here, so a delayed call still pending from an earlier list is
        // dropped.
        CancelInvoke("deactivateButtons");
        deactivateButtons();
        initialized = true;
        return;
    }
    // The row store only grows. After a list of 8, a list of 5 keeps all 8 rows and uses the first
    // 5.
    if (buttons.size() < pieces.size()) buttons.resize(pieces.size());
    // The template is itself row 0, so the loop below finds that place filled and copies it only
    // for later rows.
    buttons[0] = templ;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!buttons[i]) {
            engine::Object* row = engine::Object::Instantiate(*templ, templ->parent(), false);
            row->setName("Item_Button" + std::to_string(i + 1));
            engine::Vector3 at = templ->transform().localPosition();
            // Each row is placed from the template, not from the row before: index 2 lies 2 * 115
            // = 230 below it.
            at.y -= float(i) * kRowStep;
            row->transform().setLocalPosition(at);
            row->transform().setLocalScale({1, 1, 1});
            buttons[i] = row;
        }
        // A row a shorter list switched off is shown again for this one.
        buttons[i]->SetActive(true);
        buttonElements[i] = buttons[i]->GetComponent<MainMenu_MarketplaceButton>();
        // Needs pieces and buttonElements filled at this index, since it reads both.
        setButton(int32_t(i));
    }
    // Cancelling first leaves a single pending call when lists follow each other quickly.
    CancelInvoke("deactivateButtons");
    Invoke("deactivateButtons", 0.02f);
    initialized = true;
}

// Fills one row from the piece at the same index. An index out of range or a row without its
// component is skipped.
void MainMenu_UpgradeEquip::setButton(int32_t x) {
    if (x < 0 || size_t(x) >= buttonElements.size() || !buttonElements[size_t(x)]) return;
    MainMenu_MarketplaceButton& row = *buttonElements[size_t(x)];
    EquipmentPiece* piece = pieces[size_t(x)];
    // Binding must come before the widgets are used; it looks them up below this row's own object,
    // so a copied row does not write into the template's labels.
    row.Bind();
    LocStrings::Init();
    if (row.itemName) row.itemName->text = LocStrings::strings[piece->equipmentId];
    // A gold price of at least 1 wins over silver: gold 3 with silver 500 shows "3" and the gold
    // icon, gold 0 with silver 500 shows "500" and the silver one. A silver price below zero is
    // shown as "0".
    const bool silverPriced = piece->goldPrice < 1;
    if (row.gold) row.gold->gameObject()->SetActive(!silverPriced);
    if (row.silver) row.silver->gameObject()->SetActive(silverPriced);
    if (row.itemPrice)
        row.itemPrice->text = silverPriced
                                  ? (piece->silverPrice <= 0 ? "0" : std::to_string(piece->silverPrice))
                                  : std::to_string(piece->goldPrice);
    if (row.numOwned) row.numOwned->text = std::to_string(Inventory::numAvailableInInventory(*piece));
    // The marking and the selection both read the piece from the row, so it is stored even if some
    // widgets are missing.
    row.myPiece = piece;
}

void MainMenu_UpgradeEquip::deactivateButtons() {
    // Starts at the first row the current list does not use: with 5 pieces and 8 rows, indices 5
    // to 7 are switched off. The size is read when the call runs, so a delayed call goes by the
    // list current at that time.
    for (size_t i = pieces.size(); i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->SetActive(false);
    if (engine::DraggablePanel* panel = dragPanel.get()) panel->ResetPosition();
}

void MainMenu_UpgradeEquip::setCurEquipped() {
    const Type type = MainMenu_Controller::upgradeType;
    const char* key = HeaderKey(type);
    // A kind without a header key is not offered, so neither the header nor the marking is
    // touched.
    if (!key) return;
    LocStrings::Init();
    if (header) header->text = std::string("<i>") + LocStrings::strings[key] + "</i>";
    CharacterInfo* soldier = MainMenu_Controller::ChosenSoldier();
    const EquipmentPiece* worn = soldier ? PieceInSlot(*soldier, type) : nullptr;
    if (!worn) return;
    for (size_t i = 0; i < buttonElements.size(); ++i) {
        // Pieces are matched by id and not by pointer, so the soldier's piece need not be the
        // catalogue's own object.
        const bool same = buttonElements[i] && buttonElements[i]->myPiece &&
                          buttonElements[i]->myPiece->equipmentId == worn->equipmentId;
        SetBackground(buttonElements[i], same ? kMarked : engine::Color::white());
        if (same) {
            // Both are set together: lastSelected tells setSelected which row to unmark, and
            // curSelected is what the equip button uses. Opening the list and pressing equip
            // therefore asks for the piece already worn.
            lastSelected = int32_t(i);
            curSelected = worn->equipmentId;
        }
    }
}

void MainMenu_UpgradeEquip::setSelected(int32_t x) {
    if (x < 0 || size_t(x) >= buttonElements.size() || !buttonElements[size_t(x)]) return;
    // lastSelected can come from an earlier, longer list, hence the range check before its row is
    // unmarked.
    if (lastSelected >= 0 && size_t(lastSelected) < buttonElements.size())
        SetBackground(buttonElements[size_t(lastSelected)], engine::Color::white());
    // Marking follows unmarking, so pressing the row that is marked already leaves it marked.
    SetBackground(buttonElements[size_t(x)], kMarked);
    lastSelected = x;
    if (const EquipmentPiece* piece = buttonElements[size_t(x)]->myPiece) curSelected = piece->equipmentId;
}

// Puts the piece with this id into the chosen soldier's slot for the current kind. The checks run
// before the swap, so a refused choice leaves the soldier as he was.
void MainMenu_UpgradeEquip::setNewUpgrade(const std::string& id) {
    CharacterInfo* soldier = MainMenu_Controller::ChosenSoldier();
    if (!soldier || id.empty()) return;
    const Type type = MainMenu_Controller::upgradeType;
    // The choice may be left from another kind's list: only a piece this list shows goes into the slot.
    const bool listed = std::any_of(pieces.begin(), pieces.end(),
                                    [&](const EquipmentPiece* p) { return p && p->equipmentId == id; });
    if (!listed) {
        engine::Log::Info("the part list shows no piece \"" + id + "\": nothing is equipped");
        return;
    }
    const EquipmentPiece* before = PieceInSlot(*soldier, type);
    // The old id is copied before the swap, because the slot holds another piece afterwards and
    // the record needs both ids.
    const std::string old = before ? before->equipmentId : "";
    // The piece he already wears needs no free copy, so only a real change asks the inventory for
    // at least one.
    if (old != id && Inventory::numAvailableInInventory(id) < 1) {
        engine::Log::Info("no \"" + id + "\" is free to equip");
        return;
    }
    bool swapped = false;
    switch (type) {
        case Type::Stock:
            swapped = soldier->swapStock(id);
            break;
        case Type::Trigger:
            swapped = soldier->swapTrigger(id);
            break;
        case Type::Grip:
            swapped = soldier->swapGrip(id);
            break;
        case Type::SightsOptics:
            swapped = soldier->swapOptics(id);
            break;
        case Type::UpperRail:
            swapped = soldier->swapUpperRail(id);
            break;
        case Type::RailSystem:
            swapped = soldier->swapRailSystem(id);
            break;
        case Type::Magazine:
            swapped = soldier->swapMagazine(id);
            break;
        case Type::Muzzle:
            swapped = soldier->swapMuzzle(id);
            break;
        case Type::SideRail:
            swapped = soldier->swapSideRail(id);
            break;
        default:
            // Leaves before anything is recorded, as no slot belongs to this kind.
            return;
    }
    // The soldier's stored record keeps no gun parts, so the swap lasts only for this process: it stays on
    // him through the battle's reload, and the store writes the counts without it.
    if (swapped) UnstoredPartSwaps::Record(*soldier, type, old, id);
}

void MainMenu_UpgradeEquip::ButtonPressed(const std::string& id) {
    MainMenu_Controller* controller = mainScript.get();
    if (id == "Button_Equip") {
        setNewUpgrade(curSelected);
    } else if (id == "Button_Cancel") {
        if (controller) controller->TransitionMenu(8);
    } else if (id.rfind("Item_Button", 0) == 0) {
        // The prefix "Item_Button" is 11 characters long and rows are named from 1: "Item_Button3"
        // gives 3 and selects index 2. A rest that is not a number, or is below 1, is ignored;
        // setSelected checks the upper end.
        int n = 0;
        if (engine::Numbers::TryParseInt(id.substr(11), n) && n >= 1) setSelected(n - 1);
    }
}
