#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {

class Widget;

// Tweens a widget's colour (default: the widget on its own object) from `from` to `to` over `duration`
// seconds after `delay`, in real time when `ignoreTimeScale` is set, else in scaled game time. The
// component plays while it is enabled: it starts playing forward when first enabled, and once a `Once`
// tween reaches its end it samples the end colour, disables itself and calls `onFinished`. `Loop` starts
// over at every end, `PingPong` turns round; neither finishes.
class ColorTween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Color from = Color::white();
    Color to = Color::white();
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    Style style = Style::Once;
    Ref<Widget> target;      // none: the widget at targetPath, else on the tween's own object
    std::string targetPath;  // see UiReference

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("from", s.from);
        visit("to", s.to);
        visit("duration", s.duration);
        visit("delay", s.delay);
        visit("ignoreTimeScale", s.ignoreTimeScale);
        visit("style", s.style, EnumNames<Style, 3>{{"Once", "Loop", "PingPong"}});
        visit("targetPath", s.targetPath);
    }
    std::vector<std::function<void(ColorTween& sender)>> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays toward `to` (forward) or `from` from the current factor, enabling the component.
    void Play(bool forward);
    // Back to the start of the current direction, with the delay to wait again.
    void ResetToBeginning();
    // Shows the colour at a factor in [0, 1] without changing the play state.
    void Sample(float factor);

    float tweenFactor() const { return factor_; }
    bool playingForward() const { return forward_; }
    Color value() const { return Color::Lerp(from, to, factor_); }

protected:
    // The delay is read at the first update, so fields set just after AddComponent count.
    void OnEnable() override { delayPending_ = true; }
    void Update() override;

private:
    Widget* Target();
    void Finish();

    float factor_ = 0;
    bool forward_ = true;
    float delayLeft_ = 0;
    bool delayPending_ = true;
};

}  // namespace engine
