#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// Tints the renderers of a scene object (its own material instances) with a colour of its list.
class RurozColorizer : public engine::Component {
public:
    std::vector<engine::Color> colors = std::vector<engine::Color>(10, engine::Color(0, 0, 0, 0));
    int colorID = 0;

    static void SetColor(engine::Object* aRoot, engine::Color aColor);
    static void SetColorNoRecurse(engine::Object* aObj, engine::Color aColor);
    static void SetColorImmidiateChildren(engine::Object* aParent, engine::Color aColor);
    // Tints the object's tree with colors[aColor]; an index outside the list does nothing.
    void SetColor(int aColor);

protected:
    void Start() override;
};
