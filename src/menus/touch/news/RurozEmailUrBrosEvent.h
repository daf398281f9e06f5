#pragma once
#include "engine/core/Component.h"

// The e-mail button of a mail to friends, which this edition does not send: a tap, while the component is
// enabled, only asks whether a full-screen model view is open, and changes nothing either way.
class RurozEmailUrBrosEvent : public engine::Component {
public:
    void OnClick();

protected:
    void Awake() override;
};
