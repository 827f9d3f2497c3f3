#include "Generator.h"

#include <sstream>

namespace {

// A UTF-8 text as UTF-16 code units; bad bytes become U+FFFD.
std::vector<unsigned> ToUtf16(const std::string& s) {
  std::vector<unsigned> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = (unsigned char)s[i];
    unsigned cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 6 && i + 1 < s.size()) {
      cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
      len = 2;
    } else if ((c >> 4) == 14 && i + 2 < s.size()) {
      cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
      len = 3;
    } else if ((c >> 3) == 30 && i + 3 < s.size()) {
      cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
      len = 4;
    }
    i += len;
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      cp -= 0x10000;
      out.push_back(0xD800 + (cp >> 10));
      out.push_back(0xDC00 + (cp & 0x3FF));
    } else {
      out.push_back(cp > 0xFFFF ? 0xFFFD : cp);
    }
  }
  return out;
}

std::string Utf16Array(const std::string& utf8) {
  std::ostringstream o;
  o << "{";
  for (unsigned u : ToUtf16(utf8)) o << u << ", ";
  o << "0}";
  return o.str();
}

// A path inside an assembler string: backslashes and quotes escaped.
std::string AsmQuoted(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

// The same inside a C++ string literal holding the assembler text.
std::string CxxQuoted(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

std::string CommentSafe(const std::string& s) {
  std::string out;
  for (char c : s) out += (c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

}  // namespace

std::string GenerateSource(const RcManifest& manifest, const std::vector<RcInput>& files, const std::string& p,
                           const std::string& manifestPath) {
  std::ostringstream o;
  o << "// Made by kolva-rc from " << CommentSafe(manifestPath) << "; do not edit.\n";
  o << "// Inputs (path, size, modification time), so that a changed input\n"
       "// changes this file and it is compiled again:\n";
  for (const RcInput& f : files) o << "//   " << CommentSafe(f.path) << " " << f.size << " " << f.mtime << "\n";
  o << "#include \"platform/resource.h\"\n\n";
  if (!files.empty()) {
    o << "__asm__(\n  \".pushsection .rodata." << p << ",\\\"a\\\",@progbits\\n\"\n";
    for (size_t i = 0; i < files.size(); ++i) {
      std::string sym = p + "_" + std::to_string(i);
      o << "  \".balign 16\\n\"\n";
      o << "  \".globl " << sym << "\\n.hidden " << sym << "\\n" << sym << ":\\n\"\n";
      o << "  \".incbin \\\"" << CxxQuoted(AsmQuoted(files[i].path)) << "\\\"\\n\"\n";
      o << "  \".globl " << sym << "_end\\n.hidden " << sym << "_end\\n" << sym << "_end:\\n\"\n";
      o << "  \".byte 0\\n\"\n";
    }
    o << "  \".popsection\\n\");\n\n";
    o << "extern \"C\" {\n";
    for (size_t i = 0; i < files.size(); ++i) {
      std::string sym = p + "_" + std::to_string(i);
      o << "__attribute__((visibility(\"hidden\"))) extern const unsigned char " << sym << "[];\n";
      o << "__attribute__((visibility(\"hidden\"))) extern const unsigned char " << sym << "_end[];\n";
    }
    o << "}\n\n";
  }
  o << "namespace {\n\n";
  for (size_t i = 0; i < manifest.resources.size(); ++i) {
    const RcResource& r = manifest.resources[i];
    if (!r.type.isId) o << "const char16_t kType" << i << "[] = " << Utf16Array(r.type.name) << ";\n";
    if (!r.name.isId) o << "const char16_t kName" << i << "[] = " << Utf16Array(r.name.name) << ";\n";
  }
  for (size_t i = 0; i < manifest.strings.size(); ++i)
    o << "const char16_t kString" << i << "[] = " << Utf16Array(manifest.strings[i].utf8) << ";\n";
  o << "\nPlatformResourceEntry kEntries[] = {\n";
  for (size_t i = 0; i < manifest.resources.size(); ++i) {
    const RcResource& r = manifest.resources[i];
    std::string sym = p + "_" + std::to_string(i);
    o << "    {" << (r.type.isId ? "nullptr" : "kType" + std::to_string(i)) << ", " << r.type.id << ", "
      << (r.name.isId ? "nullptr" : "kName" + std::to_string(i)) << ", " << r.name.id << ", " << sym << ", 0},\n";
  }
  if (manifest.resources.empty()) o << "    {nullptr, 0, nullptr, 0, nullptr, 0},\n";
  o << "};\n\n";
  o << "const PlatformStringEntry kStrings[] = {\n";
  for (size_t i = 0; i < manifest.strings.size(); ++i)
    o << "    {" << manifest.strings[i].id << ", kString" << i << ", " << ToUtf16(manifest.strings[i].utf8).size()
      << "},\n";
  if (manifest.strings.empty()) o << "    {0, nullptr, 0},\n";
  o << "};\n\n";
  o << "const PlatformResourceTable kTable = {kEntries, " << manifest.resources.size() << ", kStrings, "
    << manifest.strings.size() << "};\n\n";
  o << "// Registers the table under this module's handle while it is loaded.\n"
       "struct Registrar {\n"
       "  Registrar() {\n";
  for (size_t i = 0; i < files.size(); ++i) {
    std::string sym = p + "_" + std::to_string(i);
    o << "    kEntries[" << i << "].size = (size_t)(" << sym << "_end - " << sym << ");\n";
  }
  o << "    PlatformRegisterResources(PlatformCurrentModule(), &kTable);\n"
       "  }\n"
       "  ~Registrar() { PlatformUnregisterResources(PlatformCurrentModule(), &kTable); }\n"
       "} g_registrar;\n\n"
       "}  // namespace\n";
  return o.str();
}
