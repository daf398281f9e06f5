/*
 * Runs the editing session. Each update handles the hotkeys, finds the cell under the pointer and
 * then highlights it or moves the active brush or marker there, placing it on a click. A placement
 * touches the manager's lists and the undo history, and for brushes the grid's cell codes too;
 * these must stay in step. Once placed, the object belongs to the level and a new copy of the same
 * piece follows the pointer. Initialize has to find the level manager and its grid first, or
 * updates do nothing.
 */
#include "grid/editor/LevelEditorUI.h"

#include <algorithm>

#include "ai/CustomEnemySpawn.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "grid/editor/CustomDecoMesh.h"
#include "grid/editor/CustomLevelManager.h"
#include "grid/editor/CustomLevelPieces.h"
#include "grid/editor/GridManagerEditMode.h"
#include "grid/editor/PaletteThumbnail.h"

// Set by Initialize and cleared by OnDestroy or the scene reset. Undo steps and palette callbacks
// reach the editor through it and test it at each use.
engine::Ref<LevelEditorUI> LevelEditorUI::levelEditorUI;

namespace {
const engine::ResetRegistration kReset{"LevelEditorUI.levelEditorUI", engine::ResetScope::Scene,
                                       [] { LevelEditorUI::levelEditorUI.reset(); }};

using engine::Input;
using engine::KeyCode;

void Show(engine::Object* o, Coordinates cell, int32_t turn) {
    o->SetActive(true);
    // Grid y becomes world z. The turn is negated below because the editor counts turns the
    // opposite way to the engine's yaw: turn 90 is a yaw of -90.
    o->transform().setPosition({float(cell.x), 0, float(cell.y)});
    o->transform().setRotation(engine::Quaternion::Euler(0, -float(turn), 0));
}

// A small picture of a footprint in the tile colours, north up: a square of 8 x 8 texels a cell with a dark
// seam, so the picture stays crisp when the widget stretches it.
constexpr int kTexels = 8;
const engine::Color32 kThumbBack(40, 44, 52, 255);

void PaintCell(engine::Texture& t, int32_t cx, int32_t cy, engine::Color colour) {
    // Starting at 1 leaves the first row and column of the cell in the background colour, which
    // makes the seam; 7 x 7 texels are painted.
    for (int y = 1; y < kTexels; ++y)
        for (int x = 1; x < kTexels; ++x) t.SetPixel(cx * kTexels + x, cy * kTexels + y, colour.ToColor32());
}

std::shared_ptr<engine::Texture> FootprintPicture(const CustomDecoMesh& mesh) {
    // The bounds start at 0, so the picture includes the origin cell even if the footprint does
    // not.
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    const CustomDecoMesh::CellMap cells = mesh.GetCellPositions(0);
    for (const auto& [c, code] : cells) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // The longer extent sets both sides, so cells keep their shape. Cells from x 0 to 2 in one row
    // give a side of 3 and a picture of 25 x 25 texels; the extra texel closes the seam at the far
    // edge.
    const int32_t side = std::max(maxX - minX, maxY - minY) + 1;
    auto t = std::make_shared<engine::Texture>(side * kTexels + 1, side * kTexels + 1, kThumbBack);
    for (const auto& [c, code] : cells)
        PaintCell(*t, c.x - minX, c.y - minY,
                  CustomLevelRecord::ColorOfCode(code).value_or(engine::Color(0.5f, 0.5f, 0.5f, 1)));
    t->Apply();
    return t;
}

// A marker's picture: its colour on the middle cell of three, with a notch for its facing.
std::shared_ptr<engine::Texture> MarkerPicture(engine::Color colour) {
    auto t = std::make_shared<engine::Texture>(3 * kTexels + 1, 3 * kTexels + 1, kThumbBack);
    PaintCell(*t, 1, 1, colour);
    PaintCell(*t, 1, 2, {colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1});
    t->Apply();
    return t;
}

// Removes every handle to `item`. A null `item` matches the handles that point to nothing, so it
// drops those and leaves the live ones.
template <class T>
void Erase(std::vector<engine::Ref<T>>& list, const T* item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.get() == item; }),
        list.end());
}
}  // namespace

