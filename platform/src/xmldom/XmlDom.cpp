// The document object model over pugixml. Node and list objects hold a
// reference to their document, whose tree they point into.
#include <atomic>
#include <new>
#include <pugixml.hpp>
#include <string>

#include "com/Utf8.h"
#include "platform/xmldom.h"
#include "types/ApiBoundary.h"

using kolva_com::FromUtf8;
using kolva_com::ToUtf8;

namespace {

class CDocument;

BSTR NewBstr(const std::u16string& s) { return SysAllocStringLen(s.data(), UINT(s.size())); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Walks depth first, so text comes out in document order: for <a>x<b>y</b>z</a> it appends "xyz".
// The string is only added to, so the caller starts with an empty one. A text node given directly
// yields its own value.
void CollectText(pugi::xml_node node, std::string& out) {
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
    out += node.value();
    return;
  }
  for (pugi::xml_node child : node.children()) CollectText(child, out);
}

// Removes blanks from the two ends only: " a b\n" gives b = 1, e = 4 and "a b". For an all-blank
// string both indices meet at the end and the result is empty. Working on bytes cannot split a
// UTF-8 character, as the four blanks are all ASCII.
std::string Trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The one rule for which children a list shows. get_length and get_item must both apply it, or an
// index below the length could find no node.
bool Kept(pugi::xml_node n) {
  return n.type() == pugi::node_element || n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// Reference counting shared by the three object kinds.
template <class Base>
class CRefCounted : public Base {
 public:
  STDMETHOD_(ULONG, AddRef)() override { return ++m_refs; }
  // The new count is copied to a local because the object, and m_refs with it, is gone after the
  // delete. The virtual destructor lets the delete reach the derived class, which gives back its
  // reference to the document.
  STDMETHOD_(ULONG, Release)() override {
    ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
  }
  virtual ~CRefCounted() = default;

 protected:
  // Starts at 1: whoever creates the object already owns that reference, so the code that hands
  // out a new object does not call AddRef.
  std::atomic<ULONG> m_refs{1};
};

// A live view rather than a copy: it stores only the parent, and walks the children again on every
// call. The reference to the owner keeps alive the tree that m_parent points into.
class CNodeList : public CRefCounted<IXMLDOMNodeList> {
 public:
  CNodeList(IUnknown* owner, pugi::xml_node parent) : m_owner(owner), m_parent(parent) { m_owner->AddRef(); }
  ~CNodeList() override { m_owner->Release(); }
  STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
  STDMETHOD(get_length)(LONG* length) override;
  STDMETHOD(get_item)(LONG index, IXMLDOMNode** node) override;

 private:
  IUnknown* m_owner;
  pugi::xml_node m_parent;
};

// Common node behaviour for an element or text inside a document.
template <class Base>
class CNodeBase : public CRefCounted<Base> {
 public:
  STDMETHOD(get_nodeName)(BSTR* name) override {
    if (!name) return E_POINTER;
    pugi::xml_node n = Node();
    *name = NewBstr(n.type() == pugi::node_element ? FromUtf8(n.name()) : std::u16string(u"#text"));
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  // Joins all the text below the node and trims the result once, so blanks between inner pieces
  // stay. <a> x <b>y</b> </a> gives "x y".
  STDMETHOD(get_text)(BSTR* text) override {
    if (!text) return E_POINTER;
    std::string all;
    CollectText(Node(), all);
    *text = NewBstr(FromUtf8(Trimmed(all).c_str()));
    return *text ? S_OK : E_OUTOFMEMORY;
  }
  STDMETHOD(get_childNodes)(IXMLDOMNodeList** list) override {
    if (!list) return E_POINTER;
    *list = new (std::nothrow) CNodeList(Owner(), Node());
    return *list ? S_OK : E_OUTOFMEMORY;
  }

 protected:
  virtual pugi::xml_node Node() = 0;
  // The object whose lifetime covers the tree, which is the document for every node and list.
  // Passing it on, rather than the node itself, lets a child outlive the node or list it came
  // from.
  virtual IUnknown* Owner() = 0;
};

class CNode : public CNodeBase<IXMLDOMNode> {
 public:
  CNode(IUnknown* owner, pugi::xml_node node) : m_owner(owner), m_node(node) { m_owner->AddRef(); }
  ~CNode() override { m_owner->Release(); }
  STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IXMLDOMNode) {
      *ppv = static_cast<IXMLDOMNode*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }

 protected:
  pugi::xml_node Node() override { return m_node; }
  IUnknown* Owner() override { return m_owner; }

 private:
  IUnknown* m_owner;
  pugi::xml_node m_node;
};

HRESULT CNodeList::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IXMLDOMNodeList) {
    *ppv = static_cast<IXMLDOMNodeList*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

HRESULT CNodeList::get_length(LONG* length) {
  if (!length) return E_POINTER;
  LONG n = 0;
  for (pugi::xml_node c : m_parent.children())
    if (Kept(c)) ++n;
  *length = n;
  return S_OK;
}

// Counts only kept children, from 0: in <r>a<b/></r> index 0 is the text, 1 is the element b, and
// 2 gives S_FALSE with a null node. Each call walks from the first child, so reading a whole list
// by index takes quadratic time.
HRESULT CNodeList::get_item(LONG index, IXMLDOMNode** node) {
  return platform::ApiBoundary<HRESULT>(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!node) return E_POINTER;
    *node = nullptr;
    if (index < 0) return S_FALSE;
    LONG i = 0;
    for (pugi::xml_node c : m_parent.children()) {
      if (!Kept(c)) continue;
      if (i++ == index) {
        *node = new (std::nothrow) CNode(m_owner, c);
        return *node ? S_OK : E_OUTOFMEMORY;
      }
    }
    return S_FALSE;
  });
}

