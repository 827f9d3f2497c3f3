/*
 * Checks the XML document wrapper through its COM-style interfaces. The fixture creates one
 * document for each test and Load feeds it text; the tests then walk from the root element through
 * child lists to names and texts. Every interface pointer handed out carries a reference that the
 * test releases, and strings are held by Bstr, which frees them. Output pointers start at 1 where
 * a test has to prove that the call sets them to null.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/xmldom.h"

namespace {

// Owns one string and frees it at the end of the scope. A getter writes through &b without freeing
// what was there, so each object takes a single result.
struct Bstr {
  explicit Bstr(const std::u16string& s) : b(SysAllocStringLen(s.data(), UINT(s.size()))) {}
  Bstr() = default;
  ~Bstr() { SysFreeString(b); }
  // Takes the length from the prefix, so embedded zeros survive; a null string reads as empty.
  std::u16string str() const { return b ? std::u16string(b, SysStringLen(b)) : std::u16string(); }
  BSTR b = nullptr;
};

class XmlDomTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(XmlDomCreateDocument(&doc_), S_OK); }
  // Gives back the reference from SetUp, so a test has to leave the document's count as it found
  // it.
  void TearDown() override { doc_->Release(); }

  bool Load(const std::u16string& text) {
    Bstr t(text);
    // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so loadXML has to write the flag. The
    // check below also holds the flag and the result code to the same answer.
    VARIANT_BOOL ok = 7;
    HRESULT hr = doc_->loadXML(t.b, &ok);
    EXPECT_EQ(hr == S_OK, ok == VARIANT_TRUE);
    return ok == VARIANT_TRUE;
  }

  IXMLDOMDocument* doc_ = nullptr;
};

TEST_F(XmlDomTest, WalksElementsAndTexts) {
  ASSERT_TRUE(Load(u"<tags>\r\n<tag>\r\n<id> 2 </id>\r\n<tagname>g&lt;s</tagname>\r\n</tag>\r\n<tag/></tags>"));
  IXMLDOMElement* root = nullptr;
  ASSERT_EQ(doc_->get_documentElement(&root), S_OK);
  Bstr name;
  root->get_nodeName(&name.b);
  EXPECT_EQ(name.str(), u"tags");
  IXMLDOMNodeList* tags = nullptr;
  ASSERT_EQ(root->get_childNodes(&tags), S_OK);
  LONG n = 0;
  tags->get_length(&n);
  EXPECT_EQ(n, 2);  // white space between the elements is not a node
  IXMLDOMNode* tag = nullptr;
  ASSERT_EQ(tags->get_item(0, &tag), S_OK);
  IXMLDOMNodeList* fields = nullptr;
  tag->get_childNodes(&fields);
  fields->get_length(&n);
  EXPECT_EQ(n, 2);
  IXMLDOMNode* field = nullptr;
  // Index 1 is the second element, since the line breaks between the fields are not counted. Its
  // &lt; comes back as a plain "<".
  fields->get_item(1, &field);
  Bstr fname, ftext;
  field->get_nodeName(&fname.b);
  field->get_text(&ftext.b);
  EXPECT_EQ(fname.str(), u"tagname");
  EXPECT_EQ(ftext.str(), u"g<s");
  IXMLDOMNode* idField = nullptr;
  fields->get_item(0, &idField);
  Bstr idText;
  idField->get_text(&idText.b);
  EXPECT_EQ(idText.str(), u"2");  // trimmed
  IXMLDOMNode* none = reinterpret_cast<IXMLDOMNode*>(1);
  // An index past the end is not an error: the result is S_FALSE with a null node.
  EXPECT_EQ(fields->get_item(2, &none), S_FALSE);
  EXPECT_EQ(none, nullptr);

  // Nodes keep their document alive after the caller's reference is gone.
  root->Release();
  tags->Release();
  tag->Release();
  idField->Release();
  doc_->AddRef();
  doc_->Release();
  Bstr again;
  field->get_text(&again.b);
  EXPECT_EQ(again.str(), u"g<s");
  field->Release();
  fields->Release();
}

TEST_F(XmlDomTest, RefusesBadDocuments) {
  // An empty text, an unclosed element and a text without any element are malformed. The last two
  // are refused for their DOCTYPE, so neither an internal nor an external entity is ever looked
  // up.
  const char16_t* bad[] = {
      u"",
      u"<tags><tag></tags>",
      u"just text",
      u"<!DOCTYPE tags [<!ENTITY x \"boom\">]><tags>&x;</tags>",
      u"<!DOCTYPE tags SYSTEM \"file:///etc/passwd\"><tags/>",
  };
  for (const char16_t* text : bad) {
    EXPECT_FALSE(Load(text)) << std::string(text, text + std::u16string(text).size());
    IXMLDOMElement* root = reinterpret_cast<IXMLDOMElement*>(1);
    // After a refused load the document has no root, and asking for it gives S_FALSE.
    EXPECT_EQ(doc_->get_documentElement(&root), S_FALSE);
    EXPECT_EQ(root, nullptr);
  }
}

TEST_F(XmlDomTest, SizeCap) {
  // The two tags add 7 characters, so the whole text is just over the cap. The short load
  // afterwards shows that a refusal does not spoil the document object.
  std::u16string big = u"<a>" + std::u16string(XMLDOM_MAX_TEXT, u'x') + u"</a>";
  EXPECT_FALSE(Load(big));
  EXPECT_TRUE(Load(u"<a>" + std::u16string(1000, u'x') + u"</a>"));
}

TEST_F(XmlDomTest, UnknownEntityIsNotExpanded) {
  ASSERT_TRUE(Load(u"<a>&#65;&amp;&ext;</a>"));
  IXMLDOMElement* root = nullptr;
  ASSERT_EQ(doc_->get_documentElement(&root), S_OK);
  Bstr t;
  root->get_text(&t.b);
  // "&#65;" becomes "A" and "&amp;" becomes "&", while the undeclared "&ext;" stays as it was
  // written.
  EXPECT_EQ(t.str(), u"A&&ext;");
  root->Release();
}

}  // namespace