// Must run after the level manager has set its own handle and its grid manager, since both are
// copied here once.
void LevelEditorUI::Initialize() {
    clm = CustomLevelManager::clm;
    gridManager = clm ? clm->gridManagerEm : nullptr;
    levelEditorUI = this;
    if (cellInfoReadout) cellInfoReadout->text.clear();
}

void LevelEditorUI::OnDestroy() {
    // The test keeps an editor that is destroyed late from clearing the handle of a newer one.
    if (levelEditorUI.get() == this) levelEditorUI.reset();
}

void LevelEditorUI::Say(const std::string& message) {
    if (consoleMessage) consoleMessage->text = message;
    engine::Log::Info("level editor: " + message);
}

void LevelEditorUI::ProcessHotkeys() {
    const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (Input::GetKeyDown(KeyCode::G) && gridManager) gridManager->ToggleRenderers();
    if (Input::GetKeyDown(KeyCode::M)) InitializeDecoMeshPlacementMode();
    // E steps 0, 270, 180, 90, 0 and Q goes the other way, so the turn stays one of four values.
    // StackSlots compares with exactly these.
    if (Input::GetKeyDown(KeyCode::E))
        currentSelectionRotation = currentSelectionRotation == 0 ? 270 : currentSelectionRotation - 90;
    if (Input::GetKeyDown(KeyCode::Q))
        currentSelectionRotation = currentSelectionRotation == 270 ? 0 : currentSelectionRotation + 90;
    if (Input::GetKeyDown(KeyCode::T) && clm) {
        std::string why;
        if (clm->WriteLevel(why))
            Say("Saved \"" + clm->levelName + "\".");
        else
            Say("Not saved: " + why + ".");
    }
    if (control && Input::GetKeyDown(KeyCode::Z)) Undo();
    if (control && Input::GetKeyDown(KeyCode::Y)) Redo();
}

// Gives {-1, -1} for no cell. It also sets leftClickState, which stays Idle when there is no cell,
// so a click beside the grid or on the palette places nothing.
Coordinates LevelEditorUI::GetCurrentlySelectedCell() {
    Coordinates result{-1, -1};
    leftClickState = LeftClickState::Idle;
    engine::Camera* camera = viewCamera.get();
    if (!camera || Input::IsPointerOverUi()) return result;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), kRayLength, kFloorMask,
                                  hit))
        return result;
    // Adding a half rounds to the nearest cell centre: a hit at x 2.6 becomes 3.1 and then cell 3,
    // which spans 2.5 to 3.5.
    result = {int32_t(hit.point.x + 0.5f), int32_t(hit.point.z + 0.5f)};
    // The floor's far edges round to one cell past the grid, which is no cell.
    if (clm && (result.x >= clm->width || result.y >= clm->height)) return {-1, -1};
    // The frame of the press is tested before the held button, so Down lasts one frame and one
    // press places one piece.
    if (Input::GetMouseButtonDown(0))
        leftClickState = LeftClickState::Down;
    else if (Input::GetMouseButtonUp(0))
        leftClickState = LeftClickState::Up;
    else if (Input::GetMouseButton(0))
        leftClickState = LeftClickState::Held;
    return result;
}

