#include "mission/RecEventConsolePrint.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "mission/PlaybackShow.h"

RecEventConsolePrint::RecEventConsolePrint(std::string printMe) : printMe(std::move(printMe)) {}

void RecEventConsolePrint::execute() {
    engine::Log::Info(engine::Numbers::RoundTrip(PlaybackShow::playbackSeconds) + " " + printMe);
}
