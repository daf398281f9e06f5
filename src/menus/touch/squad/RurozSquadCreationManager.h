#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class Sprite;
class TouchKeyboard;
}  // namespace engine
class RurozSoldierPreview;
class RurozSquadCreationPortrait;

// One soldier panel of the recruitment wizard ("PortraitPanel" + (index + 1)): the recruit's names typed
// on the touch keyboard (cleaned a frame at a time), his face, his class, and the way on to the next
// recruit, the confirmation or, while the fallen are replaced, the next replacement. In replacement mode
// every operation edits the stored soldier being replaced.
class RurozSquadCreationManager : public engine::Component {
public:
    // The characters a soldier's name may hold.
    static constexpr const char* alphabetAndAccents =
        "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm'-";
    static constexpr size_t kNameLimit = 12;

    // One frame's cleaning of a typed name: blanks out, a lower-case first letter upper-cased, cut to 12,
    // then every character outside the alphabet removed (a first letter left lower-case by a removal is
    // raised on the next frame).
    static std::string CleanNameStep(std::string text);

    // 0-based recruit this panel edits.
    int index = 0;
    std::string firstName;
    std::string lastName;
    // The two class views: the main view (current class, the way to the class choices) and the detail view
    // (the class's perks and attribute).
    engine::Ref<engine::Object> classMain;
    engine::Ref<engine::Object> classDetail;
    // The class's two perk icons on the detail view, each at its own size.
    engine::Ref<engine::Sprite> perk1Sprite;
    engine::Ref<engine::Sprite> perk2Sprite;
    // The panel's sixteen face buttons.
    std::vector<engine::Ref<RurozSquadCreationPortrait>> portraits;
    // The panel's soldier cards (creation mode): the wizard's models holding the squad's default gun.
    std::vector<engine::Ref<RurozSoldierPreview>> previewMeshes;

    void setFirstNameText(const std::string& name);
    void setLastNameText(const std::string& name);
    void startFirstNameKeyboard();
    void startLastNameKeyboard();
    void showClassMain();
    void setClassMainActive();
    void showClassDetail();
    void setClassDetails();
    void prevClass();
    void nextClass();
    void nextGuy();
    // Points the panel's cards at the squad recruited: the wizard's models in its default clothing with its
    // default gun (while replacing, the squad's own models).
    void refreshMeshes();
    // Puts the current face on the panel's picture and on the wizard's models (while replacing, on the
    // replaced soldier's model alone), and marks its button. The figures of a squad never wear a face the
    // wizard is choosing.
    void refreshPortraits();
    // The menu models are the ones this panel works on now.
    static bool ModelsReady();
    // The soldier 1..4 whose model the panel shows.
    int FigureSoldier() const;
    // What the wizard does on coming to this panel: names, class view, portraits afresh.
    void ShowAsCurrent();

    // The label of this panel named `name` + (index + 1).
    engine::Label* PanelLabel(const std::string& name) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // One frame of the open name entry; true while it goes on.
    bool KeyboardStep(engine::TouchKeyboard& keyboard, bool first);
    bool firstNameKeyboard_ = false;
    bool lastNameKeyboard_ = false;
};