void LevelEditorUI::Update() {
    // The methods called from here use the two without testing them again.
    if (!clm || !gridManager) return;
    // Hotkeys come before the cell and the preview, so a turn or an undo shows in the same frame.
    ProcessHotkeys();
    currentlySelectedCell = GetCurrentlySelectedCell();
    if (cellInfoReadout)
        cellInfoReadout->text =
            currentlySelectedCell.x == -1 ? std::string() : currentlySelectedCell.ToString();
    GridManagerEditMode& grid = *gridManager;
    if (state == LevelEditorState::DickingAround) {
        grid.currentlySelectedCells = {currentlySelectedCell};
        return;
    }
    if (activeKind != BrushKind::DecoMesh) {
        std::vector<Coordinates> cells;
        std::string why;
        engine::Object* marker = activeMarker.get();
        if (!marker) return;
        // The cell test comes first, so markerCells never gets {-1, -1}. A refusal is spoken only
        // on a click; otherwise the marker is simply hidden.
        if (currentlySelectedCell.x == -1 || !markerCells(currentlySelectedCell, cells, why)) {
            grid.currentlySelectedCells.clear();
            marker->SetActive(false);
            if (leftClickState == LeftClickState::Down && currentlySelectedCell.x != -1)
                Say("Cannot place here: " + why + ".");
            return;
        }
        Show(marker, currentlySelectedCell, currentSelectionRotation);
        grid.currentlySelectedCells = cells;
        if (leftClickState == LeftClickState::Down) {
            placeMarker(currentlySelectedCell);
            // The next copy starts hidden, so no highlight is left until the next update places
            // it.
            grid.currentlySelectedCells.clear();
        }
        return;
    }
    CustomDecoMesh* brush = activeDecoMesh.get();
    if (!brush) return;
    const CustomDecoMesh::CellMap cells =
        brush->GetCellPositions(currentSelectionRotation, currentlySelectedCell);
    const bool off =
        currentlySelectedCell.x == -1 || std::any_of(cells.begin(), cells.end(), [&](const auto& e) {
            // One cell outside the level rejects the whole footprint: in a level 16 wide, a cell
            // at x 16 is enough.
            return e.first.x < 0 || e.first.x >= clm->width || e.first.y < 0 || e.first.y >= clm->height;
        });
    if (off) {
        grid.currentlySelectedCells.clear();
        brush->gameObject()->SetActive(false);
        return;
    }
    grid.currentlySelectedCells.clear();
    for (const auto& [cell, code] : cells) grid.currentlySelectedCells.push_back(cell);
    // PlaceDecoMesh records this position and turn as the brush's place, so they have to be
    // current before the click is handled.
    brush->mPosition = currentlySelectedCell;
    brush->mRotation = currentSelectionRotation;
    Show(brush->gameObject(), currentlySelectedCell, currentSelectionRotation);
    if (leftClickState == LeftClickState::Down) {
        PlaceDecoMesh();
        grid.currentlySelectedCells.clear();
    }
}

// Writes the codes, or 0 for each cell with `clear`. It does not repaint; SetBlockColors follows
// once a whole step is done.
void LevelEditorUI::writeCells(const CustomDecoMesh::CellMap& cells, bool clear) {
    for (const auto& [cell, code] : cells) gridManager->SetCoordinateToValue(cell, clear ? 0 : code);
}