class CDocument : public CNodeBase<IXMLDOMDocument> {
 public:
  STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    // One pointer answers all three ids, which relies on IXMLDOMDocument deriving from the other
    // two interfaces in a single line.
    if (riid == IID_IUnknown || riid == IID_IXMLDOMNode || riid == IID_IXMLDOMDocument) {
      *ppv = static_cast<IXMLDOMDocument*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  // Accepted and ignored: loadXML parses the whole text before it returns, so there is no
  // asynchronous mode to switch.
  STDMETHOD(put_async)(VARIANT_BOOL) override { return S_OK; }
  STDMETHOD(loadXML)(BSTR text, VARIANT_BOOL* ok) override;
  STDMETHOD(get_documentElement)(IXMLDOMElement** element) override {
    if (!element) return E_POINTER;
    *element = nullptr;
    pugi::xml_node root = m_doc.document_element();
    if (!root) return S_FALSE;
    *element = new (std::nothrow) CNode(this, root);
    return *element ? S_OK : E_OUTOFMEMORY;
  }

 protected:
  pugi::xml_node Node() override { return m_doc; }
  // Nodes and lists hold references to the document, but it holds none to them, so no cycle keeps
  // it alive.
  IUnknown* Owner() override { return this; }

 private:
  pugi::xml_document m_doc;
};

HRESULT CDocument::loadXML(BSTR text, VARIANT_BOOL* ok) {
  return platform::ApiBoundary<HRESULT>(E_OUTOFMEMORY, [&]() -> HRESULT {
    // Set before anything can fail, so each early return already reports failure.
    if (ok) *ok = VARIANT_FALSE;
    // The old tree goes first: a failed load leaves an empty document, not the previous one.
    m_doc.reset();
    // Counts UTF-16 units and comes before the conversion, so an oversized text is never converted
    // or parsed. A text of exactly the limit is accepted.
    if (SysStringLen(text) > XMLDOM_MAX_TEXT) return S_FALSE;
    std::string utf8 = ToUtf8(text);
    // The document type declaration is kept in the tree only so that it can
    // be refused; nothing of it is ever processed.
    unsigned options = pugi::parse_default | pugi::parse_doctype;
    // load_buffer copies its input, so the tree does not depend on utf8 after this function. The
    // default options drop text that is only white space, so indentation between elements adds no
    // nodes to the lists.
    pugi::xml_parse_result r = m_doc.load_buffer(utf8.data(), utf8.size(), options, pugi::encoding_utf8);
    bool good = bool(r) && m_doc.document_element();
    for (pugi::xml_node c : m_doc.children())
      if (c.type() == pugi::node_doctype) good = false;
    if (!good) {
      // pugixml can leave a partly built tree after an error, and a refused declaration is still
      // in it; both are dropped here.
      m_doc.reset();
      return S_FALSE;
    }
    if (ok) *ok = VARIANT_TRUE;
    return S_OK;
  });
}

}  // namespace

HRESULT XmlDomCreateDocument(IXMLDOMDocument** document) {
  return platform::ApiBoundary<HRESULT>(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!document) return E_POINTER;
    *document = new (std::nothrow) CDocument();
    return *document ? S_OK : E_OUTOFMEMORY;
  });
}
