/*
 * Reads a chart's SVG back for checking. ParseXml copies libxml2's tree into plain XmlElement
 * values, which the search functions then walk in document order, handing out pointers into that
 * tree. Path data takes a second route: CommandsOf splits it into letters and numbers, SubpathsOf
 * turns those into corners, and CoveredAt finds what the outlines cover at one x.
 */
#include "almanac/chart/tests/svg_document.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace tavrel::testing {
namespace {

std::string Chars(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Copies the node and, by recursion, its child elements, so the result holds nothing of the
// libxml2 document.
XmlElement ElementOf(const xmlNode* node) {
  XmlElement element;
  element.Name = Chars(node->name);
  if (node->ns) element.Namespace = Chars(node->ns->href);
  for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
    xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attribute));
    // Keyed by the name without its prefix: of two attributes that differ just in prefix, the
    // later one stays.
    element.Attributes[Chars(attribute->name)] = Chars(value);
    // xmlNodeGetContent allocates its result for the caller; Chars has copied it by now.
    xmlFree(value);
  }
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) element.Children.push_back(ElementOf(child));
    // Text on both sides of a child element is joined: "a<b/>c" gives "ac".
    if (child->type == XML_TEXT_NODE) element.Text += Chars(child->content);
  }
  return element;
}

// The pointers lead into the tree of `element`, so they last as long as that tree stays alive and
// unchanged.
void Collect(const XmlElement& element, const std::string& name, std::vector<const XmlElement*>& found) {
  if (element.Name == name) found.push_back(&element);
  for (const XmlElement& child : element.Children) Collect(child, name, found);
}

// The path data as commands, each with its numbers.
std::vector<std::pair<char, std::vector<double>>> CommandsOf(const std::string& data) {
  std::vector<std::pair<char, std::vector<double>>> commands;
  const char* p = data.c_str();
  while (*p) {
    if (std::isalpha(static_cast<unsigned char>(*p))) {
      commands.push_back({*p, {}});
      ++p;
    } else if (*p == ' ' || *p == ',') {
      ++p;
    } else {
      char* end = nullptr;
      const double value = std::strtod(p, &end);
      // A token that is no number, or a number before the first letter, makes the whole path empty
      // instead of half read.
      if (end == p || commands.empty()) return {};
      commands.back().second.push_back(value);
      p = end;
    }
  }
  return commands;
}

}  // namespace

std::vector<std::vector<std::pair<double, double>>> SubpathsOf(const std::string& data) {
  std::vector<std::vector<std::pair<double, double>>> outlines;
  double x = 0;
  double y = 0;
  for (const auto& [command, numbers] : CommandsOf(data)) {
    switch (command) {
      case 'M':
      case 'L':
        for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) {
          // Further pairs after an M are lines of the same outline, so just the first pair opens a
          // new one.
          if (command == 'M' && k == 0) outlines.emplace_back();
          x = numbers[k];
          y = numbers[k + 1];
          outlines.back().push_back({x, y});
        }
        break;
      case 'H':
        // H changes x and keeps y, so each corner still carries both coordinates; V below does the
        // reverse.
        for (double value : numbers) outlines.back().push_back({x = value, y});
        break;
      case 'V':
        for (double value : numbers) outlines.back().push_back({x, y = value});
        break;
      default:  // Z: the outline closes on its first corner
        break;
    }
  }
  return outlines;
}

std::string XmlElement::Attribute(const std::string& name) const {
  const auto found = Attributes.find(name);
  return found == Attributes.end() ? "" : found->second;
}

std::optional<XmlElement> ParseXml(const std::string& text) {
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(text.data(), static_cast<int>(text.size()), "chart.svg", nullptr, XML_PARSE_NONET),
      xmlFreeDoc);
  if (!doc) return std::nullopt;
  return ElementOf(xmlDocGetRootElement(doc.get()));
}

std::vector<const XmlElement*> ElementsNamed(const XmlElement& root, const std::string& name) {
  std::vector<const XmlElement*> found;
  Collect(root, name, found);
  return found;
}

const XmlElement* ElementWithId(const XmlElement& root, const std::string& id) {
  if (root.Attribute("id") == id) return &root;
  for (const XmlElement& child : root.Children) {
    if (const XmlElement* found = ElementWithId(child, id)) return found;
  }
  return nullptr;
}

std::vector<std::string> TextsOf(const XmlElement& root) {
  std::vector<std::string> texts;
  for (const XmlElement* text : ElementsNamed(root, "text")) texts.push_back(text->Text);
  return texts;
}

std::vector<std::pair<double, double>> CoveredAt(const std::string& pathData, double x) {
  std::vector<double> crossings;
  for (const auto& outline : SubpathsOf(pathData)) {
    for (std::size_t k = 0; k < outline.size(); ++k) {
      const auto& [x0, y0] = outline[k];
      // The modulo joins the last corner to the first, which closes the outline without a corner
      // for Z.
      const auto& [x1, y1] = outline[(k + 1) % outline.size()];
      // With x strictly inside the edge, a corner exactly at x does not count. For
      // "M0,10H20V30H0Z" at x = 5 the edges at 10 and 30 cross, giving the one stretch (10, 30).
      if (y0 == y1 && std::min(x0, x1) < x && x < std::max(x0, x1)) crossings.push_back(y0);
    }
  }
  std::sort(crossings.begin(), crossings.end());
  std::vector<std::pair<double, double>> covered;
  for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
    covered.push_back({crossings[k], crossings[k + 1]});
  return covered;
}

}  // namespace tavrel::testing
