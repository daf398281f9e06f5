/*
 * Runs one soldier panel of the recruitment wizard. The recruit himself lives in
 * RurozSquadCreationData: the panel reads names, class and face from there, writes changes back
 * and redraws, so the data has to move to a recruit before his panel is shown. A name entry spans
 * frames: a start method opens the keyboard and stops the menu sliding, Update cleans and shows
 * the text, and the end stores it and lets sliding resume. nextGuy saves or advances, scrolls on
 * and hands over to the next panel's ShowAsCurrent. Missing labels, sprites and the menu root are
 * skipped.
 */
#include "menus/touch/squad/RurozSquadCreationManager.h"

#include <algorithm>
#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "combat/CharacterInfo.h"
#include "engine/core/Object.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/squad/RurozSquadConfirmationManager.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadCreationPortrait.h"
#include "shell/LocStrings.h"

namespace {
std::string Upper(std::string s) {
    // The cast matters: a plain char above 127 can be negative, and std::toupper is undefined for
    // such a value.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string Black(const std::string& s) {
    return "<color=black>" + s + "</color>";
}
}  // namespace

// Run on the whole text each frame, not on single keys. "jean luc 2" becomes "jeanluc2", then
// "Jeanluc2", and leaves as "Jeanluc". The result may be empty, which KeyboardStep handles when
// the entry ends.
std::string RurozSquadCreationManager::CleanNameStep(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    if (!text.empty() && std::islower(static_cast<unsigned char>(text[0])))
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    // The cut comes before the filter, so forbidden characters count towards the limit:
    // "Abcdefghijk12xyz" is cut to "Abcdefghijk1" and then loses the digit, leaving 11 letters.
    if (text.size() > kNameLimit) text.resize(kNameLimit);
    const std::string allowed = alphabetAndAccents;
    text.erase(std::remove_if(text.begin(), text.end(),
                              [&](char c) { return allowed.find(c) == std::string::npos; }),
               text.end());
    return text;
}

void RurozSquadCreationManager::Awake() {
    LocStrings::Init();
}

// Names in the scene are 1-based: with index 0, "FirstNameText" finds "FirstNameText1". Null when
// the object or its label is absent, so callers test the result.
engine::Label* RurozSquadCreationManager::PanelLabel(const std::string& name) const {
    engine::Object* o = gameObject()->FindDescendant(name + std::to_string(index + 1));
    return o ? o->GetComponent<engine::Label>() : nullptr;
}

// Changes the panel's copy and its labels only; the stored recruit is written by KeyboardStep when
// the entry ends. The full name is rebuilt from both members, so firstName must be set before it.
void RurozSquadCreationManager::setFirstNameText(const std::string& name) {
    firstName = name;
    if (engine::Label* l = PanelLabel("FirstNameText")) l->text = Black(name);
    if (engine::Label* l = PanelLabel("FullNameText")) l->text = Black(firstName + " " + lastName);
}

void RurozSquadCreationManager::setLastNameText(const std::string& name) {
    lastName = name;
    if (engine::Label* l = PanelLabel("LastNameText")) l->text = Black(name);
    if (engine::Label* l = PanelLabel("FullNameText")) l->text = Black(firstName + " " + lastName);
}

void RurozSquadCreationManager::startFirstNameKeyboard() {
    // Both names share the one current keyboard, so a second entry is refused while either is
    // open. This also keeps the two flags from being set together, which Update relies on.
    if (firstNameKeyboard_ || lastNameKeyboard_) return;
    if (RurozUISlider* root = RurozUISlider::Instance()) root->enableSliding = false;
    engine::TouchKeyboard::Open(firstName, LocStrings::strings["mustEnterName"]);
    firstNameKeyboard_ = true;
}

void RurozSquadCreationManager::startLastNameKeyboard() {
    if (firstNameKeyboard_ || lastNameKeyboard_) return;
    if (RurozUISlider* root = RurozUISlider::Instance()) root->enableSliding = false;
    engine::TouchKeyboard::Open(lastName, LocStrings::strings["mustEnterName"]);
    lastNameKeyboard_ = true;
}

