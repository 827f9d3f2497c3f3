// A small XML document object model: the calls a loader needs to walk a
// document's elements and read their texts. Documents come from text only,
// are limited in size and never process a DTD: a document type
// declaration makes the load fail, and only the predefined and numeric
// character references are expanded.
#pragma once

#include "platform/com.h"

// Longest text loadXML accepts, in UTF-16 units.
#define XMLDOM_MAX_TEXT (1024 * 1024)

struct IXMLDOMNodeList;

struct IXMLDOMNode : public IUnknown {
  // Element name, or "#text" for a text node.
  STDMETHOD(get_nodeName)(BSTR* name) PURE;
  // The text of the node and everything below it, without leading and
  // trailing white space.
  STDMETHOD(get_text)(BSTR* text) PURE;
  // Child elements and texts (white-space-only texts and comments are not
  // kept), in document order.
  STDMETHOD(get_childNodes)(IXMLDOMNodeList** list) PURE;

 protected:
  ~IXMLDOMNode() = default;
};
typedef IXMLDOMNode IXMLDOMElement;

struct IXMLDOMNodeList : public IUnknown {
  STDMETHOD(get_length)(LONG* length) PURE;
  // S_FALSE and NULL for an index outside the list.
  STDMETHOD(get_item)(LONG index, IXMLDOMNode** node) PURE;

 protected:
  ~IXMLDOMNodeList() = default;
};

struct IXMLDOMDocument : public IXMLDOMNode {
  // Loading is always synchronous; accepted for callers that ask for it.
  STDMETHOD(put_async)(VARIANT_BOOL async) PURE;
  // Replaces the document with the parsed text. *ok VARIANT_TRUE and S_OK
  // when it is well-formed, within XMLDOM_MAX_TEXT and has no document type
  // declaration; else VARIANT_FALSE, S_FALSE and an empty document.
  STDMETHOD(loadXML)(BSTR text, VARIANT_BOOL* ok) PURE;
  // S_FALSE and NULL while the document is empty.
  STDMETHOD(get_documentElement)(IXMLDOMElement** element) PURE;

 protected:
  ~IXMLDOMDocument() = default;
};

inline constexpr IID IID_IXMLDOMNode = {
    0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
inline constexpr IID IID_IXMLDOMDocument = {
    0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
inline constexpr IID IID_IXMLDOMNodeList = {
    0x2933BF82, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// A new empty document with one reference. E_OUTOFMEMORY, E_POINTER.
HRESULT XmlDomCreateDocument(IXMLDOMDocument** document);
