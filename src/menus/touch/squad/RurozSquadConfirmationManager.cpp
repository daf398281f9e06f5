/*
 * Fills the page from the wizard's shared recruits and runs the entry of the team name.
 * startSquadNameKeyboard opens the keyboard and stops the menu from sliding; Update then cleans
 * and shows the text until the entry ends, stores the name and lets the menu slide again.
 * OnDisable forces that same ending, and keyboardOpen_ ties the three together.
 */
#include "menus/touch/squad/RurozSquadConfirmationManager.h"

#include <algorithm>
#include <cctype>

#include "combat/CharacterInfo.h"
#include "engine/core/Object.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "shell/LocStrings.h"

// The order of steps shows in the result: "!abc" becomes "abc" in one step and "Abc" only in the
// next. Likewise 22 characters with a "!" among the first 21 are cut to 21 and then to 20.
std::string RurozSquadConfirmationManager::CleanTeamNameStep(std::string text) {
    if (!text.empty() && std::islower(static_cast<unsigned char>(text[0])))
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.size() > kTeamNameLimit) text.resize(kTeamNameLimit);
    const std::string allowed = alphabetAndAccentsAndNumbers;
    text.erase(std::remove_if(text.begin(), text.end(),
                              [&](char c) { return allowed.find(c) == std::string::npos; }),
               text.end());
    return text;
}

void RurozSquadConfirmationManager::Awake() {
    LocStrings::Init();
}

engine::Label* RurozSquadConfirmationManager::Find(const std::string& name) const {
    engine::Object* o = gameObject()->FindDescendant(name);
    return o ? o->GetComponent<engine::Label>() : nullptr;
}

void RurozSquadConfirmationManager::refresh() {
    for (int i = 0; i < 4; ++i) {
        const auto& r = RurozSquadCreationData::soldiers[size_t(i)];
        // Recruits are indexed from 0, the page's children are numbered from 1.
        std::string n = std::to_string(i + 1);
        if (engine::Label* l = Find("SoldierName" + n)) l->text = r.firstName + "\n" + r.lastName;
        if (engine::Label* l = Find("SoldierClass" + n))
            l->text = LocStrings::strings[CharacterInfo::SpecNameFromInt(r.specialization)];
        if (engine::Object* o = gameObject()->FindDescendant("SoldierPortrait" + n))
            if (auto* face = o->GetComponent<engine::Sprite>())
                face->spriteName = RurozPortraitAtlas::SpriteName(r.portrait);
    }
    setSquadNameText(RurozSquadCreationData::squadName);
}

void RurozSquadConfirmationManager::setSquadNameText(const std::string& name) {
    squadName = name;
    if (engine::Label* l = Find("SquadNameText")) l->text = name;
}

void RurozSquadConfirmationManager::startSquadNameKeyboard() {
    // A second press during an entry must not reopen the keyboard over the text being typed.
    if (keyboardOpen_) return;
    if (RurozUISlider* root = RurozUISlider::Instance()) root->enableSliding = false;
    engine::TouchKeyboard::Open(squadName, LocStrings::strings["mustEnterName"]);
    keyboardOpen_ = true;
}

void RurozSquadConfirmationManager::OnDisable() {
    // Leaving the page mid-entry ends it as typed, so the menu does not stay frozen.
    if (!keyboardOpen_) return;
    if (engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Current()) keyboard->done = true;
    Update();
}

void RurozSquadConfirmationManager::Update() {
    if (!keyboardOpen_) return;
    engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Current();
    // If the keyboard has gone, nothing is stored, but the menu is still released below.
    if (keyboard) {
        keyboard->TakeTypedKeys();
        keyboard->text = CleanTeamNameStep(keyboard->text);
        setSquadNameText(keyboard->text);
        if (!engine::TouchKeyboard::Ended(*keyboard)) return;
        // An empty team name is never stored: the stored one shows again.
        if (keyboard->text.empty()) setSquadNameText(RurozSquadCreationData::squadName);
        engine::TouchKeyboard::Close();
        // For an empty entry setSquadNameText has just put the stored name back into squadName, so
        // this write changes nothing.
        RurozSquadCreationData::squadName = squadName;
    }
    keyboardOpen_ = false;
    if (RurozUISlider* root = RurozUISlider::Instance()) root->enableSliding = true;
}
