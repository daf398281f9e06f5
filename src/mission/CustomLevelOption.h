#pragma once
#include <string>
#include <vector>

#include "mission/BattleScene.h"

// "--custom-level NAME": plays the saved player-made level NAME as --level plays a level of the content,
// with the same battle options. An unknown or unplayable level is refused when the battle is built.
namespace CustomLevelOption {

// Takes the option out of `args` into `out.customLevel`; false with a message for a missing or bad name,
// or when --level is given too.
bool Extract(std::vector<std::string>& args, BattleScene::Options& out, std::string& error);
const char* Usage();

}  // namespace CustomLevelOption
