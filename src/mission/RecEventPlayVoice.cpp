/*
 * Moves the voice name in and stores volume and delay as passed.
 */
#include "mission/RecEventPlayVoice.h"

#include <utility>

RecEventPlayVoice::RecEventPlayVoice(std::string voiceToPlay, float volume, float delay) : voiceToPlay(std::move(voiceToPlay)), volume(volume), delay(delay) {}