// Puts the active brush into the level and removes the placed brushes it collides with. The order
// matters: collect the hits, save the old codes, clear the hits, then write the new codes.
// Clearing after writing would wipe the cells that an old and the new brush share.
void LevelEditorUI::PlaceDecoMesh() {
    CustomDecoMesh* brush = activeDecoMesh.get();
    if (!brush || !clm || !gridManager) return;
    auto lea = std::make_unique<LEA_PlaceBrushes>();
    // Gathered in a list of their own, because removing a hit edits clm->decoMeshes and would
    // upset a loop over it.
    std::vector<CustomDecoMesh*> hit;
    for (const auto& ref : clm->decoMeshes)
        if (ref && ref->CheckCollision(*brush)) hit.push_back(ref.get());
    const CustomDecoMesh::CellMap cells = brush->GetCellPositions();
    // Keeps one entry per cell, with the code it holds now, so it must run before any cell is
    // written. An old brush on (3, 4) and (4, 4) and a new one on (4, 4) and (5, 4) give three
    // entries.
    auto keepFormer = [&](const CustomDecoMesh::CellMap& changed) {
        for (const auto& change : changed) {
            const Coordinates& cell = change.first;
            const bool known = std::any_of(lea->formerCodes.begin(), lea->formerCodes.end(),
                                           [&](const auto& kept) { return kept.first == cell; });
            if (!known) lea->formerCodes.emplace_back(cell, gridManager->ValueAt(cell));
        }
    };
    for (CustomDecoMesh* old : hit) keepFormer(old->GetCellPositions());
    keepFormer(cells);
    for (CustomDecoMesh* old : hit) {
        engine::Log::Info("suck it down " + old->mPosition.ToString() + " " + old->meshId);
        // These are the old brush's cells and hide the outer `cells`, which belong to the new
        // brush.
        const CustomDecoMesh::CellMap cells = old->GetCellPositions();
        writeCells(cells, true);
        lea->brushesRemoved.push_back(old->gameObject()->name());
        lea->removedBrushesInfo.push_back(cells);
        lea->removedPlaces.push_back({old->mPosition, old->mRotation});
        // Taken off the list before it is destroyed, so the manager keeps no handle to a dying
        // brush.
        Erase(clm->decoMeshes, old);
        engine::Object::Destroy(old->gameObject());
    }
    lea->brushesAdded.push_back(brush->gameObject()->name());
    lea->addedBrushesInfo.push_back(cells);
    lea->addedPlaces.push_back({brush->mPosition, brush->mRotation});
    AddEditorAction(std::move(lea));
    writeCells(cells, false);
    gridManager->SetBlockColors();
    clm->decoMeshes.push_back(brush);
    brush->gameObject()->SetParent(clm->meshParent.get(), true);
    // The name is copied and the handle released before the new selection. With the handle still
    // set, SelectDecoMesh would see the same name and return, and the placed brush would go on
    // following the pointer.
    const std::string name = brush->gameObject()->name();
    activeDecoMesh.reset();
    SelectDecoMesh(name);
}

// Finds a brush by name, origin and turn, because undo and redo create new copies and a stored
// pointer would not outlast them. The first match goes and its cells become 0; giving back what
// lay beneath is up to the caller.
bool LevelEditorUI::removeBrush(const std::string& name, Coordinates origin, int32_t turn) {
    for (const auto& ref : clm->decoMeshes) {
        CustomDecoMesh* m = ref.get();
        if (!m || m->gameObject()->name() != name || !(m->mPosition == origin) || m->mRotation != turn)
            continue;
        writeCells(m->GetCellPositions(), true);
        Erase(clm->decoMeshes, m);
        engine::Object::Destroy(m->gameObject());
        // Leaves at once, as the erase has invalidated the loop over the list.
        return true;
    }
    return false;
}

// Creates a new copy at the given place and lists it, but writes no cell codes; the caller does
// that. On failure the user is told why and the result is null.
CustomDecoMesh* LevelEditorUI::putBrush(const std::string& name, Coordinates origin, int32_t turn) {
    std::string why;
    CustomDecoMesh* m = CustomLevelManager::CopyDecoMesh(name, why);
    if (!m) {
        Say("Cannot restore " + name + ": " + why + ".");
        return nullptr;
    }
    m->mPosition = origin;
    m->mRotation = turn;
    Show(m->gameObject(), origin, turn);
    m->gameObject()->SetParent(clm->meshParent.get(), true);
    clm->decoMeshes.push_back(m);
    return m;
}

void LevelEditorUI::UndoPlaceBrushes(const LEA_PlaceBrushes& lea) {
    if (!clm || !gridManager) return;
    for (size_t i = 0; i < lea.brushesAdded.size(); ++i)
        removeBrush(lea.brushesAdded[i], lea.addedPlaces[i].origin, lea.addedPlaces[i].turn);
    for (size_t i = 0; i < lea.brushesRemoved.size(); ++i)
        putBrush(lea.brushesRemoved[i], lea.removedPlaces[i].origin, lea.removedPlaces[i].turn);
    // Written last: removing the added brush has set its cells to 0, and these codes overwrite
    // that with what each changed cell held before.
    writeCells(lea.formerCodes, false);
    gridManager->SetBlockColors();
}

