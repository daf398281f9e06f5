/*
 * Describes sounds as lists of tone layers and finds the list that belongs to an audio item name.
 * Small builders make single layers, Radio and Tune arrange them into longer sequences, and Table
 * runs all of this once, on the first lookup. Find scans that table and returns a pointer and a
 * view into it rather than a copy. This works because the table and the two fallbacks are static
 * and do not change once built.
 */
#include "engine/audio/SoundRecipes.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using W = Waveform;

struct Entry {
    std::string key;
    SoundRecipe recipe;
};

// An asterisk is a wildcard only as the first or last character; elsewhere it is compared
// literally. It may stand for nothing, so "Equip*" also matches "Equip". Case matters.
bool Matches(std::string_view key, std::string_view item) {
    bool prefix = !key.empty() && key.back() == '*';
    bool suffix = !key.empty() && key.front() == '*';
    if (!prefix && !suffix) return key == item;
    // Cuts off the asterisks: "*Shot*" has 6 characters, so 4 are taken from index 1, giving
    // "Shot".
    std::string_view core = key.substr(suffix ? 1 : 0, key.size() - (suffix ? 1 : 0) - (prefix ? 1 : 0));
    if (prefix && suffix) return item.find(core) != std::string_view::npos;
    if (prefix) return item.substr(0, core.size()) == core;
    // The size test must come first, because the subtraction would wrap around for an item shorter
    // than the core.
    return item.size() >= core.size() && item.substr(item.size() - core.size()) == core;
}

SoundRecipe Sfx(std::vector<ToneLayer> layers) {
    return SoundRecipe{std::move(layers), false};
}

// The cutoffs travel in freqFrom and freqTo, the same fields in which Ring stores its pitch. Times
// are in seconds.
ToneLayer NoiseBurst(float start, float duration, float cutoffFrom, float cutoffTo, float gain, float decay) {
    return {.wave = W::Noise,
            .start = start,
            .duration = duration,
            .freqFrom = cutoffFrom,
            .freqTo = cutoffTo,
            .gain = gain,
            .attack = 0.002f,
            .release = 0.02f,
            .decay = decay};
}

// Equal values for from and to hold the pitch steady; different ones make it glide.
ToneLayer Ring(W wave, float start, float duration, float from, float to, float gain, float decay) {
    return {.wave = wave,
            .start = start,
            .duration = duration,
            .freqFrom = from,
            .freqTo = to,
            .gain = gain,
            .attack = 0.003f,
            .release = 0.03f,
            .decay = decay};
}

// A radio voice line: a squelch, one short falling tone per syllable, and a closing click.
SoundRecipe Radio(std::initializer_list<int> syllables) {
    std::vector<ToneLayer> layers{NoiseBurst(0.0f, 0.04f, 3500, 3500, 0.25f, 0)};
    // Leaves a gap of 0.02 s after the squelch, which ends at 0.04 s.
    float t = 0.06f;
    for (int note : syllables) {
        // The tone falls to 0.88 of this, a little over two semitones: 440 Hz ends near 387 Hz.
        float f = SoundSynth::NoteFrequency(note);
        layers.push_back({.wave = W::Triangle,
                          .start = t,
                          .duration = 0.11f,
                          .freqFrom = f,
                          .freqTo = f * 0.88f,
                          .gain = 0.22f,
                          .attack = 0.01f,
                          .release = 0.03f});
        layers.push_back(NoiseBurst(t, 0.11f, 2500, 2500, 0.05f, 0));
        // Each syllable lasts 0.11 s, so 0.02 s of silence follows it. Two syllables start at 0.06
        // and 0.19 s, and the closing click comes at 0.34 s.
        t += 0.13f;
    }
    layers.push_back(NoiseBurst(t + 0.02f, 0.03f, 5000, 5000, 0.2f, 0));
    return Sfx(std::move(layers));
}

