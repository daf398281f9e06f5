// Quitting a battle: the scene unload of a 256 x 256 grid with 1,000 and with 2,000 characters standing on
// its cells. The grid goes first, as a battle scene's objects go, and each character then leaves its cell.
// Ends with
//   ratio quit 2000/1000 <time with 2,000 / time with 1,000>
// which stays near 2 while the quit is linear in the characters (the best of three runs of each); the
// program exits with 1 when it reaches 3.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "ai/EnemyCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "grid/GridManager.h"

namespace {

constexpr int kSide = 256;

double QuitSeconds(int characters) {
    engine::ResetRegistry::ResetAll();
    std::string text = "rows:\n";
    for (int z = 0; z < kSide; ++z) text += std::string(kSide, '.') + "\n";
    engine::Object* grid = engine::Object::Create("Grid");
    grid->SetActive(false);
    grid->AddComponent<GridManager>()->gridText = text;
    grid->SetActive(true);
    for (int i = 0; i < characters; ++i) {
        engine::Object* o = engine::Object::Create("Enemy " + std::to_string(i));
        o->transform().setPosition({float(i % kSide), 0, float(i / kSide)});
        o->AddComponent<EnemyCharacter>()->setupGridCoordinates();
    }
    const auto start = std::chrono::steady_clock::now();
    engine::World::ResetActiveScene("Quit");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Best(int characters) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) best = std::min(best, QuitSeconds(characters));
    return best;
}

}  // namespace

int main() {
    engine::Log::SetEchoToStderr(false);
    const double one = Best(1000), two = Best(2000);
    std::printf("quit 1000 characters %.4f s\nquit 2000 characters %.4f s\n", one, two);
    std::printf("ratio quit 2000/1000 %.2f\n", two / one);
    return two < 3 * one ? 0 : 1;
}
