#include "mission/RecEventPlayVoice.h"

#include <utility>

#include "mission/PlaybackShow.h"

RecEventPlayVoice::RecEventPlayVoice(std::string voiceToPlay, float volume, float delay)
    : voiceToPlay(std::move(voiceToPlay)), volume(volume), delay(delay) {}

void RecEventPlayVoice::execute() {
    PlaybackShow::Effect& e = PlaybackShow::add(PlaybackShow::Cue::Voice, voiceToPlay, engine::Vector3::zero());
    e.volume = volume;
    e.delay = delay;
}
