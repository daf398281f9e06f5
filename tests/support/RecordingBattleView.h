#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"

// The calls a recording view wrote down: each command the battle sent to what shows it, with the
// battle's state and turn at that moment. The calls of the view installed last.
struct RecordedViewCalls {
    struct Call {
        std::string name;
        GameManager::GameState state{};
        int turn = 0;
    };
    static inline std::vector<Call>* calls = nullptr;
};

// One step of a table: what the test does, and each call the view must (or must not) be told meanwhile.
struct ViewCallStep {
    struct Expect {
        std::string call;
        bool made;
    };
    const char* what;
    std::function<void()> act;
    std::vector<Expect> expected;
};

// Runs the steps in order, each checked against the calls recorded while it ran.
inline void CheckViewCallSteps(const std::vector<ViewCallStep>& steps) {
    for (const ViewCallStep& step : steps) {
        SCOPED_TRACE(step.what);
        const size_t before = RecordedViewCalls::calls ? RecordedViewCalls::calls->size() : 0;
        step.act();
        ASSERT_TRUE(RecordedViewCalls::calls);
        const auto& calls = *RecordedViewCalls::calls;
        for (const ViewCallStep::Expect& e : step.expected) {
            const bool made = std::any_of(calls.begin() + long(before), calls.end(),
                                          [&](const RecordedViewCalls::Call& c) { return c.name == e.call; });
            EXPECT_EQ(made, e.made) << e.call;
        }
    }
}

// The battle's view as a test double: it writes down the commands and passes them on to `Base`, the null
// view (RecordingBattleView: every query answered as without a view) or the screen's.
template <class Base>
class RecordingView : public Base, public RecordedViewCalls {
public:
    using Call = RecordedViewCalls::Call;
    RecordingView() { calls = &own_; }
    ~RecordingView() override {
        if (calls == &own_) calls = nullptr;
    }

    static size_t count(const std::string& name) {
        size_t n = 0;
        if (calls)
            for (const Call& c : *calls) n += c.name == name;
        return n;
    }

#define STACKUP_RECORDED(name) \
    void name() override {     \
        note(#name);           \
        Base::name();          \
    }
    STACKUP_RECORDED(loadSoldierPortraits)
    STACKUP_RECORDED(UpdateSoldierHealthOverlays)
    STACKUP_RECORDED(UpdateManBarTactics)
    STACKUP_RECORDED(repositionSoldierBoxes)
    STACKUP_RECORDED(hideAppropriateBombStuff)
    STACKUP_RECORDED(hideBombBars)
    STACKUP_RECORDED(playButtonSound)
    STACKUP_RECORDED(UpdateBombHealthOverlays)
    STACKUP_RECORDED(spawnPlanningIcons)
    STACKUP_RECORDED(slideInChoices)
    STACKUP_RECORDED(endDoorSelection)
#undef STACKUP_RECORDED
#define STACKUP_RECORDED_SWITCH(name)                     \
    void name(bool on) override {                         \
        note(std::string(#name) + (on ? " on" : " off")); \
        Base::name(on);                                   \
    }
    STACKUP_RECORDED_SWITCH(showOverlayCamera)
    STACKUP_RECORDED_SWITCH(showSquadTabs)
    STACKUP_RECORDED_SWITCH(slideCameraButton)
    STACKUP_RECORDED_SWITCH(setPreCalculatingShown)
#undef STACKUP_RECORDED_SWITCH
    void toggleOutsideDoor(const CameraPlace* door, bool enable) override {
        note(std::string("toggleOutsideDoor") + (enable ? " on" : " off"));
        Base::toggleOutsideDoor(door, enable);
    }
    int32_t setCellMarker(int32_t type, engine::Vector3 at) override {
        note("setCellMarker " + std::to_string(type));
        return Base::setCellMarker(type, at);
    }
    void hideCellMarker(int32_t index) override {
        note("hideCellMarker");
        Base::hideCellMarker(index);
    }
    void ToggleActiveSoldierMug(int index) override {
        note("ToggleActiveSoldierMug " + std::to_string(index));
        Base::ToggleActiveSoldierMug(index);
    }
    void pressPortrait(int32_t index) override {
        note("pressPortrait " + std::to_string(index));
        Base::pressPortrait(index);
    }
    void centerOver(GridCell* cell) override {
        note(cell
                 ? "centerOver " + std::to_string(cell->xCoordinate) + "," + std::to_string(cell->zCoordinate)
                 : std::string("centerOver none"));
        Base::centerOver(cell);
    }
    void markFocusedRing(int index) override {
        note("markFocusedRing " + std::to_string(index));
        Base::markFocusedRing(index);
    }
    void showPlanningMark(BattleView::PlanningMark mark, std::optional<engine::Vector3> at, int index,
                          float size) override {
        note("showPlanningMark " + std::to_string(int(mark)) + (at ? " shown" : " hidden"));
        Base::showPlanningMark(mark, at, index, size);
    }

protected:
    void note(const std::string& name) {
        Call c{name};
        if (const GameManager* battle = GameManager::m.get()) {
            c.state = battle->state;
            c.turn = battle->currentTurn;
        }
        own_.push_back(std::move(c));
    }

private:
    std::vector<Call> own_;
};

using RecordingBattleView = RecordingView<BattleView>;
