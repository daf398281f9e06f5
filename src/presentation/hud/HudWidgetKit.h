#pragma once
#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

// Builds the battle screen's widgets in code: plain nodes, sprites, labels and buttons. A button sends its
// object name as a "ButtonPressed" message to its dispatch object (the HUD's), as every battle-screen
// button does; a disabled one takes no input, so a disabled option swallows its press.
class HudWidgetKit {
public:
    static constexpr const char* kWhiteButton = "QV_Sprites_popOutBtn_white";
    static constexpr const char* kOrangeButton = "QV_Sprites_popOutBtn_orange";

    static engine::Object& node(const std::string& name, engine::Object& parent,
                                engine::Vector3 localPos = {});
    static engine::Sprite& sprite(const std::string& name, engine::Object& parent, engine::Vector3 localPos,
                                  float width, float height, const std::string& spriteName);
    static engine::Label& label(const std::string& name, engine::Object& parent, engine::Vector3 localPos,
                                int fontSize, const std::string& text = {});
    static engine::Sprite& button(const std::string& name, engine::Object& parent, engine::Vector3 localPos,
                                  float width, float height, const std::string& spriteName,
                                  engine::Object& dispatchTarget);

    // The canvas width of the UI root above `o` (1024 without one).
    static float canvasWidth(const engine::Object& o);
    // The button on the object: disabled takes no input.
    static void setDisabled(engine::Object* button, bool disabled);
    static bool isDisabled(const engine::Object* button);
    // The button's background sprite (white or orange).
    static void setBackground(engine::Object* button, const std::string& spriteName);
    static void show(engine::Object* o, bool shown);
    static bool shown(const engine::Object* o);
    // A local-position tween on real time.
    static void moveLocal(engine::Object& o, engine::Vector3 target, float time, bool easeOutQuad,
                          std::function<void()> onComplete = {});
};
