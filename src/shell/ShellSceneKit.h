#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

// Small builders shared by the shell's code-built scenes: a screen camera, a UI root and the widgets
// the title cards are drawn with, and generated background materials.
namespace ShellSceneKit {

// An orthographic main camera looking along +z at the origin, clearing to `background`.
engine::Object* AddScreenCamera(engine::Color background);
// A UI root with the canvas 768 units high.
engine::Object* AddUiRoot();
engine::Object* AddChild(engine::Object* parent, const std::string& name, engine::Vector3 localPosition = {});

engine::Label* AddLabel(engine::Object* parent, const std::string& name, const std::string& text,
                        int fontSize, engine::Color color, engine::Vector3 localPosition = {});
// A sprite of the default atlas stretched to width x height.
engine::Sprite* AddSprite(engine::Object* parent, const std::string& name, const std::string& spriteName,
                          float width, float height, engine::Color color, engine::Vector3 localPosition = {});
// A colour tween on the widget of `on`. Disabled tweens wait to be enabled; the widget keeps its colour.
engine::ColorTween* AddTween(engine::Object* on, engine::Color from, engine::Color to, float duration,
                             bool enabled, float delay = 0,
                             engine::ColorTween::Style style = engine::ColorTween::Style::Once);

// An unlit material whose texture is a vertical gradient from `top` to `bottom` crossed by faint
// horizontal bands, so that a background reads as a surface rather than a flat fill.
std::shared_ptr<engine::Material> GradientMaterial(const std::string& name, engine::Color top,
                                                   engine::Color bottom);

// The colour of a "#rrggbb" text; white for anything else.
engine::Color Hex(const char* rgb, float alpha = 1);

}  // namespace ShellSceneKit
