/*
 * Fills the room-select screen's shared labels, stars and deploy button from one area's rooms.
 * Init either shows the locked message or works out each room's lock from CampaignProgression and
 * ends in SelectRoom, which writes the chosen room's texts and recolours the icons. Init also
 * names the tap areas in the form from which ButtonPressed reads the room number.
 */
#include "menus/legacy/RoomSelectMap.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/legacy/CampaignProgression.h"
#include "menus/legacy/RoomSelect.h"
#include "shell/LocStrings.h"

namespace {
const engine::Color kAmber{1, 0.8125f, 0, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

void Show(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->text = text;
}
// The group is found as the lock icon's parent, so a room without a lock icon has none and Show
// skips it.
engine::Object* MarkerGroup(const RoomSelectMap::SelectionRoom& room) {
    return room.lockIcon ? room.lockIcon->gameObject()->parent() : nullptr;
}
}  // namespace

// Covers the references inside each room too; a reference field added to the map or to
// SelectionRoom needs its own line here.
void RoomSelectMap::OnCloned(const engine::CloneMap& map) {
    map.Remap(boss);
    map.Remap(levelLocked);
    for (SelectionRoom& r : rooms) {
        map.Remap(r.starIcon);
        map.Remap(r.lockIcon);
        for (auto& box : r.greyoutBoxes) map.Remap(box);
    }
}

void RoomSelectMap::Init(RoomSelect* myBoss, int32_t room) {
    boss = myBoss;
    selectedRoom = room;
    if (!myBoss) return;
    LocStrings::Init();
    const int32_t area = myBoss->currentMap;
    // This path leaves the rooms' isLocked as it was; RoomSelect::ButtonPressed refuses a locked
    // area by its index instead.
    if (CampaignProgression::lastAreaUnlocked < area) {
        for (const SelectionRoom& r : rooms) Show(MarkerGroup(r), false);
        Show(levelLocked.get(), true);
        SetText(myBoss->levelNameText, LocStrings::strings[upperDescriptionId]);
        SetText(myBoss->levelDescText, LocStrings::strings["lockedAreaMessage"]);
        SetText(myBoss->rewardText, "");
        for (const auto& star : myBoss->difficultyStars)
            if (star) star->setEnabled(false);
        Show(myBoss->deployButton.get(), false);
        return;
    }
    Show(levelLocked.get(), false);
    // An area without its own limit has no room open.
    const auto& limits = CampaignProgression::roomsUnlockedPerArea;
    const int32_t open = area >= 0 && size_t(area) < limits.size() ? limits[size_t(area)] : -1;
    for (size_t i = 0; i < rooms.size(); ++i) {
        SelectionRoom& r = rooms[i];
        Show(MarkerGroup(r), true);
        // The limit is the last open index, not a count: 2 opens rooms 0 to 2 and locks room 3,
        // and -1 locks room 0 as well.
        r.isLocked = open < int32_t(i);
        if (r.lockIcon) r.lockIcon->gameObject()->SetActive(r.isLocked);
        if (r.starIcon) r.starIcon->gameObject()->SetActive(!r.isLocked);
        for (const auto& box : r.greyoutBoxes)
            if (box) {
                box->color = r.isLocked ? greyBlock : amberBlock;
                box->gameObject()->setName(kBoxPrefix + std::to_string(i));
            }
        r.difficulty = std::clamp(r.difficulty, 1, 4);
    }
    SelectRoom(room);
}

// A locked room can be chosen too: its texts and stars are shown, but the deploy button is hidden.
void RoomSelectMap::SelectRoom(int32_t rm) {
    RoomSelect* screen = boss.get();
    if (!screen || rm < 0 || size_t(rm) >= rooms.size()) return;
    selectedRoom = rm;
    const SelectionRoom& r = rooms[size_t(rm)];
    SetText(screen->levelNameText, LocStrings::strings[upperDescriptionId] + "\n" + r.nameEditor);
    SetText(screen->levelDescText, LocStrings::strings[r.descriptionId]);
    SetText(screen->rewardText, "REWARD\n$" + std::to_string(r.reward));
    // Difficulty 3 lights stars 0, 1 and 2, since 3 - 1 is at least each of those indexes.
    for (size_t i = 0; i < screen->difficultyStars.size(); ++i)
        if (const auto& star = screen->difficultyStars[i]) star->setEnabled(r.difficulty - 1 >= int32_t(i));
    if (engine::Object* deploy = screen->deployButton.get()) deploy->SetActive(!r.isLocked);
    SetIconColors();
}

void RoomSelectMap::SetIconColors() {
    for (size_t i = 0; i < rooms.size(); ++i) {
        const engine::Color c = int32_t(i) == selectedRoom ? kAmber : kGrey;
        if (rooms[i].lockIcon) rooms[i].lockIcon->color = c;
        if (rooms[i].starIcon) rooms[i].starIcon->color = c;
    }
}

// "fart,3" selects room 3. An id without a comma or number is ignored, and SelectRoom refuses a
// number out of range.
void RoomSelectMap::ButtonPressed(const std::string& id) {
    const size_t comma = id.find(',');
    if (comma == std::string::npos) return;
    int room = 0;
    if (engine::Numbers::TryParseInt(id.substr(comma + 1), room)) SelectRoom(room);
}
