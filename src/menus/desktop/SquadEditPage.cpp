/*
 * Leads one soldier at a time through portrait, class and name steps and back to the overview.
 * selectMan() fixes currManIndex, and every later setter writes to that soldier through current().
 * Each step stores its choice and then shows the next group, so exactly one step is visible. A
 * clicked class is only held in currClass until setCurrentClass() writes it to the soldier.
 * saveCurrentMan() marks him complete and hands over to the derived page's setupOverviewPage().
 */
#include "menus/desktop/SquadEditPage.h"

#include <algorithm>
#include <cctype>

#include "combat/CharacterInfo.h"
#include "combat/NameGenerator.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/PCFirstNameSoldierButton.h"
#include "menus/desktop/PCLastNameSoldierButton.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "shell/LocStrings.h"

namespace {
std::string Upper(std::string s) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}
}  // namespace

std::string SquadEditPage::ClassLabel(int spec) {
    static const char* const kLabels[] = {"FT LEADER", "WEAPONS SGT.", "ZEDEZUER",
                                          "MEDIC",     "DIR. ACTION",  "INTELLIGENCE"};
    // The index is the class number, so the order of kLabels is fixed and the table needs kClasses
    // entries.
    return spec >= 0 && spec < kClasses ? kLabels[spec] : "";
}

std::string SquadEditPage::SoldierCaption(const std::string& firstName, const std::string& lastName,
                                          int spec) {
    // An empty first name leaves the initial out but keeps the dot: "" and "Smith" give ". SMITH".
    const std::string initial = firstName.empty() ? "" : firstName.substr(0, 1);
    return Upper(initial + ". " + lastName) + "\n" + ClassLabel(spec);
}

std::array<SquadEditPage::soldierInfo, 4> SquadEditPage::DrawSoldiers() {
    if (!NameGenerator::namesLoaded) NameGenerator::LoadNames();
    std::array<soldierInfo, 4> drawn;
    for (soldierInfo& s : drawn) {
        s.firstName = NameGenerator::GetFirstName();
        s.lastName = NameGenerator::GetLastName();
        s.portrait = engine::Random::Game().Range(0, kPortraits);
        s.specialization = engine::Random::Game().Range(0, kClasses);
        s.isComplete = false;
    }
    return drawn;
}

SquadEditPage::soldierInfo& SquadEditPage::current() {
    // An index outside 0..3 falls on the nearest soldier, so 7 edits the last one instead of
    // reading past the array.
    return soldiers[size_t(std::clamp(currManIndex, 0, 3))];
}

std::vector<engine::Object*> SquadEditPage::Groups() const {
    return {portraitOptionGroup.get(), classOptionGroup.get(), nameOptionGroup.get(), overviewGroup.get()};
}

void SquadEditPage::ShowGroup(const engine::Ref<engine::Object>& group) {
    // Groups are matched by address. A group the page lacks is null and skipped, and a null
    // argument hides them all.
    for (engine::Object* g : Groups())
        if (g) g->SetActive(g == group.get());
}

void SquadEditPage::ClearClassBox() {
    for (auto& toggle : classToggles)
        if (engine::Sprite* s = toggle.get()) s->setEnabled(false);
    // The box itself is the parent of the class name label, so hiding that parent takes all its
    // content along.
    if (boxClassName)
        if (engine::Object* box = boxClassName->gameObject()->parent()) box->SetActive(false);
    Show(confirmClassButton, false);
}

void SquadEditPage::selectMan(int manIndex) {
    currManIndex = std::clamp(manIndex, 0, 3);
    ShowGroup(portraitOptionGroup);
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) meshes->hideDudes();
}

void SquadEditPage::setCurrentPortrait(int portraitIndex) {
    current().portrait = portraitIndex;
    ShowGroup(classOptionGroup);
    ClearClassBox();
}

void SquadEditPage::toggleClassDisplay(int c) {
    // A toggle's position in the list is its class number.
    for (size_t i = 0; i < classToggles.size(); ++i)
        if (engine::Sprite* s = classToggles[i].get()) s->setEnabled(int(i) == c);
    if (boxClassName)
        if (engine::Object* box = boxClassName->gameObject()->parent()) box->SetActive(true);
    // The text lists may be shorter than the number of classes; a class without an entry gets an
    // empty text.
    auto entry = [c](const std::vector<std::string>& texts) {
        return c >= 0 && size_t(c) < texts.size() ? texts[size_t(c)] : std::string();
    };
    if (boxClassName) boxClassName->text = Upper(LocStrings::strings[CharacterInfo::SpecNameFromInt(c)]);
    if (boxClassPerk) boxClassPerk->text = entry(classPerks);
    if (boxClassSkill1) boxClassSkill1->text = entry(classSkills1);
    if (boxClassSkill2) boxClassSkill2->text = entry(classSkills2);
    // Clicking through the classes leaves the soldier's specialization alone until the choice is
    // confirmed.
    currClass = c;
    Show(confirmClassButton, true);
}

void SquadEditPage::setCurrentClass() {
    setCurrentClass(currClass);
}

void SquadEditPage::setCurrentClass(int classIndex) {
    current().specialization = classIndex;
    ShowGroup(nameOptionGroup);
    // The buttons start with the stored names, so a soldier whose names are not edited keeps the
    // ones he has.
    if (firstNameButton) firstNameButton->setName(current().firstName);
    if (lastNameButton) lastNameButton->setName(current().lastName);
}

void SquadEditPage::setCurrentFirstName(const std::string& fName) {
    current().firstName = fName;
}

void SquadEditPage::setCurrentLastName(const std::string& lName) {
    current().lastName = lName;
}

void SquadEditPage::startedTypingFirstName() {
    // Only one name takes the keyboard: starting one finishes input on the other and clears its
    // flag.
    typingFirstName = true;
    if (typingLastName) {
        if (lastNameButton) lastNameButton->FinishKeyboardInput();
        typingLastName = false;
    }
}

void SquadEditPage::startedTypingLastName() {
    typingLastName = true;
    if (typingFirstName) {
        if (firstNameButton) firstNameButton->FinishKeyboardInput();
        typingFirstName = false;
    }
}

void SquadEditPage::saveCurrentMan() {
    // The flag must be set before the overview is built, which reads it to choose between
    // silhouette and model.
    current().isComplete = true;
    setupOverviewPage();
}