// The text is cleaned and shown before the end is tested, so keys typed in the closing frame still
// count.
bool RurozSquadCreationManager::KeyboardStep(engine::TouchKeyboard& keyboard, bool first) {
    keyboard.TakeTypedKeys();
    keyboard.text = CleanNameStep(keyboard.text);
    if (first)
        setFirstNameText(keyboard.text);
    else
        setLastNameText(keyboard.text);
    if (!engine::TouchKeyboard::Ended(keyboard)) return true;
    // A cancelled entry is taken as typed; only an empty one keeps the stored name.
    if (keyboard.text.empty()) {
        // Puts the stored name back into the member, so the write further down stores the same
        // name again instead of an empty one.
        if (first)
            setFirstNameText(RurozSquadCreationData::getCurrentFirstName());
        else
            setLastNameText(RurozSquadCreationData::getCurrentLastName());
    }
    // From here on the members are used, not `keyboard`, so nothing depends on the entry outliving
    // Close.
    engine::TouchKeyboard::Close();
    if (first)
        RurozSquadCreationData::setCurrentFirstName(firstName);
    else
        RurozSquadCreationData::setCurrentLastName(lastName);
    return false;
}

void RurozSquadCreationManager::Update() {
    if (!firstNameKeyboard_ && !lastNameKeyboard_) return;
    engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Current();
    bool goesOn = false;
    // With one flag set at most, a false firstNameKeyboard_ here means the last name is being
    // typed. If the keyboard has vanished, this step is skipped: nothing is stored, but the flags
    // are cleared and sliding resumes.
    if (keyboard) goesOn = KeyboardStep(*keyboard, firstNameKeyboard_);
    if (goesOn) return;
    firstNameKeyboard_ = lastNameKeyboard_ = false;
    // Sliding comes back only when this panel's own entry ends, so that another modal view (the message
    // box, the colour picker) keeps the menu still.
    if (RurozUISlider* root = RurozUISlider::Instance()) root->enableSliding = true;
}

void RurozSquadCreationManager::OnDisable() {
    // A panel that leaves the screen mid-entry ends it as typed, so the menu does not stay frozen.
    if (!firstNameKeyboard_ && !lastNameKeyboard_) return;
    // Update is then called directly, since this panel may get no further frame of its own to
    // finish the entry.
    if (engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Current()) keyboard->done = true;
    Update();
}

// Writes both variants of the two captions, because the same panel serves recruiting and replacing
// and may still show the other mode's words.
void RurozSquadCreationManager::showClassMain() {
    bool replacing = RurozSquadCreationData::replacementMode;
    if (engine::Label* l = PanelLabel("SelectSoldierText"))
        l->text = replacing ? "RECRUIT NEW SOLDIER" : "SELECT SOLDIER";
    if (engine::Label* l = PanelLabel("SetClassText")) l->text = replacing ? "RECRUIT" : "SET CLASS";
    setClassMainActive();
    setFirstNameText(RurozSquadCreationData::getCurrentFirstName());
    setLastNameText(RurozSquadCreationData::getCurrentLastName());
}

void RurozSquadCreationManager::setClassMainActive() {
    if (engine::Object* o = classDetail.get()) o->SetActive(false);
    if (engine::Object* o = classMain.get()) o->SetActive(true);
}

// The texts are filled in first, so the detail view comes up with the current class.
void RurozSquadCreationManager::showClassDetail() {
    setClassDetails();
    if (engine::Object* o = classDetail.get()) o->SetActive(true);
    if (engine::Object* o = classMain.get()) o->SetActive(false);
}

