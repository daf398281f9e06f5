#pragma once
#include <string>

#include "engine/core/Messages.h"

namespace engine {

// The notifications the toolkit sends by name to every component of the object under the pointer
// (besides calling UiInteractive hooks): "OnPress" with "true" or "false", "OnClick" with no argument,
// "OnHover" with "true" or "false". A game component receives them once its operations are registered:
//   UiMessages::RegisterClick<RurozSettingsToggle>(&RurozSettingsToggle::OnClick);
//   UiMessages::RegisterPress<RurozAudioSlider>(&RurozAudioSlider::OnPress);  // void OnPress(bool)
class UiMessages {
public:
    static constexpr const char* kPress = "OnPress";
    static constexpr const char* kClick = "OnClick";
    static constexpr const char* kHover = "OnHover";

    static const std::string& FlagText(bool flag);
    static bool ParseFlag(const std::string* argument) { return argument && *argument == "true"; }

    template <class T>
    static void RegisterClick(void (T::*method)()) {
        Messages::Register<T>(kClick, method);
    }
    template <class T>
    static void RegisterPress(void (T::*method)(bool)) {
        RegisterFlag<T>(kPress, method);
    }
    template <class T>
    static void RegisterHover(void (T::*method)(bool)) {
        RegisterFlag<T>(kHover, method);
    }

private:
    template <class T>
    static void RegisterFlag(const char* name, void (T::*method)(bool)) {
        Messages::Add(name, [method](Component& c, const std::string* argument) {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)(ParseFlag(argument));
            return true;
        });
    }
};

}  // namespace engine
