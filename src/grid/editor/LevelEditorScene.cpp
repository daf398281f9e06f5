/*
 * Builds the editor scene from one stored request. The command line fills that request through
 * ExtractOption, the start panel through Reload, and Build reads it when the scene loads. Build
 * then ends in one of three ways: the level on its grid, the start panel, or a refusal that
 * creates nothing. Register has to tie the scene's name to Build before a load by that name can
 * reach it.
 */
#include "grid/editor/LevelEditorScene.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "grid/editor/CustomDecoMesh.h"
#include "grid/editor/CustomLevelManager.h"
#include "grid/editor/CustomLevelPieces.h"
#include "grid/editor/GridManagerEditMode.h"
#include "grid/editor/LevelEditorCamera.h"
#include "grid/editor/LevelEditorStartPanel.h"
#include "grid/editor/LevelEditorUI.h"
#include "grid/editor/PaletteThumbnail.h"
#include "shell/ZiruvOrava.h"
#include "shell/debug/GizmoOverlay.h"

namespace LevelEditorScene {
namespace {

// Both live outside the scene's objects, so what Reload stores is still there when Build runs for
// the new scene. The reset below puts them back to their defaults.
Request pending;
bool requested = false;
const engine::ResetRegistration kReset{"LevelEditorScene request", engine::ResetScope::Process, [] {
                                           pending = Request{};
                                           requested = false;
                                       }};

const engine::Color kInk{0.92f, 0.94f, 0.97f, 1};

engine::Label* AddLabel(engine::Object* parent, const std::string& name, const std::string& text, int size,
                        engine::Vector3 at, engine::UiTextAlignment align = engine::UiTextAlignment::Left) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().setLocalPosition(at);
    auto* label = o->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = kInk;
    label->alignment = align;
    label->width = 900;
    label->height = float(size) + 6;
    // Left-aligned text hangs from its left edge and grows to the right of `at`; other text is
    // centred on `at`.
    label->pivot = {align == engine::UiTextAlignment::Left ? 0.f : 0.5f, 0.5f};
    label->depth = 20;
    return label;
}

engine::Sprite* AddPlate(engine::Object* o, float w, float h, engine::Color c, int depth) {
    auto* s = o->AddComponent<engine::Sprite>();
    s->spriteName = "White";
    s->width = w;
    s->height = h;
    s->color = c;
    s->depth = depth;
    return s;
}

// Half the canvas width: the UI root is 768 units high whatever the window's shape.
float HalfWidth() {
    // A size of zero counts as 1, so the division stays defined. A 1920 x 1080 window gives 384 *
    // 1920 / 1080, about 683 units.
    const int w = std::max(1, engine::Screen::width()), h = std::max(1, engine::Screen::height());
    return 384.f * float(w) / float(h);
}

engine::Object* AddUi() {
    engine::Object* root = engine::Object::Create("UI Root");
    root->AddComponent<engine::UiRoot>()->manualHeight = 768;
    return root;
}

void AddLight() {
    engine::Object* light = engine::Object::Create("EditorLight");
    light->transform().setRotation(engine::Quaternion::Euler(60, 30, 0));
    light->AddComponent<engine::Light>();
}

engine::Camera* AddCamera(int32_t width, int32_t height) {
    engine::Object* eye = engine::Object::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.09f, 0.1f, 0.13f, 1};
    camera->farClipPlane = 2500;
    // Straight down over the grid's middle, high enough to see it whole beside the palette.
    const float side = float(std::max(width, height));
    // Cell centres lie on whole numbers, so the middle of 16 cells is 7.5, not 8. A 16 x 16 level
    // puts the camera at x 7.5 + 2.88, height 24 and z 7.5; the shift to the right moves the grid
    // left on the screen, away from the palette.
    eye->transform().setPosition(
        {float(width) * 0.5f - 0.5f + side * 0.18f, side * 1.25f + 4, float(height) * 0.5f - 0.5f});
    eye->transform().setRotation(engine::Quaternion::Euler(90, 0, 0));
    eye->AddComponent<LevelEditorCamera>();
    return camera;
}

