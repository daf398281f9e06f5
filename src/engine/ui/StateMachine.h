#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Widget;

// A scene's visual state machine, as the demo scenes author it: it idles until the event "Fade", then
// fades `veil` (a full-screen widget, when given) in over `fadeSeconds` of real time and loads
// `sceneToLoad`. Other events are not answered.
class StateMachine : public Component {
public:
    static constexpr const char* kFadeEvent = "Fade";

    std::string sceneToLoad = "LoadingLand";
    float fadeSeconds = 0.5f;
    Ref<Widget> veil;

    // True when the current state answers the event.
    bool SendEvent(const std::string& name);
    const std::string& state() const { return state_; }

protected:
    void Update() override;

private:
    std::string state_ = "Idle";
    float elapsed_ = 0;
};

}  // namespace engine
