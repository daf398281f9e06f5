#pragma once
#include <deque>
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
    static const std::deque<Report>& reports();

    static void ResetForTests();
};