// The replaced brushes go first, so that the cells they clear cannot wipe the codes of the brush
// put back after them. A brush that cannot be copied writes no codes.
void LevelEditorUI::RedoPlaceBrushes(const LEA_PlaceBrushes& lea) {
    if (!clm || !gridManager) return;
    for (size_t i = 0; i < lea.brushesRemoved.size(); ++i)
        removeBrush(lea.brushesRemoved[i], lea.removedPlaces[i].origin, lea.removedPlaces[i].turn);
    for (size_t i = 0; i < lea.brushesAdded.size(); ++i)
        if (putBrush(lea.brushesAdded[i], lea.addedPlaces[i].origin, lea.addedPlaces[i].turn))
            writeCells(lea.addedBrushesInfo[i], false);
    gridManager->SetBlockColors();
}

void LevelEditorUI::InitializeDecoMeshPlacementMode() {
    // A second press of M does nothing, so the palette and the current turn are kept.
    if (state == LevelEditorState::BrushPlacement) return;
    state = LevelEditorState::BrushPlacement;
    Say("Please select a brush.");
    ClearPalette();
    size_t i = 0;
    for (const std::string& id : decoMeshNames) {
        std::string why;
        // This copy exists to show whether the brush can be made and to give its footprint for the
        // picture; it is destroyed as soon as the entry is built.
        CustomDecoMesh* probe = CustomLevelManager::CopyDecoMesh(id, why);
        if (!probe) {
            engine::Log::Warning("level editor: the brush " + id + " is left out: " + why);
            // The index does not advance for a brush that is left out, so the palette has no gap.
            continue;
        }
        addPaletteEntry(kDecoMeshThumb + id, id, i++, probe);
        engine::Object::DestroyImmediate(probe->gameObject());
    }
    for (const std::string& type : enemyTypes) addPaletteEntry(kEnemyThumb + type, type, i++, nullptr);
    addPaletteEntry(kInsertionThumb, "InsertionPoint", i++, nullptr);
    addPaletteEntry(kStartThumb, "ExtractionStart", i++, nullptr);
    currentSelectionRotation = 0;
}

void LevelEditorUI::addPaletteEntry(const std::string& objectName, const std::string& id, size_t index,
                                    const CustomDecoMesh* footprint) {
    engine::Object* parent = paletteList.get();
    if (!parent) return;
    engine::Object* o = engine::Object::Create(objectName, parent);
    o->transform().setLocalScale(engine::Vector3::one());
    // Even indices go left and odd ones right, two to a row: index 5 lands in the right column of
    // row 2, at y -280.
    o->transform().setLocalPosition({index % 2 == 0 ? -66.f : 56.f, -140.f * float(index / 2), 0});
    auto* plate = o->AddComponent<engine::Sprite>();
    plate->spriteName = "White";
    plate->width = 110;
    plate->height = 130;
    plate->color = {0.16f, 0.18f, 0.22f, 0.95f};
    plate->depth = 10;
    auto* thumb = o->AddComponent<PaletteThumbnail>();
    engine::Object* highlight = engine::Object::Create(objectName + " Selected", o);
    // The highlight is 8 units larger than the plate each way and one depth behind it, so it shows
    // as a rim 4 units wide.
    auto* sel = highlight->AddComponent<engine::Sprite>();
    sel->spriteName = "White";
    sel->width = 118;
    sel->height = 138;
    sel->color = {1, 0.6f, 0.1f, 1};
    sel->depth = 9;
    highlight->SetActive(false);
    thumb->selected = sel;
    engine::Object* picture = engine::Object::Create(objectName + " Picture", o);
    picture->transform().setLocalPosition({0, 12, 0});
    auto* texture = picture->AddComponent<engine::UiTexture>();
    texture->width = 80;
    texture->height = 80;
    texture->depth = 11;
    // The tint matters only for markers; a brush gets the picture of its footprint instead.
    engine::Color tint = id == "InsertionPoint"    ? engine::Color(1, 1, 0, 1)
                         : id == "ExtractionStart" ? engine::Color(0, 1, 1, 1)
                                                   : engine::Color(1, 0.3f, 0.3f, 1);
    texture->SetTexture(footprint ? FootprintPicture(*footprint) : MarkerPicture(tint));
    thumb->thingThumbT = texture;
    engine::Object* caption = engine::Object::Create(objectName + " Name", o);
    caption->transform().setLocalPosition({0, -50, 0});
    auto* label = caption->AddComponent<engine::Label>();
    // The caption must equal the id, because the two select methods find the entry to highlight by
    // comparing this text.
    label->text = id;
    label->fontSize = 14;
    label->width = 106;
    label->height = 20;
    label->alignment = engine::UiTextAlignment::Center;
    label->depth = 12;
    thumb->thingName = label;
    // Captures the name rather than `this` and looks the editor up on the click, so a click
    // without an editor does nothing.
    o->AddComponent<engine::Button>()->onClick.push_back([objectName](engine::Button&) {
        if (LevelEditorUI* editor = LevelEditorUI::levelEditorUI.get()) editor->ButtonPressed(objectName);
    });
    currPalette.push_back(thumb);
}

