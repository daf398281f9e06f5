#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Object;
}

// Fills the object's UI label (or else its 3D text) with the localised text of one key when it is
// created. The text is resolved here; putting it into a widget is the job of `textTarget`, which the
// widget toolkit's set-up installs. A key without a text leaves the label as the scene made it.
class LocalizedUILabel : public engine::Component {
public:
    // Puts text into the object's UI label, else its 3D text, when it has one of them.
    using TextTarget = std::function<void(engine::Object& object, const std::string& text)>;
    static inline TextTarget textTarget;

    std::string stringId;
    bool toUpper = false;
    engine::Color htmlColor;
    bool useColor = false;

    // The text given to the label, once resolved.
    std::string text;
    bool hasText = false;

    void initialize();
    // The four 8-bit channels red, green, blue, alpha as lower-case hexadecimal: "ff4500ff".
    static std::string ColorToHex(engine::Color32 color);

protected:
    void Awake() override;
};
