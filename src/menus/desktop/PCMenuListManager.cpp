/*
 * Builds the side menu's labels from a node tree, opens and closes its branches, and turns a
 * chosen entry into a page request to PCMenuManager. Awake fills the tree from the root down,
 * taking the squads branch from the saved records; later changes go through showMenu, showChildren
 * and selectLabel. Opening a branch shifts the entries below it and closing it takes the same
 * shift back, so isOpen and the child counts must agree with the positions on screen.
 * selectedLabelNode and squadsNode are plain pointers into the tree and own nothing.
 */
#include "menus/desktop/PCMenuListManager.h"

#include <algorithm>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/ResetRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/ListClickHandler.h"
#include "menus/desktop/PCBackgroundyLabel.h"
#include "menus/desktop/PCMenuManager.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using Node = PCMenuListManager::MenuNode;

bool PCMenuListManager::firstLaunch = true;
bool PCMenuListManager::superFirstLaunch = true;
std::string PCMenuListManager::lastLocation;
std::string PCMenuListManager::lastGameMode;
bool PCMenuListManager::quitPopupUp = false;

namespace {
engine::Ref<PCMenuListManager>& Instance() {
    static engine::Ref<PCMenuListManager> ref;
    return ref;
}
// The title flags and the remembered location outlive the menu scene (a run's first entry plays the
// title; a return resumes the last location): a full reset only.
const engine::ResetRegistration kReset{"PCMenuListManager", engine::ResetScope::Process, [] {
                                           PCMenuListManager::firstLaunch = true;
                                           PCMenuListManager::superFirstLaunch = true;
                                           PCMenuListManager::lastLocation.clear();
                                           PCMenuListManager::lastGameMode.clear();
                                           PCMenuListManager::quitPopupUp = false;
                                       }};
const engine::ResetRegistration kSceneReset{"PCMenuListManager.instance", engine::ResetScope::Scene,
                                            [] { Instance() = {}; }};

const engine::Color kOrange(242 / 255.f, 111 / 255.f, 33 / 255.f, 1);
const engine::Color kGrey(127 / 255.f, 127 / 255.f, 127 / 255.f, 1);

void Colour(Node* n, engine::Color c) {
    if (n && n->myLabel) n->myLabel->color(c);
}

engine::Object* LabelObject(const Node* n) {
    return n && n->myLabel ? n->myLabel->gameObject() : nullptr;
}
}  // namespace

PCMenuListManager* PCMenuListManager::instance() {
    return Instance().get();
}

Node* PCMenuListManager::rootChild(size_t i) const {
    Node* r = root();
    return r && i < r->children.size() ? r->children[i].get() : nullptr;
}

// The numbers can have gaps: with records 2 and 5 created the result is {2, 5}, so a position in
// the list is not a squad number.
std::vector<int> PCMenuListManager::CreatedSquads() {
    std::vector<int> squads;
    for (int n = 1; n <= maxNumSquads; ++n)
        if (auto* s = dynamic_cast<RurozSaveDataSquad*>(
                RurozData::Instance()->GetSave("Squad" + std::to_string(n))))
            if (s->isCreated) squads.push_back(n);
    return squads;
}

void PCMenuListManager::Awake() {
    Instance() = this;
    self_ = this;
    RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
    PlayerValues::totalStars = missions ? missions->GetTotalStars() : 0;
    Node* r = root();
    if (r) {
        r->myLabel = HeaderLabel;
        if (HeaderLabel) {
            HeaderLabel->text(r->displayedText);
            HeaderLabel->setStarStuff(r->starsRequired);
        }
        fillInChildren(r);
        // Closes every holder in the tree, then reopens the root's alone, so the menu starts with
        // just its top entries visible.
        hideChildren(r);
        showChildren(r);
        if (HeaderLabel && HeaderLabel->backgroundButton) HeaderLabel->backgroundButton->setEnabled(false);
        if (!r->children.empty()) selectLabel(r->children[0].get());
    }
    // Needs squadsNode, which fillInChildren sets while walking the tree; before that the call
    // returns at once.
    updateActiveSquadText();
    if (!engine::AudioController::DoesInstanceExist()) LoadScreen::CreateAudioManager();
    const auto& playlist = engine::AudioController::musicPlaylist();
    // Leaves the playlist alone if it already starts with the menu track, so the music does not
    // restart on each return to the menu.
    if (!firstLaunch && (playlist.empty() || playlist[0] != "MainMenu")) {
        engine::AudioController::StopMusic();
        engine::AudioController::SetMusicPlaylist({"MainMenu", "MainMenu2"});
        engine::AudioController::PlayMusicPlaylist();
    }
}