void LevelEditorUI::ClearPalette() {
    currPalette.clear();
    // Walks from the last child to the first, so the remaining indices stay valid even if a child
    // leaves the list as it is destroyed.
    if (engine::Object* parent = paletteList.get())
        for (size_t i = parent->childCount(); i-- > 0;) engine::Object::Destroy(parent->GetChild(i));
}

// Picks the action by the prefix of the id. For brushes and enemies the text after the prefix, up
// to a comma or the end, is the id to select; the other two must match in full, and unknown ids
// are ignored.
void LevelEditorUI::ButtonPressed(const std::string& buttonId) {
    auto between = [&buttonId](size_t prefix) {
        const size_t second = buttonId.find(',', prefix);
        return buttonId.substr(prefix, second == std::string::npos ? std::string::npos : second - prefix);
    };
    const std::string deco = kDecoMeshThumb, enemy = kEnemyThumb;
    if (buttonId.rfind(deco, 0) == 0)
        SelectDecoMesh(between(deco.size()));
    else if (buttonId.rfind(enemy, 0) == 0)
        selectMarker(BrushKind::Enemy, between(enemy.size()));
    else if (buttonId == kInsertionThumb)
        selectMarker(BrushKind::InsertionPoint, "InsertionPoint");
    else if (buttonId == kStartThumb)
        selectMarker(BrushKind::ExtractionStart, "ExtractionStart");
}

// Destroys whatever is still active, so a placed piece has to be released from its handle before a
// new selection calls this.
void LevelEditorUI::dropActive() {
    if (CustomDecoMesh* brush = activeDecoMesh.get()) engine::Object::Destroy(brush->gameObject());
    if (engine::Object* marker = activeMarker.get()) engine::Object::Destroy(marker);
    activeDecoMesh.reset();
    activeMarker.reset();
    activeMarkerId.clear();
}

void LevelEditorUI::SelectDecoMesh(const std::string& decoMeshId) {
    // Choosing the brush that is already active keeps the present copy.
    if (activeDecoMesh && activeDecoMesh->gameObject()->name() == decoMeshId) return;
    for (const auto& entry : currPalette)
        if (entry && entry->selected)
            entry->selected->gameObject()->SetActive(entry->thingName &&
                                                     entry->thingName->text == decoMeshId);
    dropActive();
    activeKind = BrushKind::DecoMesh;
    std::string why;
    CustomDecoMesh* brush = CustomLevelManager::CopyDecoMesh(decoMeshId, why);
    if (!brush) {
        Say("Cannot select " + decoMeshId + ": " + why + ".");
        return;
    }
    Say("Selected " + decoMeshId + ".");
    // Stays hidden until Update finds a cell where the whole footprint fits.
    brush->gameObject()->SetActive(false);
    activeDecoMesh = brush;
}

