/*
 * Walks the reply once, character by character, and builds a linked list of nodes. ParsePackage
 * runs a fresh CScanner, so no state passes from one package to the next. A "<" appends a node,
 * digits directly after it give the id, and a digit after a blank chooses which parameter the next
 * "/" stores.
 */
#include "netrelay/wire/PackageParser.h"

#include <string>

#include "netrelay/NodeParam.h"
#include "platform/strings.h"

namespace {

constexpr size_t kValueCap = 999;
constexpr size_t kStoredCap = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class CScanner {
 public:
  PacketNode* Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '<') {
        NewNode();
      } else if (IsDigit(c) && inTag_ && !inValue_ && !armed_) {
        i = ReadId(text, i);
        continue;
      } else if (IsDigit(c) && inTag_ && !inValue_) {
        value_.clear();
        if (c <= '2') {
          attr_ = c - '0';
          inValue_ = true;
        }
      } else if (c == ' ') {
        // Inside a tag a blank arms the next digit to name an attribute; outside one it is
        // ordinary text.
        armed_ = inTag_;
        if (inValue_) {
          inValue_ = false;
        } else {
          Append(c);
        }
      } else if (c == '/') {
        if (inValue_) {
          Store(attr_ + 1);
          inValue_ = false;
        }
      } else if (c == '>') {
        inValue_ = inTag_ = armed_ = false;
        // In "<7 0ab/>hi/>" the first ">" finds nothing collected, and the second stores "hi" as
        // parameter 0.
        if (!value_.empty()) Store(0);
      } else {
        Append(c);
      }
      ++i;
    }
    return first_;
  }

 private:
  void NewNode() {
    PacketNode* node = NewPacketNode(255);
    if (current_ != nullptr) {
      current_->next = node;
    } else {
      first_ = node;
    }
    current_ = node;
    inTag_ = true;
  }

  // ":" (the character after "9") counts as ten; the id keeps 8 bits.
  size_t ReadId(std::string_view text, size_t i) {
    unsigned id = 0;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == ':')) {
      // Masking at each digit makes 300 end as 44 and keeps long runs from overflowing.
      id = (id * 10 + static_cast<unsigned>(text[i] - '0')) & 0xff;
      ++i;
    }
    // inTag_ is set only by NewNode, so current_ is not null here.
    current_->id = static_cast<uint8_t>(id);
    return i;
  }

  void Append(char c) {
    if (value_.size() < kValueCap) value_.push_back(c);
  }

  void Store(int index) {
    if (current_ != nullptr) StoreNodeParam(current_, index, NarrowToWide(value_.substr(0, kStoredCap)));
    value_.clear();
  }

  PacketNode* first_ = nullptr;
  PacketNode* current_ = nullptr;
  bool inTag_ = false;
  bool armed_ = false;
  bool inValue_ = false;
  int attr_ = -1;
  std::string value_;
};

}  // namespace

PacketNode* ParsePackage(std::string_view narrow) { return CScanner().Run(narrow); }
