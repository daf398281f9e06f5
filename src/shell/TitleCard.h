#pragma once
#include <string>

#include "engine/core/Component.h"

// A stand-in screen for a scene that is not built yet: it logs its caption and, when given a next scene,
// moves on to it after a tap (or at once when `advanceWithoutTap` is set). The scene builder draws the
// caption.
class TitleCard : public engine::Component {
public:
    std::string caption;
    std::string nextScene;
    bool advanceWithoutTap = false;

protected:
    void Start() override;
    void Update() override;

private:
    bool leaving_ = false;

public:
    // The authored fields (see engine/core/FieldTable.h).
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("caption", s.caption);
        visit("nextScene", s.nextScene);
        visit("advanceWithoutTap", s.advanceWithoutTap);
    }
};
