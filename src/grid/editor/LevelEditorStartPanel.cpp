/*
 * Shows the first page and edits a request in place. Typing and the size buttons change `request`,
 * and refresh() writes it back into the labels. The owner sets the request, the problem text and
 * the saved levels first and then calls Build, which reads them to create the labels and buttons.
 * Every button goes through ButtonPressed with its id, and starting or opening a level ends in a
 * reload of the scene with a request of its own.
 */
#include "grid/editor/LevelEditorStartPanel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "grid/editor/CustomLevelRecord.h"

namespace {
const engine::Color kInk{0.92f, 0.94f, 0.97f, 1}, kPlate{0.2f, 0.23f, 0.29f, 1};

engine::Label* Text(engine::Object* parent, const std::string& name, const std::string& text, int size,
                    engine::Vector3 at, int depth = 3) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().setLocalPosition(at);
    auto* l = o->AddComponent<engine::Label>();
    l->text = text;
    l->fontSize = size;
    l->color = kInk;
    l->alignment = engine::UiTextAlignment::Center;
    l->width = 520;
    l->height = float(size) + 6;
    l->depth = depth;
    return l;
}
}  // namespace

// Creates a new set of objects at every call, so it is to run once per panel.
void LevelEditorStartPanel::Build() {
    engine::Object* o = gameObject();
    auto* back = o->AddComponent<engine::Sprite>();
    back->spriteName = "White";
    back->width = 620;
    back->height = 700;
    back->color = {0.11f, 0.12f, 0.15f, 0.96f};
    Text(o, "Title", "LEVEL EDITOR", 34, {0, 300, 0});
    problem_ = Text(o, "Problem", problem, 16, {0, 260, 0});
    name_ = Text(o, "Name", "", 22, {0, 170, 0});
    creator_ = Text(o, "Creator", "", 22, {0, 130, 0});
    width_ = Text(o, "Width", "", 22, {0, 60, 0});
    height_ = Text(o, "Height", "", 22, {0, 0, 0});
    auto button = [this, o](const std::string& id, const std::string& caption, engine::Vector3 at, float w) {
        engine::Object* b = engine::Object::Create(id, o);
        b->transform().setLocalPosition(at);
        auto* plate = b->AddComponent<engine::Sprite>();
        plate->spriteName = "White";
        plate->width = w;
        plate->height = 40;
        plate->color = kPlate;
        plate->depth = 1;
        Text(b, id + " Text", caption, 20, {}, 2)->width = w - 8;
        // The id is captured by value, because the reference parameter ends with this call while
        // the callback lives on. The buttons are children of the panel's object, whose component
        // they call.
        b->AddComponent<engine::Button>()->onClick.push_back(
            [this, id](engine::Button&) { ButtonPressed(id); });
    };
    button("WidthDown", "-", {-150, 60, 0}, 50);
    button("WidthUp", "+", {150, 60, 0}, 50);
    button("HeightDown", "-", {-150, 0, 0}, 50);
    button("HeightUp", "+", {150, 0, 0}, 50);
    button("NewLevel", "New level", {0, -70, 0}, 240);
    Text(o, "SavedTitle", savedLevels.empty() ? "No saved levels" : "Saved levels", 18, {0, -115, 0});
    // The level's name travels inside the button id, behind "Open,". Levels after the eighth get
    // no button.
    for (size_t i = 0; i < savedLevels.size() && i < 8; ++i)
        button("Open," + savedLevels[i], savedLevels[i], {0, -150.f - 45.f * float(i), 0}, 400);
    refresh();
}

void LevelEditorStartPanel::refresh() {
    // An empty name shows the default that "New level" will fill in, but the request stays empty,
    // so typing does not append to the default. The underscore marks the field that takes the
    // keys.
    const std::string shownName = request.name.empty() ? "User Name's Level" : request.name;
    if (name_) name_->text = "Name: " + shownName + (typingCreator ? "" : "_");
    if (creator_) creator_->text = "Maker: " + request.creator + (typingCreator ? "_" : "");
    if (width_) width_->text = "Width " + std::to_string(request.width);
    if (height_) height_->text = "Height " + std::to_string(request.height);
}

void LevelEditorStartPanel::ButtonPressed(const std::string& id) {
    // Stepping down from 1 gives 0, which is clamped back to 1; the upper end holds in the same
    // way.
    auto clampSide = [](int32_t v) { return std::clamp(v, 1, CustomLevelRecord::kMaxSide); };
    if (id == "WidthDown")
        request.width = clampSide(request.width - 1);
    else if (id == "WidthUp")
        request.width = clampSide(request.width + 1);
    else if (id == "HeightDown")
        request.height = clampSide(request.height - 1);
    else if (id == "HeightUp")
        request.height = clampSide(request.height + 1);
    else if (id == "NewLevel") {
        // The default name goes into a copy, so a refusal below does not write it into the field
        // being typed.
        LevelEditorScene::Request r = request;
        r.blank = true;
        // Filled in before the search, since the default name may itself be taken by a saved
        // level.
        if (r.name.empty()) r.name = "User Name's Level";
        // A name another saved level holds could never be saved: T would refuse it.
        if (std::find(savedLevels.begin(), savedLevels.end(), r.name) != savedLevels.end()) {
            problem = "Not a new level: another level is saved as \"" + r.name + "\"; give another name.";
            engine::Log::Warning("level editor: " + problem);
            if (problem_) problem_->text = problem;
            return;
        }
        return LevelEditorScene::Reload(r);
    } else if (id.rfind("Open,", 0) == 0) {
        // Starts from a fresh request: the typed maker and size play no part, as the size comes
        // from the saved record. "Open,Yard" gives "Yard", 5 being the length of the prefix.
        LevelEditorScene::Request r;
        r.name = id.substr(5);
        r.open = true;
        return LevelEditorScene::Reload(r);
    }
    // The size buttons arrive here; an unknown id changes nothing and merely redraws.
    refresh();
}

void LevelEditorStartPanel::Update() {
    using engine::Input;
    using engine::KeyCode;
    // Chosen before Tab is handled, so a letter pressed in the same frame as Tab still goes to the
    // old field.
    std::string& field = typingCreator ? request.creator : request.name;
    bool changed = false;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Relies on the key codes from A to Z being consecutive, as the loop for the digits does from
    // Alpha0. Key 2 gives 'c', or 'C' with shift; the limit of 64 matches the one for names from
    // the command line.
    for (int k = 0; k < 26; ++k)
        if (Input::GetKeyDown(KeyCode(int(KeyCode::A) + k)) && field.size() < 64) {
            field += char((shift ? 'A' : 'a') + k);
            changed = true;
        }
    for (int k = 0; k < 10; ++k)
        if (Input::GetKeyDown(KeyCode(int(KeyCode::Alpha0) + k)) && field.size() < 64) {
            field += char('0' + k);
            changed = true;
        }
    // A blank cannot come first, so a name never consists of blanks typed into an empty field.
    if (Input::GetKeyDown(KeyCode::Space) && !field.empty() && field.size() < 64)
        field += ' ', changed = true;
    // pop_back on an empty string is undefined, hence the test.
    if (Input::GetKeyDown(KeyCode::Backspace) && !field.empty()) field.pop_back(), changed = true;
    if (Input::GetKeyDown(KeyCode::Tab)) typingCreator = !typingCreator, changed = true;
    if (changed) refresh();
}
