#pragma once
#include <string>

#include "campaign/RurozListDataAttachment.h"
#include "engine/core/Component.h"

// The workbench's list of the parts of one kind the player owns, on a panel of the tab
// "WorkbenchAttachmentsTab": a button per owned part fits it to the workbench's gun, "NONE" takes the
// fitted one off; either returns to the workbench. Only owned parts are offered.
class RurozWorkbenchPartList : public engine::Component {
public:
    static constexpr const char* kTabName = "WorkbenchAttachmentsTab";

    RurozListDataAttachment::AttachmentType ofType = RurozListDataAttachment::Grip;

    // The list panel of a part kind: "GripsList", "OpticsList", ...
    static std::string PanelName(RurozListDataAttachment::AttachmentType type);
    // Rebuilds the buttons from the inventory.
    void Rebuild();
    // Fits the owned part of that catalogue name ("" takes the fitted part off) and returns to the workbench.
    bool Choose(const std::string& entryName);

protected:
    void Update() override;

private:
    std::string Signature() const;
    std::string shown_;
    bool built_ = false;
};
