#pragma once
#include <string>

// The loading scene's hand-over values: every change between menu, battle and report loads "LoadingLand",
// which then loads the scene named in `levelToLoad`.
class LoadScreen {
public:
    static inline std::string levelToLoad = "StartScene";
    static inline std::string menuLevel = "RurozUI";
    static inline std::string levelComingFrom;
};
