/*
 * Fades a full-screen note in, holds it until the next button is pressed and fades it out, all
 * driven by one number. _fade climbs from 0 to 1 on entry, rests there, and climbs to 2 on exit; 2
 * also marks a message that isn't needed. Build comes before Show, which would otherwise have no
 * panel to pick. Update then moves _fade, and Fade turns it into alpha and visibility.
 */
#include "platform_sdk/HublaneMessage.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "platform_sdk/Hublane.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using engine::SettingsStore;

namespace {

// Splits at every one of the separators, dropping empty pieces.
std::vector<std::string> Split(const std::string& text, const std::vector<std::string>& separators) {
    std::vector<std::string> pieces;
    size_t start = 0, at = 0;
    while (at < text.size()) {
        size_t length = 0;
        // The first separator in the list that matches here wins, so where one begins with
        // another, the longer has to be listed first.
        for (const std::string& s : separators)
            if (text.compare(at, s.size(), s) == 0) {
                length = s.size();
                break;
            }
        if (length == 0) {
            ++at;
            continue;
        }
        // A separator at the start or right after another leaves at equal to start and adds
        // nothing: "a||b" split at "|" gives "a" and "b".
        if (at > start) pieces.push_back(text.substr(start, at - start));
        at += length;
        start = at;
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

// The panels' texts, one per content set.
const char* const kPanelTexts[] = {
    ("NEW MISSIONS\n\nThe Killhouse opens its doors: nine training missions\nin hunt, bomb and extraction "
     "modes."),
    "NEW MISSIONS\n\nTurkey and Kabul each add a sixth mission\nin every mode.",
    "NEW MISSIONS\n\nTwo new Killhouse missions in every mode\nare waiting for your squad.",
};

}  // namespace

HublaneMessage::HublaneMessage() {
    // Indexed by content set number. Sets count from 1, so the empty entry 0 keeps the index and
    // the number equal.
    contentSetMissions = {
        {},
        {"Killhouse/M01", "Killhouse/M02", "Killhouse/M03", "KillhouseBomb/M01", "KillhouseBomb/M02",
         "KillhouseBomb/M03", "KillhouseExtraction/M01", "KillhouseExtraction/M02",
         "KillhouseExtraction/M03"},
        {"Turkey/M06", "Kabul/M06", "TurkeyBomb/M06", "KabulBomb/M06", "TurkeyExtraction/M06",
         "KabulExtraction/M06"},
        {"Killhouse/M04", "Killhouse/M05", "KillhouseBomb/M04", "KillhouseBomb/M05",
         "KillhouseExtraction/M04", "KillhouseExtraction/M05"},
    };
}

void HublaneMessage::Build(Object* parent) {
    using namespace ShellSceneKit;
    Object* root = AddChild(parent, "HublaneMessage");
    root->AddComponent<engine::Panel>()->depth = 50;
    _background = AddSprite(root, "Background", "White", 4000, 4000, engine::Color(0, 0, 0, 0.9f));
    _messages.clear();
    // Panel k belongs to content set k + 1. Raising kNewestContentSet needs another text in
    // kPanelTexts, or this loop reads past its end, and another entry in contentSetMissions.
    for (int k = 0; k < kNewestContentSet; ++k) {
        Object* panel = AddChild(root, "Message" + std::to_string(k + 1), {0, 60, 0});
        AddSprite(panel, "Frame", "White", 760, 300, Hex("#1d2731"));
        engine::Label* text = AddLabel(panel, "Text", kPanelTexts[k], 28, engine::Color(1, 1, 1, 1));
        text->alignment = engine::UiTextAlignment::Center;
        panel->SetActive(false);
        _messages.emplace_back(panel);
    }
    Object* next = AddChild(root, "Next", {0, -170, 0});
    engine::Sprite* plate = AddSprite(next, "Plate", "White", 220, 64, Hex("#d4641d"));
    AddLabel(next, "Caption", "NEXT", 30, engine::Color(1, 1, 1, 1));
    // The button keeps a handle instead of a bare pointer, and the press does nothing once the
    // handle no longer resolves.
    engine::Ref<HublaneMessage> self(this);
    plate->gameObject()->AddComponent<engine::Button>()->onClick.push_back([self](engine::Button&) {
        if (HublaneMessage* m = self.get()) m->OnNext();
    });
    _next = next;
    // With _fade still 0 this deactivates the root, so a newly built message stays hidden until
    // Update fades it in.
    Fade(_fade);
}

void HublaneMessage::Awake() {
    Fade(0);
}

Object* HublaneMessage::panel(int index) const {
    return index >= 0 && size_t(index) < _messages.size() ? _messages[size_t(index)].get() : nullptr;
}

void HublaneMessage::Show() {
    const int shown = SettingsStore::GetInt(CONTENT_SET_INTRO_SHOWN, 0);
    const bool hasSquad = SettingsStore::HasKey("CurrentlySelectedSquad");
    const bool progress = AnyMatchingLevelComplete(kNewestContentSet);
    // Stored whatever the decision below, so a player who has no squad yet won't get this set's
    // intro later either. The old value has to be read before this line overwrites it.
    SettingsStore::SetInt(CONTENT_SET_INTRO_SHOWN, kNewestContentSet);
    SettingsStore::Save();
    if (!progress && shown < kNewestContentSet && hasSquad) {
        // Panels count from 0 and sets from 1: set 3 shows panel 2.
        _message = kNewestContentSet - 1;
        for (size_t i = 0; i < _messages.size(); ++i)
            if (Object* p = _messages[i].get()) p->SetActive(int(i) == _message);
        _fade = 0;
        _showing = true;
        _exit = false;
    } else {
        // Makes hasBeenShown() true at once, so whoever waits for the message can go on. _showing
        // isn't set, so Update sends no viewed event.
        _fade = 2;
    }
}

void HublaneMessage::OnNext() {
    // A press during the fade-in is ignored, not remembered; the player has to press again at full
    // opacity.
    if (_fade >= 1) _exit = true;
}

// Cuts the stored record into pieces, looks for the set's mission ids in each, and takes a
// non-zero value beside an id as progress. An unknown set or an empty record gives false.
bool HublaneMessage::AnyMatchingLevelComplete(int contentSet) const {
    if (contentSet < 0 || size_t(contentSet) >= contentSetMissions.size()) return false;
    const std::string record = SettingsStore::GetString("save_Progression", "");
    for (const std::string& piece : Split(record, {"`ZM", "|"}))
        for (const std::string& id : contentSetMissions[size_t(contentSet)]) {
            if (piece.find(id) == std::string::npos) continue;
            // For the piece "Killhouse/M04`0`3" the parts are the id, "0" and "3": the id and the
            // zero are passed over and "3" counts as progress. With only zeros beside the id the
            // search goes on.
            for (const std::string& part : Split(piece, {"`"}))
                if (part.find(id) == std::string::npos && part != "0" && part != "0.0") return true;
        }
    return false;
}

void HublaneMessage::Update() {
    if (!_showing) return;
    const float dt = engine::Time::deltaTime();
    if (_fade < 1) {
        // The cap makes _fade stop at exactly 1, where it rests until OnNext sets _exit. A long
        // frame can't carry it into the exit range.
        _fade = std::min(_fade + dt, 1.0f);
        Fade(_fade);
    } else if (_fade < 2 && _exit) {
        _fade = std::min(_fade + dt, 2.0f);
        // On the way out the opacity runs backwards: _fade 1.25 gives 0.75, and 2 gives 0, which
        // also deactivates the root.
        Fade(2 - _fade);
    } else if (_fade >= 2) {
        // Reached in the Update after the one that brought _fade to 2. Clearing _showing keeps the
        // event from being sent again.
        Hublane::Event(kViewedTag);
        _showing = false;
    }
}

void HublaneMessage::Fade(float f) {
    engine::Sprite* background = _background.get();
    Object* root = background ? background->gameObject()->parent() : nullptr;
    // The root must be active before the alphas are written, because SetAlpha skips objects that
    // aren't active in the hierarchy.
    if (root) root->SetActive(true);
    // The background keeps its own ceiling of 0.9, so f = 0.5 gives 0.45. It isn't passed to
    // SetAlpha, which would write the plain f.
    if (background) background->color = engine::Color(0, 0, 0, 0.9f * f);
    for (const auto& panel : _messages)
        if (Object* p = panel.get()) SetAlpha(*p, f);
    if (Object* next = _next.get()) SetAlpha(*next, f);
    // Invisible, the message takes no presses either.
    if (root) root->SetActive(f > 0);
}

void HublaneMessage::SetAlpha(Object& object, float alpha) {
    // Stops at an inactive object together with its children, so the panels that Show left off
    // aren't touched.
    if (!object.activeInHierarchy()) return;
    for (auto& c : object.components())
        if (auto* w = dynamic_cast<engine::Widget*>(c.get())) w->color.a = alpha;
    for (size_t i = 0; i < object.childCount(); ++i) SetAlpha(*object.GetChild(i), alpha);
}