void PCMenuListManager::OnDestroy() {
    // Another manager may have registered itself by now; its entry must survive this one's end.
    if (Instance().get() == this) Instance() = {};
}

// Adds to `depth` instead of setting it, so callers must pass zero. The node itself counts: the
// root gives 1, a top entry 2, an entry below that 3.
int PCMenuListManager::getNodeDepth(const Node* m, int& depth) {
    for (const Node* n = m; n; n = n->parent) ++depth;
    return depth;
}

// Clearing the list can free the old nodes, so no plain pointer to one may be used afterwards.
// With all 8 records created the "New Squad" entry is left out.
void PCMenuListManager::BuildSquadNodes(Node* m) {
    m->children.clear();
    for (int squad : CreatedSquads()) {
        auto node = std::make_shared<Node>();
        auto* record = dynamic_cast<RurozSaveDataSquad*>(
            RurozData::Instance()->GetSave("Squad" + std::to_string(squad)));
        node->displayedText = record ? record->teamName : "";
        node->associatedMenu = "SquadMenu";
        node->elementID = squad;
        node->parent = m;
        m->children.push_back(node);
    }
    if (int(m->children.size()) < maxNumSquads) {
        auto node = std::make_shared<Node>();
        node->displayedText = kNewSquad;
        node->associatedMenu = "SquadCreationMenu";
        node->parent = m;
        node->blockSideMenu = true;
        m->children.push_back(node);
    }
}

// Works from the top down: a child's label needs its parent's holder, and the holder needs the
// parent's label. A node without a label therefore leaves its whole subtree without labels.
void PCMenuListManager::fillInChildren(Node* m) {
    if (m->isSquads) {
        squadsNode = m;
        BuildSquadNodes(m);
    }
    engine::Object* label = LabelObject(m);
    if (!m->children.empty() && label) {
        // The holder sits beside the label, under the same parent, so switching it off hides the
        // children but keeps the entry itself visible. Nested holders multiply their scales: 0.8
        // inside 0.8 gives 0.64.
        engine::Object* holder = engine::Object::Create(m->displayedText + " children", label->parent());
        holder->transform().setLocalScale({m->childLocalScale, m->childLocalScale, m->childLocalScale});
        holder->transform().setPosition(label->transform().position() +
                                        engine::Vector3{m->childXOffset, -m->distanceToFirstChild, 0});
        m->childHolder = holder;
    }
    for (size_t k = 0; k < m->children.size(); ++k) {
        Node* child = m->children[k].get();
        child->parent = m;
        MakeLabel(child, m, k, m->isSquads);
        fillInChildren(child);
    }
}

void PCMenuListManager::MakeLabel(Node* child, Node* m, size_t k, bool squadEntry) {
    engine::Object* holder = m->childHolder.get();
    if (!holder) return;
    PCBackgroundyLabel* label = PCBackgroundyLabel::Create(holder, child->displayedText, int(labelFontSize));
    label->backgroundScale(child->backgroundBarOverride);
    if (squadEntry) {
        if (engine::Label* text = label->myLabel.get()) {
            text->maxLineCount = 1;
            text->overflow = engine::Label::Overflow::ClampContent;
            text->alignment = engine::UiTextAlignment::Left;
            // One unit less than the bar scale of 12 set below, so a long team name is cut before
            // the bar ends.
            text->width = 11 * PCBackgroundyLabel::kBarUnit;
            text->height = labelFontSize + 8;
        }
        label->backgroundScale(12);
    }
    auto* handler = label->gameObject()->AddComponent<ListClickHandler>();
    handler->listMan = this;
    handler->myNode = m->children[k];
    label->text(child->displayedText);
    label->setStarStuff(squadEntry ? 0 : child->starsRequired);
    // Measured in the holder's scaled space: entry 3 with a spacing of 0.5 sits at -1.5 there, or
    // 1.2 below the holder's origin at scale 0.8.
    label->transform().setLocalPosition({0, -float(k) * m->distanceBetweenChildren, 0});
    label->transform().setLocalScale({1, 1, 1});
    child->myLabel = label;
    int depth = 0;
    if (getNodeDepth(child, depth) >= 3) label->font(helvetica32);
}

