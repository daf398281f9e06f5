#pragma once
#include <functional>
#include <string>

#include "menus/touch/RurozMenuLayout.h"

// The touch menu scene "RurozUI", built in code: the menu root with its tabs of panels, the header bar,
// the back button, the one message box, the main panel with the news ticker, the settings and credits
// screens, and stand-in panels where the item, workbench and squad screens will live. Other screens
// add themselves through extensions, which run after the frame is built and before the root starts.
class RurozMenuScene {
public:
    RurozMenuScene() = delete;
    static constexpr const char* kSceneName = "RurozUI";
    // The stored text holding the news address (without the region and query); no key, no fetch.
    static constexpr const char* kNewsAddressKey = "NewsAddress";

    using Extension = std::function<void(RurozMenuLayout&)>;
    // Extensions are kept for the process (they are wiring, like registered types) and run in order.
    static void AddExtension(Extension extension);

    // Registers the scene under its name (over any stand-in of that name) and the menus' types.
    static void Register();
    static void Build();

private:
    static void BuildHeader(RurozMenuLayout& layout);
    static void BuildMessageBox(RurozMenuLayout& layout);
    static void BuildMain(RurozMenuLayout& layout);
    static void BuildStandIns(RurozMenuLayout& layout);
    // RurozMenuScene_settings.cpp
    static void BuildSettings(RurozMenuLayout& layout);
    static void BuildCredits(RurozMenuLayout& layout);
};
