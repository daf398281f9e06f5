/*
 * Pulls the custom level's name out of the command line into the battle options and supplies the
 * help text for it. Arguments it doesn't know are collected in order and replace args only on
 * success, so a failure leaves args as it was.
 */
#include "mission/CustomLevelOption.h"

#include "engine/core/Player.h"
#include "grid/editor/CustomLevelRecord.h"

namespace CustomLevelOption {

bool Extract(std::vector<std::string>& args, BattleScene::Options& out, std::string& error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--custom-level") {
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size() || !engine::PlayerOptions::IsValue(args[i + 1])) {
            error = "--custom-level needs a level name";
            return false;
        }
        // The increment consumes the value too, so neither word reaches rest; when the option is
        // repeated, the last name wins.
        const std::string& name = args[++i];
        // Saved levels are plain file names of the custom levels folder.
        if (name.empty() || name.size() > 64 || name.find_first_of("/\\") != std::string::npos ||
            name.find("..") != std::string::npos || name[0] == '.') {
            error = "--custom-level " + name + " is not a level name (a plain file name)";
            return false;
        }
        out.customLevel = name;
    }
    args.swap(rest);
    return true;
}

const char* Usage() {
    return "  --custom-level NAME plays the saved custom level NAME as --level does (same options)\n"
           "  --editor [NAME]     opens the level editor on the saved level NAME, else on a new level\n";
}

}  // namespace CustomLevelOption