// Label and holder are separate objects side by side, so both must move; deeper labels and holders
// follow as descendants of the holder.
void PCMenuListManager::MoveInTree(Node* n, float dy) {
    for (engine::Object* o : {LabelObject(n), n->childHolder.get()}) {
        if (!o) continue;
        o->transform().setPosition(o->transform().position() + engine::Vector3{0, dy, 0});
    }
}

// Makes room below `m`: later siblings move down by `d`, open siblings close, and the same is
// repeated for each ancestor up to the root, so entries further down the menu move as well.
void PCMenuListManager::pushDown(Node* m, float d) {
    Node* p = m->parent;
    if (!p) return;
    bool after = false;
    // Closing a sibling changes no list: copy the handles first all the same, a close may recurse here.
    std::vector<std::shared_ptr<Node>> siblings = p->children;
    for (auto& sibling : siblings) {
        if (sibling.get() == m) {
            after = true;
            continue;
        }
        if (after) MoveInTree(sibling.get(), -d);
        if (sibling->isOpen) hideChildren(sibling.get());
    }
    pushDown(p, d);
}

// The reverse of pushDown for positions only: it moves the same entries up by `d` but reopens
// nothing.
void PCMenuListManager::pullUp(Node* m, float d) {
    Node* p = m->parent;
    if (!p) return;
    bool after = false;
    for (auto& sibling : p->children) {
        if (sibling.get() == m) {
            after = true;
            continue;
        }
        if (after) MoveInTree(sibling.get(), d);
    }
    pullUp(p, d);
}

void PCMenuListManager::showChildren(Node* m) {
    if (!m) return;
    int depth = 0;
    // A childless entry at depth 3 or more has nothing to open. A childless top entry still goes
    // on, which closes any open sibling and shifts later ones by the base distance.
    if (m->children.empty() && getNodeDepth(m, depth) >= 3) return;
    if (!m->isOpen) {
        m->isOpen = true;
        // Five children at the default distances give 0.1 + 5 * 0.05 = 0.35. hideChildren computes
        // the same sum, so the count must not change in between without a correction.
        pushDown(m, m->displaceDistBase + m->displaceForEachChild * float(m->children.size()));
    }
    if (engine::Object* holder = m->childHolder.get()) holder->SetActive(true);
}

void PCMenuListManager::hideChildren(Node* m) {
    if (!m) return;
    if (engine::Object* holder = m->childHolder.get()) holder->SetActive(false);
    if (m->isOpen) {
        m->isOpen = false;
        pullUp(m, m->displaceDistBase + m->displaceForEachChild * float(m->children.size()));
    }
    // Open descendants each take back their own shift too; stopping at `m` would leave the entries
    // below it too low.
    for (auto& child : m->children) hideChildren(child.get());
}

// Opens and shows each level on the way down, stopping at the first node that is neither a
// subtitle nor "MISSIONS", or that has no children.
void PCMenuListManager::showToFinalDepth(Node* m) {
    while (m) {
        showChildren(m);
        showMenu(m);
        const bool passThrough = m->isSubtitle || m->displayedText == "MISSIONS";
        if (!passThrough || m->children.empty()) return;
        m = m->children[0].get();
    }
}

// With squads 2 and 5, asking for 5 gives the second entry and asking for 3 falls back to squad 2.
// "New Squad" is skipped because its page differs.
Node* PCMenuListManager::SquadEntry(int squad) const {
    Node* branch = squadsNode ? squadsNode : rootChild(2);
    if (!branch) return nullptr;
    Node* first = nullptr;
    for (auto& child : branch->children) {
        if (child->associatedMenu != "SquadMenu") continue;
        if (child->elementID == squad) return child.get();
        if (!first) first = child.get();
    }
    return first;
}

void PCMenuListManager::showMenu(Node* m) {
    if (!m) m = rootChild(0);
    if (!m) return;
    if (m->isSquads) {
        // The branch is selected before its entry because selecting a header also greys the other
        // top entries; selecting the entry greys just the previous selection.
        selectLabel(m);
        // Squad numbers have gaps: the entry is found by its number, not by its place.
        if (Node* entry = SquadEntry(PlayerValues::CurrentlySelectedSquadIndex())) m = entry;
    } else if (m == rootChild(1) || m == rootChild(4)) {
        selectLabel(m);
        if (!m->children.empty()) m = m->children[0].get();
    }
    // False once an entry without children is shown, after which Update ignores the keys until
    // this is true again.
    keyboardControlsAvailable = !m->children.empty();
    selectLabel(m);
    // Without a page name the selection and key state have still changed, but no page is
    // requested.
    if (m->associatedMenu.empty()) return;
    if (m->associatedMenu == "SquadMenu" && PlayerValues::CurrentlySelectedSquadIndex() < 0)
        PCMenuManager::activateMenu("SquadCreationMenu", m->elementID, "");
    else
        PCMenuManager::activateMenu(m->associatedMenu, m->elementID, m->missionDataString);
}

