#pragma once
#include <string>

#include "campaign/RurozListDataAttachment.h"
#include "engine/core/Component.h"

// A workbench button that opens the list of gun parts of one type, but only when there is something
// of that type to fit: a part of the type in the inventory, or one already on the gun being edited.
// Otherwise it tells the player so in the message box.
class RurozJumpIfAttachments : public engine::Component {
public:
    std::string panelName;
    RurozListDataAttachment::AttachmentType ofType = RurozListDataAttachment::Grip;
    // The number of the custom gun the workbench edits (RurozSaveDataGuns::GunSave); -1 for none.
    int customGunNumber = -1;

    void OnClick();
    // Whether a part of the type can be fitted (the inventory holds one, or the gun carries one).
    bool HasPartToFit() const;

protected:
    void Awake() override;
};
