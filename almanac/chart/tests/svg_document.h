#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrel::testing {

// An XML element as libxml2 read it: its name, namespace, attributes, the
// text directly inside it and its child elements.
struct XmlElement {
  std::string Name;
  std::string Namespace;
  std::map<std::string, std::string> Attributes;
  std::string Text;
  std::vector<XmlElement> Children;

  std::string Attribute(const std::string& name) const;
};

// The document's root element; nothing when the text is not well-formed XML.
std::optional<XmlElement> ParseXml(const std::string& text);

// Every element below `root` (and root itself) named `name`, in document order.
std::vector<const XmlElement*> ElementsNamed(const XmlElement& root, const std::string& name);

// The element with that id, or null.
const XmlElement* ElementWithId(const XmlElement& root, const std::string& id);

// The texts of all text elements, in document order.
std::vector<std::string> TextsOf(const XmlElement& root);

// What a path of straight lines (M, L, H, V, Z in absolute coordinates, as the
// chart writes them) covers on the vertical line at x: the (top, bottom)
// stretches between its horizontal edges, paired from the top. Correct for
// outlines made of horizontal and vertical edges whose columns do not overlap.
std::vector<std::pair<double, double>> CoveredAt(const std::string& pathData, double x);

// The corners of each of the path's subpaths, in order.
std::vector<std::vector<std::pair<double, double>>> SubpathsOf(const std::string& pathData);

}  // namespace tavrel::testing
