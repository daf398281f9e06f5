/*
 * Fills the squad view each time it opens and passes a soldier button on to the controller.
 * Opening writes the names, switches the squad camera on, makes the soldier models if one is
 * lacking, and then sets the viewport's focus and rectangle. The order matters, because the models
 * take their places from the viewport's man slots. Squad data comes from PlayerValues, and labels
 * keep their text when no squad is selected.
 */
#include "menus/legacy/MainMenu_SquadGroup.h"

#include <algorithm>

#include "combat/PlayerCharacter.h"
#include "combat/TeamInfo.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "menus/legacy/LegacyMenuLayout.h"
#include "menus/legacy/MainMenu_3DCamera.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/HeadFaces.h"
#include "shell/PlayerValues.h"

namespace {
// Works byte by byte. The unsigned char parameter keeps negative char values away from
// std::toupper, whose behaviour is undefined for them.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
}  // namespace

void MainMenu_SquadGroup::ButtonPressed(const std::string& id) {
    // Buttons count from 1 and soldiers from 0, so "Button3" chooses soldier 2; another id does
    // nothing.
    for (int32_t i = 0; i < 4; ++i)
        if (id == "Button" + std::to_string(i + 1)) {
            if (MainMenu_Controller* controller = mainScript.get()) controller->SquadMemberChosen(i);
            return;
        }
}

// One empty handle is enough for false, and MakeModels then makes the whole set again.
bool MainMenu_SquadGroup::ModelsMade() const {
    return std::all_of(squadMembers.begin(), squadMembers.end(), [](const auto& m) { return bool(m); });
}

void MainMenu_SquadGroup::MakeModels() {
    MainMenu_3DCamera* viewport = MainMenu_3DCamera::camera3d.get();
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    for (size_t i = 0; i < squadMembers.size(); ++i) {
        // A model left from an incomplete set is destroyed first, so that no soldier stands twice
        // in a slot.
        if (squadMembers[i]) engine::Object::Destroy(squadMembers[i]->gameObject());
        engine::Object* body = engine::Object::Create("LegacySoldier" + std::to_string(i + 1));
        if (viewport && i < viewport->manSlots.size())
            if (engine::Object* slot = viewport->manSlots[i].get()) {
                body->transform().setPosition(slot->transform().position());
                body->transform().setRotation(slot->transform().rotation());
            }
        auto* model = body->AddComponent<PlayerCharacter>();
        model->dontLoadGun = true;
        // A squad with fewer than four members still gets four bodies; those beyond its size have
        // no record or loadout set here.
        if (team && i < team->teamMembers.size()) {
            model->record.myInfo = *team->teamMembers[i];
            model->gear.myLoadout = team->teamMembers[i]->loadout.Copy();
        }
        model->LoadMyGun();
        model->hookUpMyGunAttachments();
        model->loadMyGear();
        // The body first, so the head of his portrait finds its mount on the neck.
        FigureBuilder::Build(*model);
        if (model->record.myInfo) HeadFaces::SetFaceTexture(*model, model->record.myInfo->portrait);
        LegacyMenuLayout::SetViewportLayer(body);
        squadMembers[i] = model;
    }
}

void MainMenu_SquadGroup::additionalInit() {
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    for (size_t i = 0; i < soldierNames.size(); ++i)
        if (soldierNames[i] && team && i < team->teamMembers.size())
            soldierNames[i]->text = team->teamMembers[i]->firstName + "\n" + team->teamMembers[i]->lastName;
    // The viewport wakes with its camera; its man slots place the models.
    if (MainMenu_Controller* controller = mainScript.get())
        if (engine::Camera* cam = controller->squadCam.get()) cam->gameObject()->SetActive(true);
    if (!ModelsMade()) MakeModels();
    if (squadName && team) squadName->text = "<i>" + Upper(team->teamName) + "</i>";
    if (MainMenu_3DCamera* viewport = MainMenu_3DCamera::camera3d.get()) {
        // -1 lies outside the soldier indices 0 to 3, so the view opens without picking one of
        // them.
        viewport->FocusOnMan(-1);
        if (engine::Object* marker = viewport->manCameraUpperRight.get())
            marker->transform().setLocalPosition({-329.8541f, 250.3256f, -384.2968f});
        viewport->ChangeCameraRect(0.2f);
    }
}
