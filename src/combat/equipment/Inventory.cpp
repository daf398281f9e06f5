/*
 * Keeps one process-wide item catalogue, read from a text resource, and the owned and equipped
 * counts of each item, stored as JSON under one key. Constructing an Inventory reloads both: the
 * catalogue first, because the counts are then completed with an entry for each listed item. Count
 * changes stay in memory until SaveInventoryEquipmentStates runs, so a reload drops those not
 * saved. Bad input is logged and skipped, and a stored text that could not be fully read is
 * protected from being overwritten without cause.
 */
#include "combat/equipment/Inventory.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/data/TextLines.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "shell/ZiruvOrava.h"

using engine::Log;
using Type = EquipmentPiece::EquipmentType;

namespace {

constexpr const char* kItemTypesResource = "itemTypes";
constexpr const char* kStatesKey = "InventoryEquipmentStates";

// Keeps empty parts, so positions stay fixed: "a||b" gives three parts, and an empty text gives
// one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// One "id|typeword|silver|gold|stock" line as a catalogue record; none (logged) when malformed.
std::unique_ptr<EquipmentPiece> ParseItemLine(const std::string& line, int lineNumber) {
    std::vector<std::string> fields = Split(line, '|');
    std::string where = std::string(kItemTypesResource) + " line " + std::to_string(lineNumber);
    // Fields after the fifth are ignored.
    if (fields.size() < 5 || fields[0].empty()) {
        Log::Warning("skipped " + where + ": expected id|type|silver|gold|stock");
        return nullptr;
    }
    auto piece = std::make_unique<EquipmentPiece>();
    if (!engine::Numbers::TryParseInt(fields[2], piece->silverPrice) ||
        !engine::Numbers::TryParseInt(fields[3], piece->goldPrice)) {
        Log::Warning("skipped " + where + ": the prices must be whole numbers");
        return nullptr;
    }
    // A negative price would pay the player for buying.
    if (piece->silverPrice < 0 || piece->goldPrice < 0) {
        Log::Warning("skipped " + where + ": the prices must not be below 0");
        return nullptr;
    }
    piece->equipmentId = fields[0];
    // An unknown type word does not reject the line; the item becomes a consumable.
    piece->equipmentType = Inventory::StringToEquipmentType(fields[1]);
    // Only an exact "T" marks stock.
    piece->isStock = fields[4] == "T";
    return piece;
}

// A stored "owned,equipped,stock" value; false when owned or equipped is not a whole number. A missing
// or other stock part means not stock.
bool ParseHolding(const nlohmann::json& value, Inventory::InventoryEquipmentPiece& holding) {
    // "3,1,1" reads as 3 owned, 1 equipped, stock. On false the owned count may already be
    // written, so the caller has to discard the holding.
    std::string text;
    if (value.is_string())
        text = value.get<std::string>();
    else if (value.is_number())
        text = value.dump();
    else
        return false;
    std::vector<std::string> parts = Split(text, ',');
    if (parts.size() < 2 || !engine::Numbers::TryParseInt(parts[0], holding.owned) ||
        !engine::Numbers::TryParseInt(parts[1], holding.equipped))
        return false;
    int stock = 0;
    holding.isStock = parts.size() >= 3 && engine::Numbers::TryParseInt(parts[2], stock) && stock == 1;
    return true;
}

}  // namespace

Inventory::EquipmentCatalogue Inventory::allEquipment;
Inventory::StatusMap Inventory::equipmentStatus;
// Set when a load had to pass over some stored text; a save that would change nothing then leaves
// that text alone.
bool Inventory::storedStatesUnreadable_ = false;
// The encoded counts right after such a load, against which a save looks for changes.
std::string Inventory::statesAsRead_;
// Net moves per item id that the equipped counts include but the stored text must not.
std::map<std::string, int32_t, std::less<>> Inventory::unstoredMoves_;

// The catalogue keeps ownership; the pointer holds until the catalogue is cleared or reloaded.
EquipmentPiece* Inventory::EquipmentCatalogue::find(std::string_view id) const {
    auto it = index_.find(std::string(id));
    return it == index_.end() ? nullptr : pieces_[it->second].get();
}

