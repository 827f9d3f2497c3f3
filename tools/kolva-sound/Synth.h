// A small additive synthesiser for the game's sounds: tones with a pitch
// glide, vibrato and an attack/release envelope, filtered noise bursts, and
// note sequences for the title music, mixed into one mono track.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace snd {

// One sound event; times in seconds, frequencies in hertz.
struct Event {
  enum Kind { TONE, NOISE } kind = TONE;
  double t = 0, d = 0.1;
  double f = 440, to = 0;     // to > 0: glide to this pitch over d
  std::string wave = "sine";  // sine, triangle, square, saw, pluck
  double amp = 0.5;
  double attack = 0.004, release = 0.04;
  double vib = 0, vibDepth = 0;  // vibrato rate (Hz) and depth (fraction of f)
  double lowpass = 0;            // noise: one-pole cutoff in Hz, 0 = none
  double lowpassTo = 0;          // noise: cutoff at the end
};

struct Sound {
  std::string name;
  double gain = 1;
  double fadeIn = 0, fadeOut = 0;  // seconds at the start and the end
  double length = 0;               // 0: until the last event has ended
  std::vector<Event> events;
  std::string where;
};

// Mixes the sound at `rate` samples per second into 16-bit samples.
std::vector<short> Render(const Sound& s, int rate);

// Frequency of a note name such as "C4", "F#5" or "Bb3"; 0 when malformed.
double NoteFrequency(const std::string& note);

}  // namespace snd
