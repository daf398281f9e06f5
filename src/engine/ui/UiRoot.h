#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiAffine.h"

namespace engine {

// The top of a widget tree: a virtual canvas `manualHeight` units high (0: the screen's height in
// pixels) whose width follows the screen's aspect. The canvas origin is the centre of the screen, x
// right, y up; widgets below the root are placed in canvas units through their objects' local
// positions. The root's own transform is not used.
//
// `minimumWidth` (0: none) keeps a layout made for a wide screen whole on a narrower one: when the canvas
// would be narrower, it grows taller instead, so that it is exactly that wide and everything shrinks to fit.
class UiRoot : public Component {
public:
    float manualHeight = 768;
    float minimumWidth = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("manualHeight", s.manualHeight);
        visit("minimumWidth", s.minimumWidth);
    }

    // The screen in pixels; the window backend sets it on every resize, tests as they need.
    static void SetScreenSize(int width, int height);
    // The screen is engine::Screen's: the backend reports resizes there.
    static int screenWidth() { return Screen::width(); }
    static int screenHeight() { return Screen::height(); }

    float canvasHeight() const {
        const float height = manualHeight > 0 ? manualHeight : float(screenHeight());
        const float aspect = float(screenWidth()) / float(screenHeight());
        return minimumWidth > 0 && height * aspect < minimumWidth ? minimumWidth / aspect : height;
    }
    float canvasWidth() const { return canvasHeight() * float(screenWidth()) / float(screenHeight()); }
    // Screen pixels per canvas unit.
    float pixelsPerUnit() const { return float(screenHeight()) / canvasHeight(); }

    // Screen pixels (origin bottom left, y up, as engine::Input reports them) to canvas units and back.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;
    UiAffine CanvasToScreenMap() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
};

}  // namespace engine
