/*
 * Keeps the most recent progress and score reports in one process-wide queue and forwards the
 * achievements request to a replaceable binding.
 */
#include "platform_sdk/GameService.h"

#include "engine/core/ResetRegistry.h"

namespace {
std::deque<GameService::Report> kept;
std::function<bool()> showAchievements;

void keep(GameService::Report report) {
    kept.push_back(std::move(report));
    // The oldest report goes first, so the 513th pushes out the 1st.
    if (kept.size() > GameService::kReportsKept) kept.pop_front();
}

const engine::ResetRegistration kReset{"GameService", engine::ResetScope::Process,
                                       [] { GameService::ResetForTests(); }};
}  // namespace

void GameService::ReportProgress(const std::string& id, float percent) {
    keep({id, percent, false});
}

void GameService::ReportScore(const std::string& leaderboard, long long score) {
    // A float holds whole numbers exactly only up to 16777216; larger scores may be kept rounded.
    keep({leaderboard, float(score), true});
}

bool GameService::ShowAchievements() {
    return !showAchievements || showAchievements();
}

void GameService::SetShowAchievements(std::function<bool()> binding) {
    showAchievements = std::move(binding);
}

// Refers to the live queue, so later reports and a reset show through it.
const std::deque<GameService::Report>& GameService::reports() {
    return kept;
}

void GameService::ResetForTests() {
    kept.clear();
    showAchievements = nullptr;
}