// A loop of eight bars over a four-chord progression: pad, bass on the beats, an arpeggio in eighths and a
// soft off-beat hat. Chords are (root MIDI note, minor?).
SoundRecipe Tune(std::initializer_list<std::pair<int, bool>> chords, float bpm) {
    SoundRecipe tune;
    tune.music = true;
    // Seconds per beat: at 96 bpm a beat is 0.625 s, a bar 2.5 s and the eight bars 20 s.
    const float beat = 60.0f / bpm;
    // Indexes into the chord's three notes, one for each eighth of the bar.
    const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    int bar = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (auto [root, minor] : chords) {
            // The bar number runs on through both passes, so the second pass follows the first
            // instead of lying on top of it.
            const float barStart = float(bar++) * 4 * beat;
            // Root, third and fifth in semitones; the third is 3 above the root in minor and 4 in
            // major. {57, true} gives 57, 60 and 64.
            const int notes[3] = {root, root + (minor ? 3 : 4), root + 7};
            for (int n : notes) {
                float f = SoundSynth::NoteFrequency(n);
                tune.layers.push_back({.wave = W::Triangle,
                                       .start = barStart,
                                       .duration = 4 * beat,
                                       .freqFrom = f,
                                       .freqTo = f,
                                       .gain = 0.05f,
                                       .attack = 0.4f,
                                       .release = 0.6f});
            }
            for (int b = 0; b < 4; ++b) {
                // The bass plays the root an octave lower, and each note stops a tenth of a beat
                // before the next.
                float f = SoundSynth::NoteFrequency(root - 12);
                tune.layers.push_back(Ring(W::Sine, barStart + b * beat, beat * 0.9f, f, f, 0.22f, 0.3f));
                // The half beat puts the hat between two bass notes: at 96 bpm the first one comes
                // at 0.3125 s.
                tune.layers.push_back(
                    NoiseBurst(barStart + (b + 0.5f) * beat, 0.04f, 8000, 8000, 0.035f, 0.015f));
            }
            for (int e = 0; e < 8; ++e) {
                // One octave above the pad: the chord 57, 60, 64 is played as 69, 72, 76, 72,
                // twice per bar.
                float f = SoundSynth::NoteFrequency(notes[pattern[e]] + 12);
                tune.layers.push_back(
                    Ring(W::Sine, barStart + e * beat * 0.5f, beat * 0.45f, f, f, 0.08f, 0.1f));
            }
        }
    return tune;
}

