#pragma once

struct RurozMenuLayout;

// The workbench's screens in the menu scene: the tab "WorkbenchTab" with the workbench, the tab
// "WorkbenchAttachmentsTab" with one list of owned parts per kind, and the recolour and colour pickers.
class RurozWorkbenchScreens {
public:
    RurozWorkbenchScreens() = delete;
    // Adds the screens to every menu scene from now on (once per process), and registers the full-screen
    // view's operations for the delayed calls of its buttons.
    static void Register();
    static void Build(RurozMenuLayout& layout);
};
