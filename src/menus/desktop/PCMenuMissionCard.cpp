/*
 * Fills one mission card and keeps its lock, button and colours in step. Bind has to run before
 * the data is set, because parts not found are simply skipped. setMissionData writes name and
 * picture and ends in setDifficulty, which works out the lock from the player's stars. Selection
 * changes only the background and the button, and a click is handed to the mission page.
 */
#include "menus/desktop/PCMenuMissionCard.h"

#include <algorithm>
#include <cctype>

#include "campaign/RurozListDataMission.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMessages.h"
#include "engine/ui/UiTexture.h"
#include "menus/desktop/PCMissionPage.h"
#include "menus/touch/missions/MissionMapArt.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

namespace {
std::string Upper(std::string s) {
    // Taken as unsigned char because toupper is undefined for negative values, which bytes above
    // 127 can be as plain char. It works byte by byte.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
template <class T>
T* Part(engine::Object* root, const char* name) {
    engine::Object* o = root->FindDescendant(name);
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void PCMenuMissionCard::Register() {
    // The mission page copies its first card for every further mission.
    engine::ComponentRegistry::Register<PCMenuMissionCard>("PCMenuMissionCard");
    engine::UiMessages::RegisterClick<PCMenuMissionCard>(&PCMenuMissionCard::OnClick);
}

std::string PCMenuMissionCard::ArtResource(const std::string& levelID) {
    std::string name = levelID;
    // "BLD" may stand anywhere in the id, yet it is the first four characters that go: "BLD_Depot"
    // gives "MapImages/ART_Depot". The size test matters because substr throws when it starts
    // beyond the end.
    if (name.find("BLD") != std::string::npos) name = name.size() > 4 ? name.substr(4) : "";
    return "MapImages/ART_" + name;
}

std::string PCMenuMissionCard::CardName(const std::string& localized) {
    std::string s = Upper(localized);
    // The search resumes three characters on, just past the inserted text. "Op: One: Two" becomes
    // "OP -\nONE -\nTWO".
    for (size_t at = s.find(": "); at != std::string::npos; at = s.find(": ", at + 3))
        s.replace(at, 2, " -\n");
    return s;
}

void PCMenuMissionCard::Bind() {
    engine::Object* root = gameObject();
    missionImage = Part<engine::UiTexture>(root, "Image");
    background = Part<engine::Sprite>(root, "Background");
    missionNameTxt = Part<engine::Label>(root, "Name");
    lockedGroup = root->FindDescendant("Locked");
    starsRequiredLabel = Part<engine::Label>(root, "StarsRequired");
}

void PCMenuMissionCard::setMissionData(RurozListDataMission* missionData, int difficulty, int /*opNumber*/) {
    data = missionData;
    // A null mission is stored, but the card keeps the look it had.
    if (!missionData) return;
    if (missionNameTxt)
        missionNameTxt->text = CardName(LocStrings::strings[missionData->localizedMissionString]);
    if (engine::UiTexture* image = missionImage.get()) {
        std::shared_ptr<engine::Material> material = MissionMapArt::Load(ArtResource(missionData->levelID));
        image->SetTexture(material ? std::shared_ptr<const engine::Texture>(material->mainTexture())
                                   : nullptr);
        image->uvRect = {0.125f, 0, 0.375f, 0.75f};
    }
    // Comes after data is stored, since the stars needed are read from it.
    setDifficulty(difficulty);
}

void PCMenuMissionCard::setDifficulty(int d) {
    RurozListDataMission* mission = data.get();
    // Without a mission, or with a difficulty outside 0 to 4, no stars are needed. If 10 are
    // needed, 9 leave the card locked and 10 open it.
    const int required = mission && d >= 0 && d < 5 ? mission->difficultyUnlocks[size_t(d)] : 0;
    isLocked = PlayerValues::totalStars < required;
    if (missionNameTxt) missionNameTxt->setEnabled(!isLocked);
    if (missionImage)
        missionImage->color = isLocked ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::white();
    if (engine::Object* locked = lockedGroup.get()) locked->SetActive(isLocked);
    if (isLocked && starsRequiredLabel) starsRequiredLabel->text = std::to_string(required);
    // This turns the button of an unlocked card on even if the card is selected, so becomeSelected
    // has to come after it.
    setButtonness(!isLocked);
}

void PCMenuMissionCard::setButtonness(bool enable) {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->setIsEnabled(enable);
}

void PCMenuMissionCard::becomeSelected() {
    if (background) background->color = engine::Color(0.9490196f, 0.43529412f, 0.12941177f, 1);
    // The selected card cannot be pressed again until another choice releases it.
    setButtonness(false);
}

void PCMenuMissionCard::becomeUnselected() {
    if (background) background->color = engine::Color(100 / 255.f, 100 / 255.f, 100 / 255.f, 1);
    // A locked card stays unpressable after losing the selection.
    if (!isLocked) setButtonness(true);
}

void PCMenuMissionCard::OnClick() {
    // The lock is tested here as well, so choosing a card does not depend on the button's state
    // alone.
    if (isLocked) return;
    if (PCMissionPage* page = missionPage.get()) page->makeCardActive(this);
}
