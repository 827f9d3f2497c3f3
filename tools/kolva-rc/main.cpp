// kolva-rc: the resource compiler. Reads a manifest and writes a C++ source
// that embeds the listed files and string table into the module it is
// compiled into.
//
//   kolva-rc --manifest FILE --output FILE.cpp [--depfile FILE.d]
//            [--search DIR]... [--symbol PREFIX]
//
// A relative file name is looked up beside the manifest first, then in each
// --search folder in order.
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Generator.h"
#include "Manifest.h"

namespace {

int Usage() {
  fprintf(stderr,
          "usage: kolva-rc --manifest FILE --output FILE.cpp [--depfile FILE.d] [--search DIR]... "
          "[--symbol PREFIX]\n");
  return 2;
}

// The folder part without its slash: "a/m.txt" gives "a" and "m.txt" gives ".". For "/m.txt" the
// result is empty, and the "/" that Find adds still leads to the root.
std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string Absolute(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  // When the path cannot be resolved, the name is used as it was given. With a null second
  // argument realpath allocates its result, so it is freed here after the copy.
  if (!real) return path;
  std::string out = real;
  free(real);
  return out;
}

// The first candidate that is a regular file wins, so a folder of the same name does not hide a
// file further down the list. `out` is filled only on success.
bool Find(const std::string& file, const std::vector<std::string>& dirs, RcInput* out) {
  std::vector<std::string> candidates;
  if (!file.empty() && file[0] == '/')
    candidates.push_back(file);
  else
    for (const std::string& d : dirs) candidates.push_back(d + "/" + file);
  for (const std::string& c : candidates) {
    struct stat st;
    if (stat(c.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      out->path = Absolute(c);
      out->size = (unsigned long long)st.st_size;
      // Counted in nanoseconds, so two saves within one second can still differ. GenerateSource
      // writes the number into the source text, which is how WriteIfChanged notices an input that
      // was saved again.
      out->mtime = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
      return true;
    }
  }
  return false;
}

// Make-style escaping for the depfile.
std::string DepEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

// A file that already holds this text is left alone and keeps its modification time, so a build
// does not compile it again. New text goes to a file beside the target first and is then renamed
// over it.
bool WriteIfChanged(const std::string& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::stringstream old;
    old << in.rdbuf();
    if (old.str() == text) return true;
  }
  std::string tmp = path + ".tmp";
  {
    // The inner block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    if (!out.good()) return false;
  }
  return rename(tmp.c_str(), path.c_str()) == 0;
}

// "out/a-b.cpp" becomes "kolva_res_out_a_b_cpp". The fixed start keeps the symbol valid when the
// text begins with a digit; the cast is needed because isalnum is undefined for negative char
// values.
std::string Sanitise(const std::string& s) {
  std::string out = "kolva_res_";
  for (char c : s) out += isalnum((unsigned char)c) ? c : '_';
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string manifestPath, output, depfile, symbol;
  std::vector<std::string> search;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Every option takes a value, so a last argument with nothing after it is a usage error.
    if (i + 1 >= argc) return Usage();
    std::string v = argv[++i];
    if (a == "--manifest")
      manifestPath = v;
    else if (a == "--output")
      output = v;
    else if (a == "--depfile")
      depfile = v;
    else if (a == "--search")
      search.push_back(v);
    else if (a == "--symbol")
      symbol = v;
    else
      return Usage();
  }
  if (manifestPath.empty() || output.empty()) return Usage();
  std::ifstream in(manifestPath, std::ios::binary);
  if (!in) {
    fprintf(stderr, "kolva-rc: cannot read %s\n", manifestPath.c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  RcManifest manifest;
  std::string error;
  if (!ParseManifest(text.str(), &manifest, &error)) {
    fprintf(stderr, "%s: %s\n", manifestPath.c_str(), error.c_str());
    return 1;
  }
  std::vector<std::string> dirs;
  dirs.push_back(Folder(manifestPath));
  dirs.insert(dirs.end(), search.begin(), search.end());
  std::vector<RcInput> files;
  // files[i] has to stay the input of resources[i]: GenerateSource builds the symbol names and the
  // table entries from that shared index.
  for (const RcResource& r : manifest.resources) {
    RcInput f;
    if (!Find(r.file, dirs, &f)) {
      fprintf(stderr, "%s:%d: cannot find %s\n", manifestPath.c_str(), r.line, r.file.c_str());
      return 1;
    }
    files.push_back(f);
  }
  std::string source =
      GenerateSource(manifest, files, Sanitise(symbol.empty() ? output : symbol), Absolute(manifestPath));
  if (!WriteIfChanged(output, source)) {
    fprintf(stderr, "kolva-rc: cannot write %s\n", output.c_str());
    return 1;
  }
  if (!depfile.empty()) {
    // The target is the output path as typed, since the build tool matches it by name; the inputs
    // are resolved paths where possible.
    std::string d = DepEscape(output) + ":";
    d += " " + DepEscape(Absolute(manifestPath));
    for (const RcInput& f : files) d += " \\\n  " + DepEscape(f.path);
    d += "\n";
    if (!WriteIfChanged(depfile, d)) {
      fprintf(stderr, "kolva-rc: cannot write %s\n", depfile.c_str());
      return 1;
    }
  }
  return 0;
}
