/*
 * Builds the demo menus out of plain plates and labels and wires them to their menu components.
 * Each button reports its object's name to the menu's ButtonPressed, so those names are part of
 * the wiring and not mere captions. Each builder creates the menu on an inactive holder, fills in
 * its references, adds the state machine with its veil, and activates the holder last.
 */
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/StateMachine.h"
#include "shell/ShellSceneKit.h"
#include "shell/debug/DevScenes.h"
#include "shell/debug/DuvMenu.h"
#include "shell/debug/QuickTapToStart.h"
#include "shell/debug/QuickTapToStart2.h"

using engine::Color;
using engine::Object;
using engine::Vector3;
using namespace ShellSceneKit;

namespace {

const Color kInk = Hex("#f2f2f2");
const Color kPlate = Hex("#2b3a4a");
const Color kAccent = Hex("#d9822b");

// A plate with a caption whose click sends the object's name, the screen's button id, to `pressed`.
engine::Sprite* AddButton(Object* parent, const std::string& id, const std::string& caption, Vector3 at,
                          float width, float height, std::function<void(const std::string&)> pressed) {
    engine::Sprite* plate = AddSprite(parent, id, "White", width, height, kPlate, at);
    // Plates lie at depth 2 and their captions at 3, above the panel art and the popup's backdrop,
    // which are at 1.
    plate->depth = 2;
    // The handler keeps its own copies of `pressed` and `id`, since the parameters are gone by the
    // time a click comes.
    plate->gameObject()->AddComponent<engine::Button>()->onClick.push_back(
        [pressed, id](engine::Button&) { pressed(id); });
    engine::Label* text = AddLabel(plate->gameObject(), "Caption", caption, 26, kInk);
    text->depth = 3;
    return plate;
}

// The scene's state machine, on the menu's object, with a black veil over everything for its fade.
void AddStateMachine(Object* menu, Object* uiRoot) {
    auto* fsm = menu->AddComponent<engine::StateMachine>();
    // The veil starts transparent and inactive. Its depth of 50 puts it over the other widgets
    // given a depth here, which go no higher than 4.
    engine::Sprite* veil = AddSprite(uiRoot, "FadeVeil", "White", 4000, 2000, Color(0, 0, 0, 0));
    veil->depth = 50;
    veil->gameObject()->SetActive(false);
    fsm->veil = veil;
}

// One builder serves both quick-start menus. `Menu` must be a component with ButtonPressed and the
// fields `vykLogo`, `tapToStart` and `squadsPanel`.
template <class Menu>
void BuildQuickStart(const std::string& heading) {
    AddScreenCamera(Hex("#10151b"));
    Object* root = AddUiRoot();
    Object* holder = Object::Create("QuickTapToStart");
    holder->SetActive(false);
    auto* menu = holder->AddComponent<Menu>();
    engine::Ref<Menu> ref = menu;
    // The buttons hold a Ref and test it at each click, so a click with no menu behind it does
    // nothing.
    auto pressed = [ref](const std::string& id) {
        if (Menu* m = ref.get()) m->ButtonPressed(id);
    };

    engine::Label* logo = AddLabel(root, "VykLogo", heading, 96, kInk, {0, 120, 0});
    logo->font = "DejaVuSans-Bold";
    menu->vykLogo = logo->gameObject();
    menu->tapToStart = AddLabel(root, "TapToStart", "TAP TO START", 40, kAccent, {0, -200, 0});
    Object* squads = AddChild(root, "SquadsPanel");
    AddButton(squads, "sealsButton", "NAVY SEALS", {-200, 0, 0}, 320, 110, pressed);
    AddButton(squads, "jtf2Button", "JTF2", {200, 0, 0}, 320, 110, pressed);
    // Hidden only after its buttons are made and wired, so showing the panel is all that is left
    // to do.
    squads->SetActive(false);
    menu->squadsPanel = squads;
    AddStateMachine(holder, root);
    // Activated last, when the menu's references and the state machine on the same object are in
    // place.
    holder->SetActive(true);
}

}  // namespace

