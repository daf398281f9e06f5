/*
 * Runs the room-select screen by sliding one root object that carries the area maps. Init creates
 * the maps once, shows the current one and slides the root in; a swipe then changes currentMap and
 * starts Transition, which moves the root out, swaps the maps and brings it back from the other
 * side. canSwitchAreas is the lock between them: it is false while a slide runs, so a second swipe
 * cannot start a competing one. ButtonPressed deploys the room chosen on the shown map.
 */
#include "menus/legacy/RoomSelect.h"

#include <cmath>

#include "combat/TeamInfo.h"
#include "engine/core/Templates.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "menus/legacy/CampaignProgression.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/legacy/MainMenu_MapGroup.h"
#include "menus/legacy/RoomSelectMap.h"
#include "shell/PlayerValues.h"

void RoomSelect::OnEnable() {
    engine::Ref<RoomSelect> self = this;
    // A swipe to the left brings the next area in from the right.
    swipeHandler_ =
        engine::GestureRecognizer::Instance().onSwipe.Subscribe(this, [self](engine::SwipeGesture& s) {
            // A purely vertical swipe has no x movement and is ignored.
            if (self && s.move.x != 0) self->Swiped(s.move.x < 0 ? 3 : 2);
        });
}

void RoomSelect::OnDisable() {
    // Existing may give null, in which case there is nothing to unsubscribe from.
    if (engine::GestureRecognizer* recogniser = engine::GestureRecognizer::Existing())
        recogniser->onSwipe.Unsubscribe(swipeHandler_);
    swipeHandler_ = 0;
}

RoomSelectMap* RoomSelect::ShownMap() const {
    return currentMap >= 0 && size_t(currentMap) < maps.size() ? maps[size_t(currentMap)].get() : nullptr;
}

void RoomSelect::ShowMap(int32_t index, int32_t selectedRoom) {
    if (index < 0 || size_t(index) >= maps.size() || !maps[size_t(index)]) return;
    engine::Object* map = maps[size_t(index)]->gameObject();
    map->SetParent(mapParent.get(), false);
    map->transform().setLocalPosition(mapRelativePosition);
    map->transform().setLocalScale({1, 1, 1});
    map->SetActive(true);
    maps[size_t(index)]->Init(this, selectedRoom);
}

void RoomSelect::Init() {
    if (!loadedMaps) {
        loadedMaps = true;
        for (const std::string& name : mapNames) {
            const engine::Object* templ = engine::Templates::Load(kTemplatePrefix + name);
            engine::Object* made = templ ? engine::Object::Instantiate(*templ, nullptr, false) : nullptr;
            RoomSelectMap* map = made ? made->GetComponent<RoomSelectMap>() : nullptr;
            if (!map) {
                engine::Log::Error(std::string("room select: no overhead map ") + kTemplatePrefix + name);
                if (made) engine::Object::Destroy(made);
            }
            // A map that failed to load still takes its slot, as null, so an index into maps stays
            // the area's index in mapNames. Users of maps must therefore test the entry.
            maps.push_back(map);
        }
    }
    for (const auto& map : maps)
        if (map) map->gameObject()->SetActive(false);
    selectedSquad = PlayerValues::CurrentlySelectedSquadIndex();
    ShowMap(currentMap, 0);
    if (engine::Object* root = roomSelectRoot.get()) root->transform().setLocalPosition({kOffscreenX, 0, 0});
    // A slide still running from before would move the same root as the new one.
    StopAllCoroutines();
    StartCoroutine(SlideIn());
    if (std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo())
        if (squadName) squadName->text = team->teamName;
}

float RoomSelect::RootX() const {
    engine::Object* root = roomSelectRoot.get();
    return root ? root->transform().localPosition().x : 0;
}

void RoomSelect::MoveRoot(float dx) {
    if (engine::Object* root = roomSelectRoot.get()) {
        engine::Vector3 p = root->transform().localPosition();
        p.x += dx;
        root->transform().setLocalPosition(p);
    }
}

engine::Coroutine RoomSelect::SlideIn() {
    // No area changes while the screen slides in.
    canSwitchAreas = false;
    while (RootX() > 0) {
        MoveRoot(-kSlideSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // The last step overshoots: at 60 frames a second a step is about 111 units, so the twelfth
    // takes x from 1250 to about -83. Setting zero removes that.
    if (engine::Object* root = roomSelectRoot.get()) root->transform().setLocalPosition({0, 0, 0});
    canSwitchAreas = true;
    co_await engine::NextFrame();
}

void RoomSelect::Swiped(int32_t dir) {
    if (!canSwitchAreas) return;
    // With three maps and currentMap 2, a further swipe to the next area fails this test and
    // nothing moves.
    if (dir == 3 && currentMap + 1 < int32_t(maps.size())) {
        ++currentMap;
        StartCoroutine(Transition(-1));
    } else if (dir == 2 && currentMap > 0) {
        --currentMap;
        StartCoroutine(Transition(1));
    }
}

engine::Coroutine RoomSelect::Transition(float s) {
    canSwitchAreas = false;
    while (std::fabs(RootX()) < kOffscreenX) {
        MoveRoot(s * kSlideSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // Swiped has already changed currentMap, so the map to hide lies one step back: going from 1
    // to 2 runs with s = -1 and gives 2 - 1 = 1.
    const int32_t left = s < 0 ? currentMap - 1 : currentMap + 1;
    if (left >= 0 && size_t(left) < maps.size() && maps[size_t(left)])
        maps[size_t(left)]->gameObject()->SetActive(false);
    // Room 0 of the new area: not every area has as many rooms as the area has an index.
    ShowMap(currentMap, 0);
    // The root jumps to the opposite edge, so the new area goes on in the same direction: with s =
    // -1 it left at -1250 and now comes from 1250 down to 0.
    if (engine::Object* root = roomSelectRoot.get())
        root->transform().setLocalPosition({s < 0 ? kOffscreenX : -kOffscreenX, 0, 0});
    while (s < 0 ? RootX() > 0 : RootX() < 0) {
        MoveRoot(s * kSlideSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    if (engine::Object* root = roomSelectRoot.get()) root->transform().setLocalPosition({0, 0, 0});
    canSwitchAreas = true;
}

std::string RoomSelect::CurrentRoomSceneName() const {
    const RoomSelectMap* map = ShownMap();
    if (!map || map->selectedRoom < 0 || size_t(map->selectedRoom) >= map->rooms.size()) return "";
    return map->rooms[size_t(map->selectedRoom)].sceneId;
}

void RoomSelect::ButtonPressed(const std::string& id) {
    if (id != "DeployButton") return;
    const RoomSelectMap* map = ShownMap();
    const std::string level = CurrentRoomSceneName();
    if (!map || level.empty()) return;
    // The index needs no check here, because a non-empty level means CurrentRoomSceneName has
    // already checked it.
    const RoomSelectMap::SelectionRoom& room = map->rooms[size_t(map->selectedRoom)];
    // A locked room or area shows no deploy button; its id is refused all the same.
    if (room.isLocked || CampaignProgression::lastAreaUnlocked < currentMap) return;
    MainMenu_MapGroup::DeployLevel(level, room.difficulty, mainScript.get());
}