void BuildEditor(const Request& request, std::optional<CustomLevelRecord> record) {
    // The record's size wins over the request's. Both numbers are copied out here because the
    // record itself is moved into the manager further down.
    const int32_t width = record ? record->width : request.width,
                  height = record ? record->height : request.height;
    AddLight();
    engine::Camera* camera = AddCamera(width, height);
    engine::Object* ui = AddUi();
    const float half = HalfWidth();

    engine::Object* editorObject = engine::Object::Create("LevelEditor");
    auto* editor = editorObject->AddComponent<LevelEditorUI>();
    editor->viewCamera = camera;
    editor->decoMeshNames = BrushIds();
    editor->enemyTypes = EnemyTypes();
    editor->consoleMessage =
        AddLabel(ui, "ConsoleMessage", "Press M for the palette.", 22, {-half + 20, 350, 0});
    editor->cellInfoReadout = AddLabel(ui, "CellInfoReadout", "", 20, {-half + 20, 320, 0});
    AddLabel(ui, "LevelTitle",
             (record ? record->levelName : request.name) + "  " + std::to_string(width) + " x " +
                 std::to_string(height),
             18, {-half + 20, -350, 0});
    AddLabel(ui, "Keys", "G blocks  M palette  Q/E turn  T save  Ctrl+Z undo  Ctrl+Y redo  F1 footprint", 16,
             {-half + 20, -372, 0});
    // F1 draws the footprint of the brush that follows the pointer.
    engine::Object::Create("GizmoOverlay")->AddComponent<GizmoOverlay>()->sources.push_back([] {
        LevelEditorUI* ui = LevelEditorUI::levelEditorUI.get();
        CustomDecoMesh* brush = ui ? ui->activeDecoMesh.get() : nullptr;
        return brush && brush->gameObject()->activeInHierarchy() ? brush->DrawGizmos() : engine::Gizmos{};
    });

    engine::Object* palette = engine::Object::Create("Palette", ui);
    // The plate is 270 wide, so a centre 140 from the right edge leaves a gap of 5 units.
    palette->transform().setLocalPosition({half - 140, 0, 0});
    AddPlate(palette, 270, 768, {0.11f, 0.12f, 0.15f, 0.92f}, 5)->receivesInput = true;
    engine::Object* list = engine::Object::Create("PaletteList", palette);
    list->transform().setLocalPosition({0, 300, 0});
    editor->paletteList = list;
    // The editor fills this list and the camera scrolls it, so both must hold the same object.
    camera->gameObject()->GetComponent<LevelEditorCamera>()->palette = list;

    engine::Object* gridObject = engine::Object::Create("EditingGrid");
    gridObject->AddComponent<GridManagerEditMode>();

    // The manager builds the level when it wakes: its fields are set first.
    engine::Object* levelObject = engine::Object::Create("CustomLevel");
    levelObject->SetActive(false);
    auto* manager = levelObject->AddComponent<CustomLevelManager>();
    manager->width = width;
    manager->height = height;
    if (record) {
        manager->levelJson = std::move(record);
        manager->openedFrom = request.name;
    } else {
        manager->blankLevelMode = true;
        // An unnamed request keeps the default name the manager already has.
        manager->blankName = request.name.empty() ? manager->blankName : request.name;
        manager->blankCreator = request.creator;
    }
    // The grid manager is read from the level manager below, so that read has to stay after this
    // wake-up.
    levelObject->SetActive(true);
    // A new level's blocks start hidden; they rise into view at once.
    if (GridManagerEditMode* grid = manager->gridManagerEm.get(); grid && !grid->blocksShown())
        grid->ToggleRenderers();
}

