#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// Fills the object's UI label with the localised text of one key when it is created. The engine has
// no 3D text, so an object without a label only keeps the text here. A key without a text leaves the
// label as the scene made it.
class LocalizedUILabel : public engine::Component {
public:
    std::string stringId;
    bool toUpper = false;
    engine::Color htmlColor;
    bool useColor = false;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("stringId", s.stringId);
        visit("toUpper", s.toUpper);
        visit("htmlColor", s.htmlColor);
        visit("useColor", s.useColor);
    }

    // The text given to the label, once resolved.
    std::string text;
    bool hasText = false;

    void initialize();
    // The four 8-bit channels red, green, blue, alpha as lower-case hexadecimal: "ff4500ff".
    static std::string ColorToHex(engine::Color32 color);

protected:
    void Awake() override;
};
