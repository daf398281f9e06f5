#include "mission/RecEventConsolePrint.h"

#include <utility>

#include "engine/math/Numbers.h"
#include "engine/log/Log.h"
#include "mission/PlaybackShow.h"

RecEventConsolePrint::RecEventConsolePrint(std::string printMe) : printMe(std::move(printMe)) {}

void RecEventConsolePrint::execute() {
    engine::Log::Info(engine::Numbers::RoundTrip(PlaybackShow::playbackSeconds) + " " + printMe);
}