void PCMenuListManager::selectLabel(Node* n) {
    if (!n || n == selectedLabelNode) return;
    Colour(selectedLabelNode, kGrey);
    selectedLabelNode = n;
    Node* r = root();
    if (n->isHeader) {
        Colour(n, kOrange);
        if (r)
            for (auto& top : r->children)
                if (top.get() != n) Colour(top.get(), kGrey);
        return;
    }
    if (n->isSubtitle) {
        if (n->parent) {
            Colour(n->parent, kOrange);
            Colour(n, kGrey);
        }
        return;
    }
    // Directly below a top entry, the root and that top entry turn orange and `n` white. One level
    // deeper the top entry is the grandparent and turns orange, while the parent keeps its colour.
    // A top entry that is no header has no grandparent and gets no colour here.
    if (n->parent && n->parent->parent) {
        Node* grandparent = n->parent->parent;
        Colour(grandparent, kOrange);
        if (grandparent == r) Colour(n->parent, kOrange);
        Colour(n, engine::Color::white());
    }
}

void PCMenuListManager::updateActiveSquadText() {
    if (!squadsNode) return;
    const int selected = PlayerValues::CurrentlySelectedSquadIndex();
    for (auto& child : squadsNode->children) {
        if (child->associatedMenu != "SquadMenu") continue;
        auto* record = dynamic_cast<RurozSaveDataSquad*>(
            RurozData::Instance()->GetSave("Squad" + std::to_string(child->elementID)));
        const std::string name = record ? record->teamName : "";
        // The name is read from the record each time, so the "* " mark never piles up and a
        // renamed squad is picked up.
        child->displayedText = child->elementID == selected ? "* " + name : name;
        if (child->myLabel) {
            child->myLabel->text(child->displayedText);
            child->myLabel->setStarStuff(0);
        }
    }
}

void PCMenuListManager::addSquad(int squad) {
    // The rebuild comes first, since the new squad has no entry to find until then.
    refreshSquadList();
    showMenu(SquadEntry(squad));
    updateActiveSquadText();
}

void PCMenuListManager::refreshSquadList() {
    Node* branch = squadsNode;
    if (!branch) return;
    const size_t before = branch->children.size();
    for (auto& child : branch->children)
        if (engine::Object* label = LabelObject(child.get())) {
            // Renamed at once: the new labels take the same names before this one is gone.
            label->setName("DELETED");
            engine::Object::Destroy(label);
        }
    // Must happen before BuildSquadNodes drops these nodes; otherwise the next selectLabel would
    // recolour through a dangling pointer.
    if (selectedLabelNode && selectedLabelNode->parent == branch) selectedLabelNode = nullptr;
    BuildSquadNodes(branch);
    if (!branch->childHolder && LabelObject(branch))
        fillInChildren(branch);
    else
        for (size_t k = 0; k < branch->children.size(); ++k) {
            MakeLabel(branch->children[k].get(), branch, k, true);
            branch->children[k]->myLabel->font(helvetica32);
        }
    updateActiveSquadText();
    if (!branch->isOpen) return;
    // Keeps an open branch's shift in step with its count: going from 3 entries to 4 pushes by
    // 0.05. Creating the eighth squad replaces "New Squad", so the count stays 8 and nothing
    // moves.
    const float change = float(int(branch->children.size()) - int(before)) * branch->displaceForEachChild;
    if (change > 0) pushDown(branch, change);
    if (change < 0) pullUp(branch, -change);
}

// Both flags change together: keys stop or resume at once, while the menu slides over the
// following frames.
void PCMenuListManager::setAllOptionsActive(bool active, Node* /*root*/) {
    sideMenuBlocked = !active;
    sideMenuHidden = !active;
}

void PCMenuListManager::Quit() {
    quitPopupUp = false;
    // Saves before asking the player to quit, so the write does not depend on anything that runs
    // afterwards.
    ZiruvOrava::SaveToDisk();
    engine::Player::Quit();
}

void PCMenuListManager::CancelQuit() {
    quitPopupUp = false;
}
