#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

// A small choice list of the desktop pages: a click steps to the next entry (after the last, the first);
// the label shows the choice and the owner hears of every change.
class PCPopupList : public engine::Component {
public:
    std::vector<std::string> items;
    std::string value;
    engine::Ref<engine::Label> textLabel;
    std::function<void()> onChange;

    void Select(const std::string& item);
    void OnClick();
    // Shows the choice on the label.
    void ShowValue();
    static void Register();
};
