#pragma once
#include <deque>
#include <functional>
#include <string>

// The platform's game service for achievements and leaderboards. This platform's binding answers that it
// is available and ignores every report and score; the last ones handed to it are kept so that they can
// be seen.
class GameService {
public:
    GameService() = delete;

    struct Report {
        std::string id;  // "grp." + achievement id, or a leaderboard id
        float value = 0;
        bool score = false;
    };
    static constexpr size_t kReportsKept = 512;

    static bool IsAvailable() { return true; }
    static void Authenticate() {}
    static void ShowCompletionBanners(bool) {}
    static void ReportProgress(const std::string& id, float percent);
    static void ReportScore(const std::string& leaderboard, long long score);
    // Opens the service's achievements screen; false when the binding failed to. This platform's binding has
    // no screen to open and succeeds doing nothing.
    static bool ShowAchievements();
    // The binding's show-achievements call; by default this platform's. Reset restores it.
    static void SetShowAchievements(std::function<bool()> binding);
    static const std::deque<Report>& reports();

    static void ResetForTests();
};
