/*
 * Renders a sound's events into 16-bit samples. Render computes each event sample by sample, from
 * Wave or from filtered noise, shapes it with Envelope and adds it to one shared buffer, so
 * overlapping events sum. Gain, fades and the limiter then act on the finished mix. The noise
 * generator starts from a fixed seed and runs on from event to event, so a script renders the same
 * each time, but reordering noise events changes their samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace snd {
namespace {

double Wave(const std::string& w, double phase, double tInNote) {
  double p = phase - std::floor(phase);
  if (w == "triangle") return 4 * std::fabs(p - 0.5) - 1;
  if (w == "square") return p < 0.5 ? 0.7 : -0.7;
  if (w == "saw") return (2 * p - 1) * 0.8;
  if (w == "pluck") {
    // Bright at the start, mellow as it rings: a decaying second harmonic.
    double bright = std::exp(-tInNote * 18);
    return std::sin(2 * M_PI * p) + 0.5 * bright * std::sin(4 * M_PI * p) + 0.25 * bright * std::sin(6 * M_PI * p);
  }
  if (w == "bell") return std::sin(2 * M_PI * p) + 0.35 * std::sin(2 * M_PI * p * 2.76) * std::exp(-tInNote * 6);
  // Plain sine, which also serves any wave name not tested above.
  return std::sin(2 * M_PI * p);
}

// Multiplies two linear ramps, so a note shorter than its attack and release together never
// reaches full level. A zero time skips its ramp and the division.
double Envelope(const Event& e, double tt) {
  double a = e.attack > 0 ? std::min(1.0, tt / e.attack) : 1;
  double left = e.d - tt;
  double r = e.release > 0 ? std::clamp(left / e.release, 0.0, 1.0) : 1;
  return a * r;
}

}  // namespace

double NoteFrequency(const std::string& note) {
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2) return 0;
  char letter = (char)std::toupper((unsigned char)note[0]);
  if (letter < 'A' || letter > 'G') return 0;
  int semi = kSemis[letter - 'A'];
  size_t i = 1;
  if (note[i] == '#') {
    ++semi;
    ++i;
  } else if (note[i] == 'b') {
    --semi;
    ++i;
  }
  if (i >= note.size() || !std::isdigit((unsigned char)note[i])) return 0;
  int octave = note[i] - '0';
  // A4 gives (4 + 1) * 12 + 9 = 69 and so exactly 440 Hz; Bb3 gives 48 + 10 = 58, about 233.1 Hz.
  int midi = (octave + 1) * 12 + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<short> Render(const Sound& s, int rate) {
  double end = s.length;
  if (end <= 0)
    for (const Event& e : s.events) end = std::max(end, e.t + e.d);
  size_t n = (size_t)std::ceil(end * rate);
  std::vector<double> mix(n, 0.0);
  uint32_t seed = 0x1234567u;
  for (const Event& e : s.events) {
    size_t first = (size_t)(e.t * rate), count = (size_t)(e.d * rate);
    double phase = 0, lp = 0;
    // The second condition cuts off events that run past an explicit length, keeping writes inside
    // mix.
    for (size_t k = 0; k < count && first + k < n; ++k) {
      double tt = (double)k / rate;
      double frac = e.d > 0 ? tt / e.d : 0;
      double v;
      if (e.kind == Event::NOISE) {
        seed = seed * 1664525u + 1013904223u;
        double white = ((seed >> 8) & 0xFFFF) / 32768.0 - 1;
        double cut = e.lowpass > 0 ? e.lowpass + (e.lowpassTo > 0 ? (e.lowpassTo - e.lowpass) * frac : 0) : 0;
        if (cut > 0) {
          double alpha = 1 - std::exp(-2 * M_PI * cut / rate);
          lp += alpha * (white - lp);
          v = lp * 1.8;
        } else {
          v = white;
        }
      } else {
        // Glides are exponential, so an octave sounds even across the note.
        double f = e.to > 0 ? e.f * std::pow(e.to / e.f, frac) : e.f;
        if (e.vib > 0) f *= 1 + e.vibDepth * std::sin(2 * M_PI * e.vib * tt);
        // Summing the phase step by step keeps the wave continuous while glide and vibrato change
        // f.
        phase += f / rate;
        v = Wave(e.wave, phase, tt);
      }
      mix[first + k] += v * e.amp * Envelope(e, tt);
    }
  }
  std::vector<short> out(n);
  for (size_t i = 0; i < n; ++i) {
    double t = (double)i / rate, g = s.gain;
    if (s.fadeIn > 0 && t < s.fadeIn) g *= t / s.fadeIn;
    if (s.fadeOut > 0 && end - t < s.fadeOut) g *= std::max(0.0, (end - t) / s.fadeOut);
    // A soft limit keeps loud mixes from clipping harshly.
    double v = std::tanh(mix[i] * g);
    // tanh stays within -1 to 1, so the result lies within 30000 either way and fits a short.
    out[i] = (short)std::lround(v * 30000);
  }
  return out;
}

}  // namespace snd