// The index takes the position the piece is about to get. For a known id nothing is inserted, and
// the rejected piece is destroyed on return.
bool Inventory::EquipmentCatalogue::add(std::unique_ptr<EquipmentPiece> piece) {
    if (!index_.emplace(piece->equipmentId, pieces_.size()).second) return false;
    pieces_.push_back(std::move(piece));
    return true;
}

// Both go together, since the index holds positions in the list.
void Inventory::EquipmentCatalogue::clear() {
    pieces_.clear();
    index_.clear();
}

Inventory::Inventory() {
    LoadInventoryItems();
}

void Inventory::LoadInventoryItems() {
    allEquipment.clear();
    std::optional<std::string> text = engine::Resources::LoadText(kItemTypesResource);
    // Not fatal: the loop sees an empty text, and the stored counts are still loaded.
    if (!text) Log::Error("the equipment list \"itemTypes\" is missing; the store starts empty");
    int lineNumber = 0;
    for (const std::string& line : engine::TextLines::Split(text.value_or(""))) {
        // Counts blank and comment lines too, so that logged numbers match the resource.
        ++lineNumber;
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        std::unique_ptr<EquipmentPiece> piece = ParseItemLine(line, lineNumber);
        if (!piece) continue;
        // Copied first because `add` takes the piece over even when it refuses it.
        std::string id = piece->equipmentId;
        if (!allEquipment.add(std::move(piece)))
            Log::Warning("skipped itemTypes line " + std::to_string(lineNumber) + ": \"" + id +
                         "\" is listed twice; the first line counts");
    }
    LoadInventoryEquipmentStates();
}

// Matches whole words, case included.
Type Inventory::StringToEquipmentType(std::string_view word) {
    static const std::array<std::pair<std::string_view, Type>, 15> words = {{
        {"uniform", Type::Uniform},
        {"bodyArmor", Type::BodyArmor},
        {"helmet", Type::Helmet},
        {"gun", Type::Gun},
        {"stock", Type::Stock},
        {"barrel", Type::Barrel},
        {"trigger", Type::Trigger},
        {"grip", Type::Grip},
        {"sightsOptics", Type::SightsOptics},
        {"upperRail", Type::UpperRail},
        {"railSystem", Type::RailSystem},
        {"magazine", Type::Magazine},
        {"muzzle", Type::Muzzle},
        {"sideRail", Type::SideRail},
        {"kitItem", Type::KitItem},
    }};
    for (const auto& [text, type] : words)
        if (text == word) return type;
    return Type::Consumable;
}

void Inventory::LoadInventoryEquipmentStates() {
    equipmentStatus.clear();
    storedStatesUnreadable_ = false;
    statesAsRead_.clear();
    // The soldiers are read back without their unstored moves, and so are the counts.
    unstoredMoves_.clear();
    if (ZiruvOrava::HasKey(kStatesKey)) {
        std::string error;
        std::optional<nlohmann::json> stored = engine::Json::Parse(ZiruvOrava::GetString(kStatesKey), &error);
        if (!stored || !stored->is_object()) {
            Log::Warning(std::string("the stored ") + kStatesKey +
                         " is not a JSON object; every item starts with nothing owned" +
                         (error.empty() ? "" : " (" + error + ")"));
            storedStatesUnreadable_ = true;
        } else {
            for (const auto& [id, value] : stored->items()) {
                InventoryEquipmentPiece holding;
                if (!ParseHolding(value, holding)) {
                    Log::Warning(std::string("the stored ") + kStatesKey + " of \"" + id + "\" is " +
                                 value.dump() + ", not owned,equipped,stock; it starts with nothing owned");
                    // One bad entry does not cost the others; it is left out here and gets the
                    // default below if the catalogue lists it.
                    storedStatesUnreadable_ = true;
                    continue;
                }
                // Ids the catalogue doesn't list are kept as well, so the next save writes them
                // back.
                equipmentStatus.insert_or_assign(id, holding);
            }
        }
    }
    // Runs after the stored entries so that it only fills gaps, with nothing owned or equipped and
    // the stock flag from the catalogue.
    for (const auto& piece : allEquipment)
        if (!equipmentStatus.count(piece->equipmentId))
            equipmentStatus.emplace(piece->equipmentId, InventoryEquipmentPiece{piece->isStock, 0, 0});
    // Taken after the gaps are filled; otherwise those defaults would look like a change at the
    // next save.
    if (storedStatesUnreadable_) statesAsRead_ = EncodeEquipmentStates();
}

