// The end of the mission after the kill camera: the result, the popup, the stars one by one, the replay
// buttons. Its waits run on game time; the stars' pop runs on the real-time clock.
#include <algorithm>
#include <string>

#include "campaign/AfterActionReport.h"
#include "engine/audio/AudioController.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "mission/GameManager.h"
#include "planning/TutorialManager.h"
#include "platform_sdk/Hublane.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/BattleRings.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "shell/LocStrings.h"
#include "shell/VykTimer.h"

using engine::Vector3;

namespace {

// Null when there is no HUD or it has no object of that name, so callers test the result before
// using it.
engine::Object* hudObject(const std::string& name) {
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    return hud ? hud->gameObject()->FindDescendant(name) : nullptr;
}

}  // namespace

// Clears the flag that endMissionStuff sets at the end of the sequence, so a new run does not look
// finished from the start.
void ActionCamera::StartEndMission() {
    endSequenceDone = false;
    StartCoroutine(endMissionCoroutine());
}

engine::Coroutine ActionCamera::endMissionCoroutine() {
    GameManager* gm = GameManager::m.get();
    if (TutorialManager::i)
        if (auto* text = hudObject(HudLayout::kReportText); text && text->GetComponent<engine::Label>())
            text->GetComponent<engine::Label>()->text = LocStrings::strings["tComplete"];
    Hublane::LogEvent("onboarding.complete", 0, 0, 0, "", "", "");
    // The result is settled before the star count is read further down.
    if (gm) gm->evaluateWinLose();
    if (gm) gm->state = GameManager::GameState::GameOver;
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    if (hud) {
        hud->missionCompleteShown = true;
        hud->postActionPopupShown = true;
        // The replay buttons come last, once the stars have popped.
        hud->replayButtonShown = hud->replayButtonRecShown = hud->replayUploadShown = false;
        if (GameManager::doingBombDefusal()) hud->timeRemainingShown = false;
    }
    BattleRings::Show(true);
    // Hides the whole row first, so stars left from an earlier run do not show before their turn.
    for (int i = 0; i < kStarCount; ++i) {
        if (engine::Object* star = hudObject(StarName(i))) star->SetActive(false);
        starShown[size_t(i)] = false;
    }
    const int32_t stars = AfterActionReport::eStarsRecieved;
    engine::Log::Info("wowy" + std::to_string(stars));
    // The count is capped by the widgets' number: a result of 5 would still pop 4, and 0 or less
    // skips the loop.
    for (int i = 0; i < stars && i < kStarCount; ++i) {
        engine::Object* star = hudObject(StarName(i));
        starShown[size_t(i)] = true;
        Vector3 small{1, 1, 1};
        if (star) {
            star->SetActive(true);
            // The star's own scale is where the pop ends; it starts at one and a half times that,
            // so a star at scale 2 shrinks from 3.
            small = star->transform().localScale();
        }
        const Vector3 big = small * 1.5f;
        float value = 1;
        if (star) star->transform().setLocalScale(big);
        co_await engine::WaitForSeconds(0.1f);
        while (value >= 0) {
            // A frame of zero game time would divide by zero, so the ratio then counts as 1.
            const float scaled = engine::Time::deltaTime();
            value -= 8 * (scaled > 0 ? VykTimer::deltaTime() / scaled : 1.0f);
            // The last pass takes `value` below 0; the clamp makes v exactly 0 there, which leaves
            // the star untilted and at its own scale.
            const float v = std::clamp(value, 0.0f, 1.0f);
            if (star) {
                star->transform().setLocalEulerAngles({30 * v, 0, 0});
                star->transform().setLocalScale(Vector3::Lerp(small, big, v));
            }
            // Leaves before the frame wait, so the sound and the burst come in the same frame as
            // the star's final pose.
            if (value < 0) break;
            co_await engine::NextFrame();
        }
        engine::AudioController::Play("Clang");
        if (engine::Object* burst = hudObject(BurstName(i))) {
            burst->SetActive(true);
            burst->SendMessage("Init");
        }
        ++starsPopped;
        co_await engine::WaitForSeconds(0.45f);
        if (GameCamera* gc = gameCamera.get()) gc->gameObject()->transform().setLocalPosition({0, 0, 0});
    }
    co_await engine::WaitForSeconds(0.4f);
    endMissionStuff();
    co_await engine::NextFrame();
}

void ActionCamera::endMissionStuff() {
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    // In the tutorial the replay buttons stay hidden, as the coroutine left them. Elsewhere the
    // upload button also needs a recording whose id is not the empty one.
    if (hud && !TutorialManager::i) {
        hud->replayButtonShown = true;
        GameManager* gm = GameManager::m.get();
        hud->replayUploadShown = gm && gm->gameRecording.id() != engine::HandleId{};
    }
    // Has to follow the sequence's timed waits, which run on game time: at this scale the 0.4
    // second wait before it would last 400 seconds. The coroutine's one remaining wait is for a
    // frame, not a time.
    engine::Time::setTimeScale(0.001f);
    endSequenceDone = true;
}
