#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

// The one-time intro of the newest content set (a group of new missions) for a player who already plays
// the campaign. The start-up splash asks it once to decide (Show) and waits until it is over.
class HublaneMessage : public engine::Component {
public:
    static constexpr const char* CONTENT_SET_INTRO_SHOWN = "CONTENT_SET_INTRO_SHOWN";
    static constexpr int kNewestContentSet = 3;
    static constexpr const char* kViewedTag =
        "{hublane:event.updatednotesviewed:Expansion update note was displayed}";

    HublaneMessage();

    // Builds the darkened background, one panel per content set and the next button under `parent`.
    void Build(engine::Object* parent);

    // Decides whether the intro is due and starts it, or marks the message done.
    void Show();
    // True once the message is over or was never needed.
    bool hasBeenShown() const { return _fade >= 2; }
    // The next button: leaves once the message is fully on screen.
    void OnNext();
    // Whether the stored mission results show progress on any mission of the set.
    bool AnyMatchingLevelComplete(int contentSet) const;

    bool showing() const { return _showing; }
    float fade() const { return _fade; }
    int message() const { return _message; }
    engine::Object* panel(int index) const;
    engine::Sprite* background() const { return _background.get(); }

    std::vector<std::vector<std::string>> contentSetMissions;

protected:
    void Awake() override;
    void Update() override;

private:
    void Fade(float f);
    static void SetAlpha(engine::Object& object, float alpha);

    engine::Ref<engine::Sprite> _background;
    std::vector<engine::Ref<engine::Object>> _messages;
    engine::Ref<engine::Object> _next;
    bool _showing = false;
    int _message = 0;
    float _fade = 0;
    bool _exit = false;
};