namespace {
// Each icon brings its own size because the pictures differ in shape: one perk is 72 by 63,
// another 22 by 70.
void ShowIcon(engine::Sprite* sprite, const char* name, float width, float height) {
    if (!sprite) return;
    sprite->spriteName = name;
    sprite->width = width;
    sprite->height = height;
}

// The first three fields are string keys, and each description is found under the key plus "Desc",
// as "sprint" and "sprintDesc". The table is indexed by class number, so its rows must keep that
// order.
struct ClassTexts {
    const char* perk1;
    const char* perk2;
    const char* attribute;
    const char* perk1Icon;
    float perk1W, perk1H;
    const char* perk2Icon;
    float perk2W, perk2H;
};
// By class: FireteamLeader, WeaponsSergeant, Zedezuer, Medic, DirectAction, Intelligence.
const ClassTexts kClassTexts[6] = {
    {"drawFire", "moraleBoost", "leadership", "QV_Icons_drawFire", 72, 32, "QV_Icons_moralBoost", 72, 60},
    {"suppressingFire", "surprise", "proficiency", "UI_ICON_suppressingFire", 72, 63, "QV_Icons_surprise", 22,
     70},
    {"throwAndGo", "catch", "explosives", "QV_Icons_throw", 72, 34, "QV_Icons_catch", 38, 70},
    {"stabilize", "regeneration", "firstAid", "QV_Icons_stabilize", 72, 43, "QV_Icons_regeneration", 72, 60},
    {"sprint", "firstShot", "intimidation", "QV_Icons_sprint", 72, 57, "QV_Icon_firstShot", 72, 39},
    {"doorWedge", "ghost", "intuition", "QV_Icons_doorWedge", 72, 72, "QV_Icons_ghost", 38, 70},
};
}  // namespace

void RurozSquadCreationManager::setClassDetails() {
    LocStrings::Init();
    auto& loc = LocStrings::strings;
    // Class 3, for example, picks the fourth row: Perk1Name gets the "perk1" heading followed by
    // the text of "stabilize", and Perk1Desc the text of "stabilizeDesc".
    int c = RurozSquadCreationData::getCurrentSpecialization();
    std::string name = loc[CharacterInfo::SpecNameFromInt(c)];
    if (engine::Label* l = PanelLabel("ClassDetailName")) l->text = name;
    std::string perk1 = loc["perk1"] + " ";
    std::string perk2 = loc["perk2"] + " ";
    // A class outside the six keeps the perk texts it had, under fresh headings.
    if (c >= 0 && c <= 5) {
        const ClassTexts& t = kClassTexts[c];
        if (engine::Label* l = PanelLabel("ClassDisplayText")) l->text = Black(Upper(name));
        perk1 += loc[t.perk1];
        perk2 += loc[t.perk2];
        if (engine::Label* l = PanelLabel("Perk1Desc")) l->text = loc[std::string(t.perk1) + "Desc"];
        if (engine::Label* l = PanelLabel("Perk2Desc")) l->text = loc[std::string(t.perk2) + "Desc"];
        if (engine::Label* l = PanelLabel("AttributeName")) l->text = loc[t.attribute];
        if (engine::Label* l = PanelLabel("AttributeDesc")) l->text = loc[std::string(t.attribute) + "Desc"];
        ShowIcon(perk1Sprite.get(), t.perk1Icon, t.perk1W, t.perk1H);
        ShowIcon(perk2Sprite.get(), t.perk2Icon, t.perk2W, t.perk2H);
    }
    if (engine::Label* l = PanelLabel("Perk1Name")) l->text = perk1;
    if (engine::Label* l = PanelLabel("Perk2Name")) l->text = perk2;
}

// The panel keeps no class number of its own; the data steps it and setClassDetails reads it back.
void RurozSquadCreationManager::prevClass() {
    RurozSquadCreationData::toPrevSpecialization();
    setClassDetails();
}

void RurozSquadCreationManager::nextClass() {
    RurozSquadCreationData::toNextSpecialization();
    setClassDetails();
}

void RurozSquadCreationManager::ShowAsCurrent() {
    showClassMain();
    // Replaces the class name left from an earlier visit; setClassDetails writes a real one once
    // the details are opened or stepped.
    if (engine::Label* l = PanelLabel("ClassDisplayText"))
        l->text = Black(Upper(LocStrings::strings["noClassSelected"]));
    // refreshPortraits points the cards itself only when the models are not ready, so
    // refreshMeshes follows to cover the case where they already were.
    refreshPortraits();
    refreshMeshes();
}

