#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "netrelay/NodeParam.h"
#include "netrelay/wire/PackageParser.h"
#include "netrelay/wire/RequestBuilder.h"
#include "platform/strings.h"

namespace {

// The cast is there because PacketNodeParam takes a node that is not const; nothing is changed
// through it. A parameter that was never stored reads as an empty string.
std::string Param(const PacketNode* node, int index) {
  return WideToNarrow(NodeParamText(*PacketNodeParam(const_cast<PacketNode*>(node), index)));
}

TEST(NodeParamTest, EscapesTheSixCharactersAndNothingElse) {
  struct Case {
    std::u16string raw, stored;
  } cases[] = {
      {u"'", u"_39;"},
      {u"\"", u"_34;"},
      {u"/", u"_47;"},
      {u"=", u"_61;"},
      {u">", u"_62;"},
      {u"<", u"_60;"},
      {u"a_b", u"a_b"},
      {u"pass=word", u"pass_61;word"},
      {u"\u00e9<>", u"\u00e9_60;_62;"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeParamText(c.raw), c.stored) << WideToNarrow(c.raw);
    EXPECT_EQ(UnescapeParamText(c.stored), c.raw) << WideToNarrow(c.stored);
  }
  // An underscore that begins no escape, or an escape cut short, stays.
  EXPECT_EQ(UnescapeParamText(u"_6"), u"_6");
  EXPECT_EQ(UnescapeParamText(u"_60"), u"_60");
  EXPECT_EQ(UnescapeParamText(u"_99;x_60;"), u"_99;x<");
  EXPECT_EQ(UnescapeParamText(u"a_60;b"), u"a<b");
}

TEST(NodeParamTest, ArrayHoldsCountThenUnits) {
  NodeParam* p = NewNodeParam(u"abc");
  ASSERT_NE(p, nullptr);
  // The elements are bytes: a 4-byte count and three 2-byte units make 10.
  EXPECT_EQ(p->rgsabound[0].cElements, (3u + 2u) * 2u);
  int32_t count = 0;
  std::memcpy(&count, p->pvData, 4);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(NodeParamText(p), u"abc");
  // A count that does not fit the array reads as empty.
  count = 40;
  // Forty units would need 84 bytes and the array has 10, so the stored count must be checked
  // before the units are read.
  std::memcpy(p->pvData, &count, 4);
  EXPECT_EQ(NodeParamText(p), u"");
  SafeArrayDestroy(p);
  // Empty text has no array at all, and a null array reads back as empty, so the two states look
  // the same to a reader.
  EXPECT_EQ(NewNodeParam(u""), nullptr);
  EXPECT_EQ(NodeParamText(nullptr), u"");
}

TEST(NodeParamTest, StoreEscapesAndReplaces) {
  PacketNode* node = NewPacketNode(1);
  EXPECT_EQ(StoreNodeParam(node, 0, u"a=b"), 1);
  EXPECT_EQ(NodeParamText(node->text), u"a_61;b");
  EXPECT_EQ(StoreNodeParam(node, 0, u"c"), 1);
  EXPECT_EQ(NodeParamText(node->text), u"c");
  // An empty text stores nothing and keeps what was there.
  EXPECT_EQ(StoreNodeParam(node, 0, u""), 1);
  EXPECT_EQ(NodeParamText(node->text), u"c");
  // Valid indexes are 0 to 3; a bad index or a null node returns 0.
  EXPECT_EQ(StoreNodeParam(node, 4, u"x"), 0);
  EXPECT_EQ(StoreNodeParam(nullptr, 0, u"x"), 0);
  FreePacketNode(node);
}

struct ParsedNode {
  int id;
  const char* params[4];
};

struct ParseCase {
  const char* package;
  std::vector<ParsedNode> nodes;
};

// An attribute is a position digit, its value and a closing slash. In the second row "0100/" puts
// 100 into parameter 1, "11/" puts 1 into parameter 2 and "20_3/" puts 0_3 into parameter 3; the
// text up to the final "/>" goes to parameter 0.
TEST(PackageParserTest, Table) {
  const ParseCase cases[] = {
      {"<0>abc/><1>def/>", {{0, {"abc", "", "", ""}}, {1, {"def", "", "", ""}}}},
      {"<2 0100/ 11/ 20_3/>Done/>", {{2, {"Done", "100", "1", "0_3"}}}},
      // The blank after 100 abandons the first value.
      {"<2 0100 11/>x/>", {{2, {"x", "", "1", ""}}}},
      // Ids keep 8 bits; ":" counts as ten.
      {"<300>t/>", {{44, {"t", "", "", ""}}}},
      {"<1:>t/>", {{20, {"t", "", "", ""}}}},
      // Empty texts and empty attribute values store nothing.
      {"<5/>", {{5, {"", "", "", ""}}}},
      {"<5 0/>/>", {{5, {"", "", "", ""}}}},
      // A text with characters that must be escaped is stored escaped.
      {"<4>it's/>", {{4, {"it_39;s", "", "", ""}}}},
      {"<4>a=b/>", {{4, {"a_61;b", "", "", ""}}}},
      // Damaged framing: no closing ">", a node without an id.
      {"<7 0abc", {{7, {"", "", "", ""}}}},
      {"<>x/>", {{255, {"x", "", "", ""}}}},
      {"no nodes", {}},
      {"", {}},
  };
  for (const ParseCase& c : cases) {
    PacketNode* list = ParsePackage(c.package);
    size_t i = 0;
    for (PacketNode* n = list; n != nullptr; n = n->next, ++i) {
      ASSERT_LT(i, c.nodes.size()) << c.package;
      EXPECT_EQ(n->id, c.nodes[i].id) << c.package;
      for (int p = 0; p < 4; ++p) EXPECT_EQ(Param(n, p), c.nodes[i].params[p]) << c.package << " param " << p;
    }
    // Catches a list that is too short, which the check inside the loop cannot see.
    EXPECT_EQ(i, c.nodes.size()) << c.package;
    FreePacketNodeList(list);
  }
}

TEST(PackageParserTest, LongValuesAreCut) {
  // Of the 1500 letters 500 are kept, and the node is still returned.
  const std::string text(1500, 'a');
  PacketNode* list = ParsePackage("<1>" + text + "/>");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Param(list, 0), std::string(500, 'a'));
  FreePacketNodeList(list);
}

TEST(RequestBuilderTest, NodeText) {
  PacketNode* gs = NewPacketNode(2);
  StoreNodeParam(gs, 1, u"0");
  StoreNodeParam(gs, 2, u"8");
  // Parameter 1 is written with digit 0 and parameter 2 with digit 1, so the values 0 and 8 become
  // "00" and "18". An absent text leaves just the closing "/>".
  EXPECT_EQ(BuildNodeText(gs), "<2 00 18/>");
  StoreNodeParam(gs, 1, u"100");
  StoreNodeParam(gs, 2, u"1");
  StoreNodeParam(gs, 3, u"0_3");
  PacketNode* pw = NewPacketNode(1);
  StoreNodeParam(pw, 0, u"se=cret");
  // Linking makes pw part of the list, so the single call at the end frees both nodes.
  gs->next = pw;
  // Blanks alone separate the attributes here, while ParsePackage wants a slash after each value,
  // so this output does not parse back into the same node.
  EXPECT_EQ(BuildNodeText(gs), "<2 0100 11 20_3/><1>se_61;cret/>");
  EXPECT_EQ(BuildNodeText(nullptr), "");
  FreePacketNodeList(gs);
}

}  // namespace