// Makes the marker that follows the pointer. Enemies are copied through the level manager, while
// the two other kinds are instantiated from a resource path and checked for their component.
void LevelEditorUI::selectMarker(BrushKind kind, const std::string& id) {
    if (activeMarker && activeKind == kind && activeMarkerId == id) return;
    for (const auto& entry : currPalette)
        if (entry && entry->selected)
            entry->selected->gameObject()->SetActive(entry->thingName && entry->thingName->text == id);
    dropActive();
    activeKind = kind;
    std::string why;
    engine::Object* copy = nullptr;
    if (kind == BrushKind::Enemy) {
        if (CustomEnemySpawn* e = CustomLevelManager::CopyEnemy(id, why)) copy = e->gameObject();
    } else {
        const char* path = kind == BrushKind::InsertionPoint ? CustomLevelManager::kInsertionPoint
                                                             : CustomLevelManager::kPlayerSpawnEscape;
        copy = engine::Object::Instantiate(std::string(path));
        const bool right = copy && (kind == BrushKind::InsertionPoint
                                        ? copy->GetComponent<CustomInsertionPoint>() != nullptr
                                        : copy->GetComponent<CustomPlayerSpawnEscape>() != nullptr);
        // placeMarker picks the list by component, so a copy without the right one would end up in
        // none of them.
        if (copy && !right) {
            engine::Object::DestroyImmediate(copy);
            copy = nullptr;
        }
        if (!copy) why = std::string("the resource ") + path + " is missing or not of its kind";
    }
    if (!copy) {
        Say("Cannot select " + id + ": " + why + ".");
        return;
    }
    Say("Selected " + id + ".");
    copy->SetActive(false);
    activeMarker = copy;
    activeMarkerId = id;
}

std::array<Coordinates, 5> LevelEditorUI::StackSlots(Coordinates door, int32_t turn) {
    // The step leads away from the door; turn 0, or a value not tested below, goes towards lower
    // y. Door (5, 9) gives (5, 8) to (5, 4) at turn 0 and (6, 9) to (10, 9) at turn 90.
    Coordinates step{0, -1};
    if (turn == 90)
        step = {1, 0};
    else if (turn == 180)
        step = {0, 1};
    else if (turn == 270)
        step = {-1, 0};
    std::array<Coordinates, 5> slots;
    for (int32_t k = 0; k < 5; ++k) slots[size_t(k)] = {door.x + step.x * (k + 1), door.y + step.y * (k + 1)};
    return slots;
}

// Tells whether the active marker may stand on `cell` and fills `cells` with what to highlight.
// `why` must come in empty, since the check for enemies and starts returns why.empty(). After a
// refusal `cells` may be incomplete.
bool LevelEditorUI::markerCells(Coordinates cell, std::vector<Coordinates>& cells, std::string& why) const {
    const std::string tiles = gridManager->GetLevelString();
    // Tiles are stored row by row: in a level 16 wide, (3, 2) is at 3 + 2 * 16 = 35. A cell
    // outside reads as '_', which fails every test below, so stack cells cannot run over the edge.
    auto code = [&](Coordinates c) {
        return c.x < 0 || c.y < 0 || c.x >= clm->width || c.y >= clm->height
                   ? '_'
                   : tiles[size_t(c.x + c.y * clm->width)];
    };
    cells = {cell};
    if (activeKind != BrushKind::InsertionPoint) {
        if (code(cell) != '0') why = "an enemy or a start stands on open floor";
        return why.empty();
    }
    if (code(cell) != '3' && code(cell) != '6') {
        why = "an entry is a door cell";
        return false;
    }
    for (Coordinates slot : StackSlots(cell, currentSelectionRotation)) {
        if (code(slot) != '0') {
            why = "the five stack cells before the door must be open floor";
            return false;
        }
        cells.push_back(slot);
    }
    return true;
}