namespace DevScenes {

void BuildDemoQuickStart() {
    BuildQuickStart<QuickTapToStart>("QUICK START");
}
void BuildDemoQuickStart2() {
    BuildQuickStart<QuickTapToStart2>("QUICK START 2");
}

void BuildDemoMap() {
    AddScreenCamera(Hex("#0e1216"));
    Object* root = AddUiRoot();
    Object* holder = Object::Create("DuvMenu");
    holder->SetActive(false);
    auto* menu = holder->AddComponent<DuvMenu>();
    engine::Ref<DuvMenu> ref = menu;
    auto pressed = [ref](const std::string& id) {
        if (DuvMenu* m = ref.get()) m->ButtonPressed(id);
    };

    Object* art = AddChild(root, "Nylon");
    AddLabel(art, "Title", "OPERATIONS", 64, kInk, {0, 345, 0})->font = "DejaVuSans-Bold";
    menu->nylon = art;
    Object* retina = AddChild(root, "NylonRetina");
    AddLabel(retina, "Title", "OPERATIONS", 64, kInk, {0, 345, 0})->font = "DejaVuSans-Bold";
    // Both versions of the title art have the same place and text, so just one of them starts
    // visible.
    retina->SetActive(false);
    menu->nylonRetina = retina;

    Object* tap = AddChild(root, "TapToStartGroup");
    AddLabel(tap, "TapToStart", "TAP TO START", 44, kAccent, {0, -150, 0});
    menu->tapToStartGroup = tap;

    // The layer of the map and the briefing popup, hidden until the tap.
    Object* layer = AddChild(root, "MapLayer");
    // Makes a coloured panel under the map layer, and so hidden along with it. The art's depth of
    // 1 leaves room for the level button's plate and caption above it.
    auto mapPanel = [&](const std::string& name, Vector3 at, Color tint) {
        Object* p = AddChild(layer, name, at);
        AddSprite(p, "Art", "White", 420, 300, tint)->depth = 1;
        return p;
    };
    Object* kabul = mapPanel("KabulMap", {-240, 20, 0}, Hex("#6b5a3a"));
    // The id has three parts separated by commas and reaches ButtonPressed whole, so a change to
    // it has to be matched there.
    AddButton(kabul, "LvlButton,Kabul_Hunt_01,Kabul", "KABUL", {0, -40, 0}, 240, 70, pressed);
    Object* kabul2 = AddChild(layer, "KabulMap2", {-240, 200, 0});
    AddLabel(kabul2, "Caption", "Afghanistan", 28, kInk);
    Object* turkey = mapPanel("TurkeyMap", {240, 20, 0}, Hex("#7a4430"));
    AddButton(turkey, "LvlButton,Turkey_Hunt_01,Sivas", "SIVAS", {0, -40, 0}, 240, 70, pressed);
    Object* turkey2 = AddChild(layer, "TurkeyMap2", {240, 200, 0});
    AddLabel(turkey2, "Caption", "Turkey", 28, kInk);
    menu->kabulMap = kabul;
    menu->kabulMap2 = kabul2;
    menu->turkeyMap = turkey;
    menu->turkeyMap2 = turkey2;

    // The popup is a child of the map layer and is switched off separately: showing the layer
    // leaves the popup closed, and the popup can be seen only while the layer is active.
    Object* popup = AddChild(layer, "MainPopup");
    AddSprite(popup, "Backdrop", "White", 1000, 600, Hex("#1a232d"))->depth = 1;
    menu->location = AddLabel(popup, "Location", "", 44, kAccent, {0, 250, 0});
    menu->operationFlavor = AddLabel(popup, "OperationFlavor", "", 20, kInk, {0, 90, 0});
    menu->operationFlavor->width = 900;
    menu->operationFlavor->depth = 2;
    engine::Sprite* arrowButton = AddButton(popup, "ArrowRight", "", {440, 90, 0}, 60, 60, pressed);
    // The arrow hangs on the button's plate and moves with it; depth 4 puts it above the plate and
    // the empty caption.
    menu->singleArrow = AddSprite(arrowButton->gameObject(), "SingleArrow", "White", 24, 36, kAccent);
    menu->singleArrow->depth = 4;
    // AddButton returns the plate, so the menu gets hold of the backgrounds of the two unit
    // buttons and not their captions.
    menu->navySealsBG = AddButton(popup, "USAButton", "NAVY SEALS", {-200, -110, 0}, 260, 70, pressed);
    menu->jtf2BG = AddButton(popup, "CanadaButton", "JTF2", {200, -110, 0}, 260, 70, pressed);
    menu->flagUS = AddSprite(popup, "FlagUS", "White", 60, 40, Hex("#3c5a9a"), {-380, -110, 0});
    menu->flagCanada = AddSprite(popup, "FlagCanada", "White", 60, 40, Hex("#c83232"), {380, -110, 0});
    menu->selectedUnit = AddLabel(popup, "SelectedUnit", "", 30, kInk, {0, -180, 0});
    // These four were made without a depth and are raised above the backdrop. The element type is
    // spelled out because the list mixes labels and sprites, which meet only in their base class.
    for (engine::Widget* w : std::initializer_list<engine::Widget*>{
             menu->location.get(), menu->selectedUnit.get(), menu->flagUS.get(), menu->flagCanada.get()})
        w->depth = 2;
    AddButton(popup, "BackToMap", "BACK", {-300, -250, 0}, 200, 60, pressed);
    AddButton(popup, "StartMission", "START MISSION", {250, -250, 0}, 300, 60, pressed);
    popup->SetActive(false);
    menu->mainPopup = popup;
    layer->SetActive(false);

    AddStateMachine(holder, root);
    holder->SetActive(true);
}

}  // namespace DevScenes
