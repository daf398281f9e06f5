#include "engine/log/Log.h"

int main() {
    engine::Log::Info("stackup");
    return 0;
}