// Moving one item from a to b notes -1 for a and +1 for b, and moving it back returns both to 0.
// An empty id stands for no item on that side. The equipped counts themselves are not touched
// here.
void Inventory::RecordUnstoredMove(std::string_view from, std::string_view to) {
    if (from == to) return;
    if (!from.empty()) --unstoredMoves_[std::string(from)];
    if (!to.empty()) ++unstoredMoves_[std::string(to)];
}

std::string Inventory::EncodeEquipmentStates() {
    nlohmann::json states = nlohmann::json::object();
    for (const auto& [id, holding] : equipmentStatus) {
        const auto moved = unstoredMoves_.find(id);
        // With 5 equipped and an unstored net move of +2, 3 is written. The 64-bit type keeps the
        // subtraction from overflowing.
        const int64_t equipped =
            int64_t(holding.equipped) - (moved == unstoredMoves_.end() ? 0 : moved->second);
        states[id] = std::to_string(holding.owned) + "," + std::to_string(equipped) + "," +
                     (holding.isStock ? "1" : "0");
    }
    // Invalid UTF-8 in an id is replaced; the default handler would throw and lose the whole save.
    return states.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Inventory::SaveInventoryEquipmentStates() {
    std::string text = EncodeEquipmentStates();
    // Equal counts always encode to equal text, because JSON object keys are sorted. So an
    // unreadable text survives until a count really changes, and then it is replaced as a whole.
    if (storedStatesUnreadable_ && text == statesAsRead_) {
        Log::Warning(std::string("left the unreadable stored ") + kStatesKey +
                     " as it is: nothing has changed");
        return;
    }
    ZiruvOrava::SetString(kStatesKey, text);
    // The stored text is now one this code wrote, so later saves need no comparison. The unstored
    // moves stay on record and are subtracted again next time.
    storedStatesUnreadable_ = false;
    statesAsRead_.clear();
}

std::vector<std::string> Inventory::AllEquipmentIdsOfType(Type type) {
    std::vector<std::string> ids;
    for (const auto& piece : allEquipment)
        if (piece->equipmentType == type) ids.push_back(piece->equipmentId);
    return ids;
}

// In catalogue order; the pointers are borrowed and end with the next load.
std::vector<EquipmentPiece*> Inventory::AllEquipmentPiecesOfType(Type type) {
    std::vector<EquipmentPiece*> pieces;
    for (const auto& piece : allEquipment)
        if (piece->equipmentType == type) pieces.push_back(piece.get());
    return pieces;
}

// An unknown id is logged and gives null, which the callers below turn into not available, 0 or no
// change.
Inventory::InventoryEquipmentPiece* Inventory::Holding(std::string_view itemID) {
    auto it = equipmentStatus.find(itemID);
    if (it != equipmentStatus.end()) return &it->second;
    Log::Warning("the equipment store holds no item \"" + std::string(itemID) + "\"");
    return nullptr;
}

bool Inventory::isItemAvailable(std::string_view itemID) {
    const InventoryEquipmentPiece* holding = Holding(itemID);
    return holding && holding->Available();
}

// Ignores the stock flag: a stock item with none owned and 2 equipped gives -2.
int32_t Inventory::numAvailableInInventory(std::string_view itemID) {
    const InventoryEquipmentPiece* holding = Holding(itemID);
    return holding ? holding->owned - holding->equipped : 0;
}

// A negative delta takes items off.
void Inventory::ChangeEquipped(std::string_view itemID, int32_t delta) {
    if (InventoryEquipmentPiece* holding = Holding(itemID)) holding->equipped += delta;
}

// Clears memory only; the stored text remains, and the catalogue is empty until the next load.
void Inventory::ResetForTests() {
    allEquipment.clear();
    equipmentStatus.clear();
    storedStatesUnreadable_ = false;
    statesAsRead_.clear();
    unstoredMoves_.clear();
}

namespace {
const engine::ResetRegistration kReset{"Inventory", engine::ResetScope::Process,
                                       [] { Inventory::ResetForTests(); }};
}  // namespace
