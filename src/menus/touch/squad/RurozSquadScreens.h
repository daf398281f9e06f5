#pragma once

struct RurozMenuLayout;

// The soldier screens of the touch menus: gun naming on the workbench (registered after the workbench), and
// the tab "SquadTab" of the selected squad: "RosterPanel" (the squad's name and flag, a member card and a
// figure per soldier), "SoldierPanel1".."4" (RurozSquadMainPanel) and "LoadoutPanel1".."4"
// (RurozSquadMemberPanel), with the tab "SquadPickTab" of the lists the loadout opens: "PickerPanel" (the
// card list of the item slot and patch pickers) and "EquipGunsPanel" (the guns a soldier can take).
class RurozSquadScreens {
public:
    RurozSquadScreens() = delete;
    static void Register();
    static void Build(RurozMenuLayout& layout);
    static void BuildRoster(RurozMenuLayout& layout);
};
