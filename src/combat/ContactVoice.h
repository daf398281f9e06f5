#pragma once

class GameManager;

// The call a squad makes when playback shows an enemy it had not seen: the first soldier's voice
// ("<voiceType>Contact") at volume 0.7, after a short random delay so reveals in one tick do not sound as
// one. Playback only: the delay draws from the cosmetic stream.
namespace ContactVoice {

inline constexpr float kVolume = 0.7f;
inline constexpr float kMinDelay = 0.1f, kMaxDelay = 0.2f;

// Nothing without a first soldier of `battle`.
void Play(const GameManager& battle);

}  // namespace ContactVoice