void Build() {
    // Works on a copy: the flags of the stored request are cleared further down, while this build
    // still needs them.
    Request request = pending;
    // The command line's name opens its saved level at once (the data folder is known by now).
    if (request.openIfSaved) {
        const std::vector<std::string> saved = CustomLevelManager::SavedLevels();
        // A name that is not in the list leaves `open` false, and the start panel then appears
        // with that name filled in, unless the check below refuses it or the request also asks for
        // a blank level.
        request.open = std::find(saved.begin(), saved.end(), request.name) != saved.end();
        // A saved file that is no level the editor can open: the run says why and opens nothing, as a
        // battle of it would. An empty file is the stand-in of an unknown name: a new level.
        const std::filesystem::path file = ZiruvOrava::CustomLevelDirectory() / request.name;
        std::error_code error;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // there. The error code keeps a failed lookup from throwing.
        const bool there = std::filesystem::exists(std::filesystem::symlink_status(file, error));
        if (!request.open && there &&
            (!ZiruvOrava::StaysInCustomLevels(file) || std::filesystem::file_size(file, error) > 0)) {
            // The record is loaded here just for the reason it leaves in `why`; the result is
            // dropped. file_size gives its largest value on failure, so a file whose size cannot
            // be read ends up here as well.
            std::string why;
            std::vector<std::string> notes;
            CustomLevelManager::LoadRecord(request.name, why, notes);
            engine::Log::Error(why + "; the editor opens nothing");
            engine::Player::Refuse(2);
            return;
        }
    }
    // The flags are used up by this build, so a later load without a new request shows the panel
    // instead of opening the same level again. Name, maker and size stay.
    pending.open = pending.blank = pending.openIfSaved = false;
    std::string problem;
    if (request.open) {
        std::vector<std::string> notes;
        std::optional<CustomLevelRecord> record =
            CustomLevelManager::LoadRecord(request.name, problem, notes);
        for (const std::string& note : notes)
            engine::Log::Warning("custom level \"" + request.name + "\": " + note);
        if (record) return BuildEditor(request, std::move(record));
        // A failed load falls through to the start panel, which shows the same text.
        engine::Log::Error(problem);
    } else if (request.blank) {
        return BuildEditor(request, std::nullopt);
    }
    engine::Object* ui = AddUi();
    engine::Object* eye = engine::Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>()->backgroundColor = {0.09f, 0.1f, 0.13f, 1};
    engine::Object* panelObject = engine::Object::Create("StartPanel", ui);
    auto* panel = panelObject->AddComponent<LevelEditorStartPanel>();
    // These fields come before the panel's Build, which makes its labels and its saved-level
    // buttons out of them.
    panel->request = request;
    panel->problem = problem;
    panel->savedLevels = CustomLevelManager::SavedLevels();
    panel->Build();
}

}  // namespace

// Gives a reference to the stored request itself, so a change made through it is what the next
// Build sees.
Request& Pending() {
    return pending;
}

bool Requested() {
    return requested;
}

const std::vector<std::string>& BrushIds() {
    // An id serves as the name to copy the brush by, as the palette caption and as the end of a
    // button id. It must hold no comma, because the editor's ButtonPressed cuts the id at the
    // first one.
    static const std::vector<std::string> ids{"Crate",    "CrateStack", "Counter", "WallRun3",
                                              "WallRun5", "WallCorner", "Railing", "Door"};
    return ids;
}

const std::vector<std::string>& EnemyTypes() {
    static const std::vector<std::string> types{"Rifleman", "Shotgunner", "Marksman"};
    return types;
}

// Moves every other argument to a new list and swaps it in at the end, so a bad name leaves `args`
// as it was. False means a bad name; whether the option was given is what Requested() tells.
// Example: "--editor Yard --fast" stores "Yard" and leaves "--fast".
bool ExtractOption(std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--editor") {
            rest.push_back(args[i]);
            continue;
        }
        requested = true;
        // A following argument that starts with "--" is another option, not a name, and stays for
        // the next round of the loop.
        if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            const std::string& name = args[++i];
            // Build joins the name to the level folder's path, so anything that could lead out of
            // that folder is turned down, as are hidden files and names over 64 bytes.
            if (name.empty() || name.size() > 64 || name.find('/') != std::string::npos ||
                name.find('\\') != std::string::npos || name.find("..") != std::string::npos ||
                name[0] == '.') {
                error = "--editor " + name + " is not a level name (a plain file name)";
                return false;
            }
            pending.name = name;
        }
    }
    args.swap(rest);
    // Without a name there is nothing to look up, and the scene starts at the panel.
    pending.openIfSaved = requested && !pending.name.empty();
    return true;
}

void Reload(const Request& request) {
    // Stored before the load, since Build takes its input from here.
    pending = request;
    engine::SceneManager::LoadScene(kSceneName);
}

void Register() {
    engine::ComponentRegistry::Register<CustomDecoMesh>("CustomDecoMesh");
    engine::ComponentRegistry::Register<CustomInsertionPoint>("CustomInsertionPoint");
    engine::ComponentRegistry::Register<CustomPlayerSpawnEscape>("CustomPlayerSpawnEscape");
    engine::ComponentRegistry::Register<GridManagerEditMode>("GridManagerEditMode");
    engine::SceneManager::Register(kSceneName, Build);
}

}  // namespace LevelEditorScene
