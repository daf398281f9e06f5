#pragma once
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiInteractive.h"

namespace engine {

class Object;

// Scales its target (default: its own object) up while the pointer is over it and a little less while
// pressed, easing over `duration` seconds of real time, and back to the scale it had at start when the
// pointer leaves. The factors multiply that starting scale. A locked one keeps the hovered look whatever
// the pointer does (a selected item), until it is unlocked.
class HoverScale : public UiInteractive {
public:
    Vector3 hover{1.1f, 1.1f, 1.1f};
    Vector3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;
    Ref<Object> tweenTarget;      // none: the object at tweenTargetPath, else its own object
    std::string tweenTargetPath;  // see UiReference

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("hover", s.hover);
        visit("pressed", s.pressed);
        visit("duration", s.duration);
        visit("tweenTargetPath", s.tweenTargetPath);
    }

    void OnUiPress(bool isPressed) override;
    void OnUiHover(bool over) override;
    void setLocked(bool locked);
    bool locked() const { return locked_; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Object* Target();
    void Retarget();

    Vector3 base_ = Vector3::one();
    Vector3 from_ = Vector3::one();
    Vector3 to_ = Vector3::one();
    float elapsed_ = 0;
    bool over_ = false;
    bool pressed_ = false;
    bool locked_ = false;
    bool baseKnown_ = false;
};

}  // namespace engine
