#pragma once

class RurozMenuLayout;

// The soldier screens of the touch menus: gun naming on the workbench (registered after the workbench).
class RurozSquadScreens {
public:
    RurozSquadScreens() = delete;
    static void Register();
    static void Build(RurozMenuLayout& layout);
};
