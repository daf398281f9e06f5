/*
 * Creates ready-made objects for scenes that are built in code. AddLabel and AddSprite both go
 * through AddChild, so each widget sits on an object of its own, placed relative to its parent,
 * and AddTween can then be given that object. GradientMaterial paints a small texture pixel by
 * pixel and wraps it in a material, while Hex turns colour texts into values the other builders
 * accept. The builders return what they made, so that callers can finish the setup.
 */
#include "shell/ShellSceneKit.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRoot.h"

namespace ShellSceneKit {

engine::Object* AddScreenCamera(engine::Color background) {
    engine::Object* eye = engine::Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().setPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->backgroundColor = background;
    return eye;
}

engine::Object* AddUiRoot() {
    engine::Object* root = engine::Object::Create("UI Root");
    root->AddComponent<engine::UiRoot>()->manualHeight = 768;
    return root;
}

engine::Object* AddChild(engine::Object* parent, const std::string& name, engine::Vector3 localPosition) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().setLocalPosition(localPosition);
    return o;
}

engine::Label* AddLabel(engine::Object* parent, const std::string& name, const std::string& text,
                        int fontSize, engine::Color color, engine::Vector3 localPosition) {
    auto* label = AddChild(parent, name, localPosition)->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::UiTextAlignment::Center;
    return label;
}

engine::Sprite* AddSprite(engine::Object* parent, const std::string& name, const std::string& spriteName,
                          float width, float height, engine::Color color, engine::Vector3 localPosition) {
    auto* sprite = AddChild(parent, name, localPosition)->AddComponent<engine::Sprite>();
    sprite->spriteName = spriteName;
    sprite->width = width;
    sprite->height = height;
    sprite->color = color;
    return sprite;
}

// Each call adds another component, so one object can carry several tweens, such as a fade in and
// a fade out. The enabled state is set last, once the values the tween runs with are in place.
engine::ColorTween* AddTween(engine::Object* on, engine::Color from, engine::Color to, float duration,
                             bool enabled, float delay, engine::ColorTween::Style style) {
    auto* tween = on->AddComponent<engine::ColorTween>();
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->delay = delay;
    tween->style = style;
    tween->ignoreTimeScale = false;
    tween->setEnabled(enabled);
    return tween;
}

std::shared_ptr<engine::Material> GradientMaterial(const std::string& name, engine::Color top,
                                                   engine::Color bottom) {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture>(4, kSize);
    texture->name = name;
    for (int y = 0; y < kSize; ++y) {
        // Dividing by kSize - 1 makes both ends exact: row 0 gives t = 0, the bottom colour, and
        // row 63 gives t = 1, the top colour.
        float t = float(y) / float(kSize - 1);  // row 0 is the bottom
        engine::Color c = engine::Color::Lerp(bottom, top, t);
        // Rows 0 to 3, 8 to 11 and so on are mixed 8% towards black and the rows between stay
        // plain, which makes eight dark bands over the 64 rows.
        if ((y / 4) % 2 == 0) c = engine::Color::Lerp(c, engine::Color(0, 0, 0, 1), 0.08f);
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, c.ToColor32());
    }
    texture->Apply();
    auto material = std::make_shared<engine::Material>("Unlit");
    material->name = name;
    material->setMainTexture(texture);
    return material;
}

engine::Color Hex(const char* rgb, float alpha) {
    // The null test has to come first, as the later tests read through the pointer. The white
    // fallback still carries the caller's alpha.
    if (!rgb || rgb[0] != '#' || std::strlen(rgb) != 7) return engine::Color(1, 1, 1, alpha);
    auto channel = [&](int at) {
        // Two digits and a terminator make a text for strtol: in "#1b2633" the channel at 1 is
        // "1b", which is 27, and 27 / 255 is about 0.106.
        char part[3] = {rgb[at], rgb[at + 1], 0};
        return float(std::strtol(part, nullptr, 16)) / 255.0f;
    };
    return engine::Color(channel(1), channel(3), channel(5), alpha);
}

}  // namespace ShellSceneKit