// Order matters only between matching patterns of equal length, where Find keeps the earlier one.
// Returned matches point into this vector, so it must not change after it is built.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t;
        auto add = [&](std::string key, SoundRecipe r) { t.push_back({std::move(key), std::move(r)}); };
        // Interface.
        add("UI_Click", Sfx({Ring(W::Square, 0, 0.025f, 2400, 1800, 0.2f, 0.008f),
                             Ring(W::Sine, 0, 0.04f, 900, 900, 0.2f, 0.01f)}));
        add("UI_Swoosh", Sfx({{.wave = W::Noise,
                               .duration = 0.3f,
                               .freqFrom = 400,
                               .freqTo = 4000,
                               .gain = 0.7f,
                               .attack = 0.12f,
                               .release = 0.15f}}));
        // The tones lie at about 1, 2.5 and 4 times 523 Hz, and the higher ones are quieter and
        // shorter.
        add("Clang", Sfx({Ring(W::Sine, 0, 0.9f, 523, 523, 0.4f, 0.3f),
                          Ring(W::Sine, 0, 0.6f, 1307, 1307, 0.25f, 0.2f),
                          Ring(W::Sine, 0, 0.4f, 2093, 2093, 0.15f, 0.12f),
                          NoiseBurst(0, 0.02f, 6000, 6000, 0.3f, 0)}));
        add("ChaChing", Sfx({NoiseBurst(0, 0.05f, 5000, 5000, 0.3f, 0.02f),
                             Ring(W::Sine, 0, 0.5f, 1319, 1319, 0.3f, 0.15f),
                             Ring(W::Sine, 0.12f, 0.6f, 1760, 1760, 0.3f, 0.2f),
                             Ring(W::Sine, 0.12f, 0.4f, 2637, 2637, 0.12f, 0.1f)}));
        // A rising major chord, C, E, G and the C above. Notes start 0.09 s apart but last 0.10 s,
        // so they overlap slightly, and the last one is held.
        add("LevelUp", Sfx({Ring(W::Triangle, 0.00f, 0.10f, 523, 523, 0.3f, 0),
                            Ring(W::Triangle, 0.09f, 0.10f, 659, 659, 0.3f, 0),
                            Ring(W::Triangle, 0.18f, 0.10f, 784, 784, 0.3f, 0),
                            Ring(W::Triangle, 0.27f, 0.40f, 1047, 1047, 0.3f, 0.2f)}));
        add("Equip*", Sfx({NoiseBurst(0, 0.04f, 3000, 3000, 0.4f, 0.01f),
                           Ring(W::Square, 0, 0.06f, 220, 200, 0.12f, 0.02f),
                           NoiseBurst(0.08f, 0.04f, 1500, 1500, 0.3f, 0.01f)}));
        add("MedkitUse",
            Sfx({Ring(W::Sine, 0, 0.25f, 600, 1000, 0.25f, 0), NoiseBurst(0, 0.2f, 2000, 2000, 0.1f, 0)}));
        // Doors.
        add("OpenDoor", Sfx({{.wave = W::Saw,
                              .duration = 0.45f,
                              .freqFrom = 110,
                              .freqTo = 70,
                              .gain = 0.12f,
                              .attack = 0.05f,
                              .release = 0.1f},
                             NoiseBurst(0, 0.15f, 300, 150, 0.4f, 0.06f)}));
        add("Door_Unlocked", Sfx({Ring(W::Square, 0, 0.02f, 1400, 1400, 0.25f, 0),
                                  Ring(W::Square, 0.09f, 0.02f, 1400, 1400, 0.25f, 0),
                                  NoiseBurst(0.09f, 0.03f, 2000, 2000, 0.3f, 0)}));
        add("*_kick",
            Sfx({NoiseBurst(0, 0.35f, 900, 200, 0.9f, 0.08f), Ring(W::Sine, 0, 0.3f, 90, 40, 0.8f, 0.1f)}));
        // This name also fits "*_kick", but the exact key wins. It repeats that sound and adds two
        // longer tones.
        add("metaldoor_kick",
            Sfx({NoiseBurst(0, 0.35f, 900, 200, 0.9f, 0.08f), Ring(W::Sine, 0, 0.3f, 90, 40, 0.8f, 0.1f),
                 Ring(W::Sine, 0, 0.8f, 320, 320, 0.25f, 0.25f),
                 Ring(W::Sine, 0, 0.6f, 741, 741, 0.12f, 0.2f)}));
        // Weapons and blasts.
        add("*Shot*", Sfx({NoiseBurst(0, 0.25f, 6000, 800, 1.0f, 0.05f),
                           Ring(W::Sine, 0, 0.15f, 160, 50, 0.6f, 0.04f)}));
        // "Shotgun" also contains "Shot"; this key wins because its 8 characters beat the 6 of
        // "*Shot*".
        add("Shotgun*",
            Sfx({NoiseBurst(0, 0.45f, 4000, 500, 1.0f, 0.1f), Ring(W::Sine, 0, 0.3f, 120, 40, 0.8f, 0.08f)}));
        add("*Explosion",
            Sfx({NoiseBurst(0, 1.6f, 2500, 150, 1.0f, 0.45f), Ring(W::Sine, 0, 1.2f, 70, 28, 0.9f, 0.35f)}));
        add("Flashbang", Sfx({NoiseBurst(0, 0.5f, 8000, 1000, 1.0f, 0.1f),
                              {.wave = W::Sine,
                               .duration = 1.8f,
                               .freqFrom = 3200,
                               .freqTo = 3200,
                               .gain = 0.08f,
                               .attack = 0.05f,
                               .release = 0.3f,
                               .decay = 0.8f}}));
        add("Bomb_Defusal_FX",
            Sfx({NoiseBurst(0, 3.0f, 2000, 80, 1.0f, 0.9f), Ring(W::Sine, 0, 2.5f, 55, 25, 1.0f, 0.7f)}));
        // Voice lines: the item names are a soldier's voice prefix followed by these.
        add("*Confirm", Radio({64, 67}));
        add("*Moving", Radio({62, 62, 65}));
        add("*Contact", Radio({69, 65}));
        add("*Suppressing", Radio({60, 64, 60, 64}));
        add("*Fragout", Radio({67, 60}));
        // The plain item "Flashbang" fits this pattern too and gets the blast above only because
        // an exact key ends the search. With a prefix in front, the name gets this voice line.
        add("*Flashbang", Radio({67, 64, 60}));
        // Four syllables, climbing a major chord to the octave; the closing click falls at 0.60 s.
        add("*MissionSuccess", Radio({60, 64, 67, 72}));
        // Music.
        add("MainMenu", Tune({{57, true}, {53, false}, {48, false}, {55, false}}, 96));
        // "MainMenu" has no asterisk and so does not cover this name, which needs its own entry.
        add("MainMenu2", Tune({{50, true}, {46, false}, {53, false}, {48, false}}, 104));
        add("AfterActionReport", Tune({{48, false}, {55, false}, {57, true}, {53, false}}, 88));
        return t;
    }();
    return table;
}

// Kept outside the table, so the scan never meets its key and Find can report the item as unknown.
const Entry& DefaultBlip() {
    static const Entry blip{"default", Sfx({Ring(W::Sine, 0, 0.08f, 660, 660, 0.2f, 0.03f)})};
    return blip;
}

const Entry& DefaultTune() {
    static const Entry tune{"default music", Tune({{52, true}, {48, false}, {55, false}, {50, false}}, 90)};
    return tune;
}

}  // namespace

// The music flag only picks the fallback; an item found in the table gets its recipe whatever the
// flag says.
SoundRecipes::Match SoundRecipes::Find(std::string_view item, bool music) {
    const Entry* best = nullptr;
    for (const Entry& e : Table()) {
        if (e.key == item) {
            // An exact key must end the scan, since a longer pattern could otherwise replace it.
            best = &e;
            break;
        }
        // Lengths are compared with the asterisks included.
        if (Matches(e.key, item) && (!best || e.key.size() > best->key.size())) best = &e;
    }
    // The key is the table's text, not the item's, so it does not depend on the caller's string.
    // Items matched by one pattern all receive the same key.
    if (best) return {&best->recipe, best->key, true};
    const Entry& fallback = music ? DefaultTune() : DefaultBlip();
    return {&fallback.recipe, fallback.key, false};
}

}  // namespace engine
