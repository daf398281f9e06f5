// The battle with nothing to show it: a level played headless by its orders file, on the battle library and
// the services its row of src/layers.txt allows. No view is installed, so it shows the battle runs without
// the presentation; the full game (app/main.cpp) plays the same battle with it.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Player.h"
#include "mission/BattleRegistration.h"
#include "mission/BattleScene.h"

namespace {
const char* kUsage =
    "battle_headless --level NAME --orders FILE [--difficulty 1-5] [--mode hunt|bomb|extraction]\n"
    "                [--turns N] [--seed S] [--data-dir DIR]\n";
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    BattleScene::Options battle;
    std::string error;
    if (!BattleScene::ExtractOptions(args, battle, error) || battle.level.empty() ||
        battle.ordersPath.empty()) {
        std::fprintf(stderr, "battle_headless: %s\n%s",
                     error.empty() ? "give --level and --orders" : error.c_str(), kUsage);
        return 2;
    }
    std::vector<const char*> rest{argv[0], "--headless"};
    for (const std::string& a : args) rest.push_back(a.c_str());
    engine::PlayerOptions options;
    if (!engine::PlayerOptions::Parse(int(rest.size()), rest.data(), options, error)) {
        std::fprintf(stderr, "battle_headless: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    options.replaysInput = true;
    if (!BattleScene::Open(battle, error)) {
        std::fprintf(stderr, "battle_headless: %s\n", error.c_str());
        return 2;
    }

    RegisterBattleTypes();

    auto makeBackend = [](std::string&) -> std::unique_ptr<engine::Backend> {
        return std::make_unique<engine::HeadlessBackend>();
    };
    return engine::Player::Run(options, makeBackend, BattleScene::kSceneName);
}