void LevelEditorUI::placeMarker(Coordinates cell) {
    engine::Object* marker = activeMarker.get();
    if (!marker || !clm) return;
    // The component found on the marker decides which of the manager's lists it joins and which
    // fields it gets.
    if (auto* e = marker->GetComponent<CustomEnemySpawn>()) {
        e->mPosition = cell;
        e->mRotation = currentSelectionRotation;
        e->difficulties = {true, true, true, true, true};
        clm->enemySpawnsHunt.push_back(e);
    } else if (auto* p = marker->GetComponent<CustomInsertionPoint>()) {
        p->doorCell = cell;
        p->allowedEntryTypes = {true, true, true, true};
        // The same cells markerCells has just checked, as the door and the turn are unchanged.
        p->spawnPoints = StackSlots(cell, currentSelectionRotation);
        clm->insertionPoints.push_back(p);
    } else if (auto* s = marker->GetComponent<CustomPlayerSpawnEscape>()) {
        s->mPosition = cell;
        s->mRotation = currentSelectionRotation;
        clm->playerSpawnsEscape.push_back(s);
    }
    auto lea = std::make_unique<LEA_PlaceMarker>();
    // The step keeps the object itself: undo hides it instead of destroying it, so redo can show
    // the same marker with its settings.
    lea->marker = marker;
    AddEditorAction(std::move(lea));
    Say("Placed " + activeMarkerId + " at " + cell.ToString() + ".");
    // The id is copied because selectMarker takes a reference and dropActive clears activeMarkerId
    // on the way. The handle is released first, or selectMarker would find the same marker still
    // active and return.
    const std::string id = activeMarkerId;
    const BrushKind kind = activeKind;
    activeMarker.reset();
    selectMarker(kind, id);
}

void LevelEditorUI::UndoPlaceMarker(const LEA_PlaceMarker& lea) {
    engine::Object* marker = lea.marker.get();
    if (!marker || !clm) return;
    marker->SetActive(false);
    // The three calls need no test of the marker's kind: a lookup that finds no component passes
    // null, which matches empty handles alone.
    Erase(clm->enemySpawnsHunt, marker->GetComponent<CustomEnemySpawn>());
    Erase(clm->insertionPoints, marker->GetComponent<CustomInsertionPoint>());
    Erase(clm->playerSpawnsEscape, marker->GetComponent<CustomPlayerSpawnEscape>());
}

void LevelEditorUI::RedoPlaceMarker(const LEA_PlaceMarker& lea) {
    engine::Object* marker = lea.marker.get();
    if (!marker || !clm) return;
    marker->SetActive(true);
    if (auto* e = marker->GetComponent<CustomEnemySpawn>()) clm->enemySpawnsHunt.push_back(e);
    if (auto* p = marker->GetComponent<CustomInsertionPoint>()) clm->insertionPoints.push_back(p);
    if (auto* s = marker->GetComponent<CustomPlayerSpawnEscape>()) clm->playerSpawnsEscape.push_back(s);
}

// Cuts off the undone steps before adding the new one, so they can no longer be redone. With 5
// steps and the current one at index 2, the list shrinks to 3, grows to 4 and the current index
// becomes 3.
void LevelEditorUI::AddEditorAction(std::unique_ptr<LevelEditorAction> lea) {
    editorActions.resize(size_t(currentEditorAction + 1));
    editorActions.push_back(std::move(lea));
    currentEditorAction += 1;
}

void LevelEditorUI::Undo() {
    // currentEditorAction is the index of the last step in effect; -1 means that nothing is left
    // to undo.
    if (currentEditorAction == -1) return;
    editorActions[size_t(currentEditorAction)]->Undo();
    currentEditorAction -= 1;
    Say("Undone.");
}

void LevelEditorUI::Redo() {
    // The step to redo is the one after the current index, so at the last step there is none.
    if (currentEditorAction + 1 >= int32_t(editorActions.size())) return;
    currentEditorAction += 1;
    editorActions[size_t(currentEditorAction)]->Redo();
    Say("Redone.");
}
