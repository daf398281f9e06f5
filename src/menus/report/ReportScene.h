#pragma once

// The after-action report scene. The battle fills AfterActionReport's results (campaign/AfterActionReport.h)
// and the selected squad's records (PlayerValues::currSquadInfo) before it names this scene and loads the
// loading scene; the report reads nothing else. It leaves through the loading scene: to
// LoadScreen::menuLevel, to the next mission's level, or, for a replay, to LoadScreen::levelComingFrom.
//
// Widgets are found by object name. Buttons (each sends its name to AfterActionReport::ButtonPressed):
// kContinueButton, kSaveQuitButton, kReplayButton, kExitToDesktopButton, kResumeGameButton, kShareButton,
// kShareOkButton, kShareCancelButton; the plus and minus buttons of stat i are "Plus,i" and "Minus,i".
namespace ReportScene {
inline constexpr const char* kSceneName = "AfterActionReportUI";

inline constexpr const char* kContinueButton = "ContinueButton";
inline constexpr const char* kSaveQuitButton = "SaveQuitButton";
inline constexpr const char* kReplayButton = "ReplayButton";
inline constexpr const char* kExitToDesktopButton = "ExitToDesktopButton";
inline constexpr const char* kResumeGameButton = "ResumeGameButton";
inline constexpr const char* kShareButton = "FacebookButton";
inline constexpr const char* kShareOkButton = "FacebookOKButton";
inline constexpr const char* kShareCancelButton = "FacebookCancelButton";

// Labels a caller may read: the continue caption, the outcome, the figures of the team report.
inline constexpr const char* kContinueText = "ContinueText";
inline constexpr const char* kSuccessFailText = "SuccessFailText";
inline constexpr const char* kXpGainedText = "XpGainedText";
inline constexpr const char* kSilverEarnedText = "SilverEarnedText";

// Registers the scene and the report's component types.
void Register();
// Builds the scene (the registered scene runs it; tests call it directly).
void Build();
}  // namespace ReportScene