void RurozSquadCreationManager::nextGuy() {
    RurozUISlider* root = RurozUISlider::Instance();
    RurozSquadCreationManager* next = nullptr;
    if (RurozSquadCreationData::replacementMode) {
        // Must come before the search, which moves on to another slot and prepares the next
        // soldier there.
        RurozSquadCreationData::saveReplacement();
        if (!RurozSquadCreationData::checkForNeededReplacement()) {
            RurozSquadCreationData::replacementMode = false;
            if (root) root->TabHome();
            return;
        }
        // Slot 3, for example, scrolls to "PortraitPanel4" and takes manager 3. The cast to size_t
        // also turns a negative slot into a huge number, which fails the bounds test.
        int i = RurozSquadCreationData::replacementIndex;
        if (root) {
            root->ScrollTo("PortraitPanel" + std::to_string(i + 1));
            if (size_t(i) < root->squadCreationManagers.size())
                next = root->squadCreationManagers[size_t(i)].get();
        }
    } else if (!RurozSquadCreationData::toNextMan()) {
        // Leaves this panel on its main view, so it does not reappear with the class details open.
        setClassMainActive();
        if (root) {
            root->ScrollTo("ConfirmationPanel");
            if (root->squadConfirmationManager) root->squadConfirmationManager->refresh();
        }
        return;
    } else {
        // Read after toNextMan has advanced it: coming from recruit 0 it is 1, which gives
        // "PortraitPanel2" and manager 1.
        int i = RurozSquadCreationData::currentMan;
        if (root) {
            if (size_t(i) < root->squadCreationManagers.size())
                next = root->squadCreationManagers[size_t(i)].get();
            root->ScrollTo("PortraitPanel" + std::to_string(i + 1));
        }
    }
    if (next) next->ShowAsCurrent();
}

bool RurozSquadCreationManager::ModelsReady() {
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    // Recruiting wants the wizard's models and replacing the squad's own, hence the negated
    // comparison. Squad and mode must both match.
    return meshes && meshes->currSquad == RurozSquadCreationData::squadIndex &&
           meshes->currCreation == !RurozSquadCreationData::replacementMode;
}

int RurozSquadCreationManager::FigureSoldier() const {
    // Slots count from 0 and soldiers from 1, so slot 2 is soldier 3.
    if (RurozSquadCreationData::replacementMode) return RurozSquadCreationData::replacementIndex + 1;
    return !previewMeshes.empty() && previewMeshes[0] ? previewMeshes[0]->soldierID : 1;
}

void RurozSquadCreationManager::refreshMeshes() {
    const int squad = RurozSquadCreationData::squadIndex;
    // Null for a squad without an entry, such as "Squad-1"; the cards then get an empty gun name.
    auto* entry = dynamic_cast<RurozListDataSquad*>(
        RurozData::Instance()->Get("Squads", "Squad" + std::to_string(squad), false));
    for (size_t i = 0; i < previewMeshes.size(); ++i) {
        RurozSoldierPreview* card = previewMeshes[i].get();
        if (!card) continue;
        card->creationGunName = entry ? "MK_" + entry->defaultGun : "";
        // While recruiting, cards 0 to 3 show soldiers 1 to 4; while replacing, every card shows
        // the one replaced soldier.
        card->soldierID = RurozSquadCreationData::replacementMode
                              ? RurozSquadCreationData::replacementIndex + 1
                              : int(i) + 1;
        card->Refresh();
    }
}

void RurozSquadCreationManager::refreshPortraits() {
    int p = RurozSquadCreationData::getCurrentPortrait();
    engine::Object* picture = gameObject()->FindDescendant("PortraitImage" + std::to_string(index + 1));
    if (auto* sprite = picture ? picture->GetComponent<engine::Sprite>() : nullptr)
        sprite->spriteName = RurozPortraitAtlas::SpriteName(p);
    if (RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance()) {
        const bool replacing = RurozSquadCreationData::replacementMode;
        const int squad = RurozSquadCreationData::squadIndex;
        if (!ModelsReady()) refreshMeshes();
        // Asked again because refreshing the cards may already have brought the models over. With
        // no squad (-1) no change is requested.
        if (!ModelsReady() && squad != -1) meshes->ChangeSquad(squad, !replacing, false);
        for (int m = 1; m <= 4; ++m) {
            // While recruiting, all four models take the face, not just one. While replacing slot
            // 2, only m = 3 passes, and SetSkinColor gets the 0-based 2.
            if (replacing && m != RurozSquadCreationData::replacementIndex + 1) continue;
            meshes->SetSkinColor(m - 1, p);
        }
    }
    // Every button is set, chosen or not, so the earlier choice loses its mark without being
    // remembered.
    for (auto& button : portraits)
        if (button) button->ShowChosen(button->portraitIndex == p);
}
