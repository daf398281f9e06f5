#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "grid/editor/LevelEditorScene.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

// The level editor's first page: a new level's name and maker (typed: letters, digits, blanks; Tab switches
// between the two, Backspace deletes), its width and height (the - and + buttons, 1 to 256), and the saved
// levels, one button each. "New level" and a saved level's button reload the scene with that level.
class LevelEditorStartPanel : public engine::Component {
public:
    LevelEditorScene::Request request;
    std::string problem;
    std::vector<std::string> savedLevels;
    bool typingCreator = false;

    template <class S, class V>
    static void VisitFields(S&, V&) {}

    void Build();
    void ButtonPressed(const std::string& id);

protected:
    void Update() override;

private:
    void refresh();
    engine::Ref<engine::Label> problem_, name_, creator_, width_, height_;
};
