#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiInteractive.h"

namespace engine {

class Widget;

// A check box on a widget's object: a click toggles it. Boxes sharing a `group` other than 0 act as
// radio buttons: checking one unchecks the others, and a click on the checked one keeps it checked
// unless `optionCanBeNone`. The `checkmark` widget is shown (alpha 1) while checked, hidden (alpha 0)
// otherwise. `onChange` hears every change of the value.
class Checkbox : public UiInteractive {
public:
    bool startsChecked = false;  // the value at start, unless Set was called before
    int group = 0;
    bool optionCanBeNone = false;
    Ref<Widget> checkmark;
    std::string checkmarkPath;  // used when the Ref is none (UiReference)

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("startsChecked", s.startsChecked);
        visit("group", s.group);
        visit("optionCanBeNone", s.optionCanBeNone);
        visit("checkmarkPath", s.checkmarkPath);
    }
    std::vector<std::function<void(Checkbox& sender)>> onChange;

    bool value() const { return value_; }
    void Set(bool checked, bool notify = true);

    void OnUiClick() override;

protected:
    void Start() override;

private:
    void ApplyLook();
    bool value_ = false;
    bool valueSet_ = false;
};

}  // namespace engine
