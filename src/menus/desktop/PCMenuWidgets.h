#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Label;
class Object;
class Sprite;
}  // namespace engine
class PCScrollBar;

// The desktop pages' widgets in their look: dark plates, orange accents, white captions.
namespace PCMenuWidgets {

extern const engine::Color kPlate;
extern const engine::Color kPanel;
extern const engine::Color kOrange;
extern const engine::Color kText;

engine::Label* Text(engine::Object* parent, const std::string& name, const std::string& text, int size,
                    engine::Vector3 at, engine::Color color = kText);
engine::Sprite* Plate(engine::Object* parent, const std::string& name, float width, float height,
                      engine::Color color, engine::Vector3 at = {}, int depth = 0);
// A plate with a centred caption ("Caption") and a button; the caller adds what the click does.
engine::Button* Button(engine::Object* parent, const std::string& name, const std::string& caption,
                       engine::Vector3 at, float width = 220, float height = 48, int fontSize = 22);
// A list page's vertical scroll bar: the track plate `<prefix>ScrollBackground` (12 wide, `trackHeight`
// high, centred at `at`) takes presses, and its handle `<prefix>ScrollHandle` (18 × `handleHeight`) starts at
// the top and travels `range` above and below the track's centre.
struct ScrollBarParts {
    engine::Object* track;
    PCScrollBar* bar;
};
ScrollBarParts ScrollBar(engine::Object* parent, const std::string& prefix, engine::Vector3 at,
                         float trackHeight, float handleHeight, float range);
// A page of the page area: an inactive object with its title across the top.
engine::Object* Page(engine::Object* area, const std::string& name, const std::string& title);

}  // namespace PCMenuWidgets
