/*
 * Turns a sound script into sounds with timed events, ready for rendering. LoadSoundScript walks
 * the preprocessed lines, Split parts each one into plain words and key=value options, and the
 * first word decides how the line is handled. A sound line opens a sound and the event lines after
 * it add to that one, so order in the script matters. The option readers leave a default alone and
 * succeed when their key is absent. The first line refused ends the load with its position in the
 * error text.
 */
#include "SoundScript.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "Preprocess.h"

namespace snd {
namespace {

using Opts = std::map<std::string, std::string>;

// Words of a line; key="quoted value" keeps its spaces.
bool Split(const std::string& line, std::vector<std::string>& words, Opts& opts) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    std::string w;
    bool q = false;
    // Quotes may open anywhere in a word and are dropped from it, so notes="C4 E4" yields the key
    // notes with the value C4 E4.
    while (i < line.size() && (q || line[i] != ' ')) {
      if (line[i] == '"')
        q = !q;
      else
        w += line[i];
      ++i;
    }
    if (q) return false;
    size_t eq = w.find('=');
    // A word that starts with "=" has no key and stays a plain word. Splitting happens at the
    // first "=", and a repeated key keeps its last value.
    if (eq != std::string::npos && eq > 0)
      opts[w.substr(0, eq)] = w.substr(eq + 1);
    else
      words.push_back(w);
  }
  return true;
}

bool Num(const Opts& o, const std::string& k, double& v) {
  auto it = o.find(k);
  if (it == o.end()) return true;
  char* end = nullptr;
  v = std::strtod(it->second.c_str(), &end);
  return !*end;
}

// A pitch option: hertz or a note name.
bool Pitch(const Opts& o, const std::string& k, double& v) {
  auto it = o.find(k);
  if (it == o.end()) return true;
  char* end = nullptr;
  double hz = std::strtod(it->second.c_str(), &end);
  // Text that strtod consumes whole is hertz, so "440" is taken as it is; "A4" leaves characters
  // over and is looked up as a note. A malformed note gives 0, which the next line refuses.
  v = *end ? NoteFrequency(it->second) : hz;
  return v > 0;
}

bool Common(const Opts& o, Event& e) {
  double a = e.amp;
  bool ok = Num(o, "t", e.t) && Num(o, "d", e.d) && Num(o, "a", a) && Num(o, "att", e.attack) &&
            Num(o, "rel", e.release) && Num(o, "vib", e.vib) && Num(o, "vibd", e.vibDepth) &&
            Num(o, "lp", e.lowpass) && Num(o, "lpto", e.lowpassTo);
  e.amp = a;
  if (o.count("wave")) e.wave = o.at("wave");
  // Render converts t and d to unsigned sample counts, so a negative start must not get through.
  return ok && e.d > 0 && e.d < 120 && e.t >= 0;
}

// seq: one note per step; "-" rests, "." holds the previous note a step longer.
bool Sequence(const Opts& o, Sound& s) {
  Event base;
  double step = 0.25, gate = 0.9, semis = 0;
  if (!Common(o, base) || !Num(o, "step", step) || !Num(o, "gate", gate) || !Num(o, "transpose", semis) ||
      step <= 0)
    return false;
  auto it = o.find("notes");
  if (it == o.end()) return false;
  std::stringstream ss(it->second);
  std::string tok;
  double t = base.t;
  Event* last = nullptr;
  while (ss >> tok) {
    if (tok == "-") {
      last = nullptr;
    } else if (tok == ".") {
      // With the default step and gate, "C4 . E4" makes C4 last 0.225 + 0.25 = 0.475 s and starts
      // E4 at 0.5 s. After a rest or at the start there is no note to lengthen, and just the time
      // advances.
      if (last) last->d += step;
    } else {
      double f = NoteFrequency(tok);
      if (f <= 0) return false;
      Event e = base;
      e.t = t;
      e.f = f * std::pow(2.0, semis / 12.0);
      e.d = step * gate;
      s.events.push_back(e);
      // Taken afresh after each push_back, which may move the events and leave the old pointer
      // dangling.
      last = &s.events.back();
    }
    t += step;
  }
  return true;
}

}  // namespace

bool LoadSoundScript(const std::string& path, SoundScript& out, std::string& error) {
  std::vector<art::Line> lines;
  if (!art::Preprocess(path, lines, error)) return false;
  Sound* cur = nullptr;
  for (const art::Line& l : lines) {
    std::vector<std::string> w;
    Opts o;
    if (!Split(l.text, w, o) || w.empty()) {
      error = l.where + ": cannot read the line";
      return false;
    }
    bool ok = true;
    if (w[0] == "rate" && w.size() == 2) {
      // atoi gives 0 for text that is no number, and the range check then refuses it.
      out.rate = std::atoi(w[1].c_str());
      ok = out.rate >= 8000 && out.rate <= 48000;
    } else if (w[0] == "sound" && w.size() == 2) {
      Sound s;
      s.name = w[1];
      s.where = l.where;
      ok = Num(o, "gain", s.gain) && Num(o, "fadein", s.fadeIn) && Num(o, "fadeout", s.fadeOut) &&
           Num(o, "len", s.length);
      out.sounds.push_back(s);
      // Points into the vector, so it has to be set again after every push_back.
      cur = &out.sounds.back();
    } else if (!cur) {
      ok = false;
    } else if (w[0] == "tone" && w.size() == 1) {
      Event e;
      ok = Common(o, e) && Pitch(o, "f", e.f) && Pitch(o, "to", e.to);
      cur->events.push_back(e);
    } else if (w[0] == "noise" && w.size() == 1) {
      Event e;
      e.kind = Event::NOISE;
      ok = Common(o, e);
      cur->events.push_back(e);
    } else if (w[0] == "seq" && w.size() == 1) {
      ok = Sequence(o, *cur);
    } else {
      ok = false;
    }
    if (!ok) {
      error = l.where + ": bad line: " + l.text;
      return false;
    }
  }
  return true;
}

}  // namespace snd
