#pragma once
#include <string>

#include "campaign/RurozListDataAttachment.h"

struct RurozMenuLayout;

// The workbench's screens in the menu scene: the tab "WorkbenchTab" with the workbench, the tab
// "WorkbenchAttachmentsTab" with one card list of owned parts per kind, and the recolour and colour pickers.
// A slot card of the workbench opens the list of its kind: the blank "None" card takes the fitted part off,
// a part's card opens its equip panel, whose EQUIP fits it and returns to the workbench.
class RurozWorkbenchScreens {
public:
    static constexpr const char* kPartListsTab = "WorkbenchAttachmentsTab";

    RurozWorkbenchScreens() = delete;
    // The list panel of a part kind: "GripsList", "OpticsList", ...; its cards are that name + "Card" + n.
    static std::string PartListName(RurozListDataAttachment::AttachmentType type);
    // Adds the screens to every menu scene from now on (once per process), and registers the full-screen
    // view's operations for the delayed calls of its buttons.
    static void Register();
    static void Build(RurozMenuLayout& layout);
};
