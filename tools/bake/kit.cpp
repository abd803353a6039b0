/*
 * Indexes the elements with an id in a folder of SVG files, and copies into a sprite those that it
 * refers to. The constructor fills the index and complete only reads it. References are found by a
 * walk over the nodes, which looks for url(#id) in text and attributes and for links that start
 * with '#'. Copied parts are walked in the same way, so their own references are followed too.
 */
#include "bake/kit.h"

#include <set>

#include "bake/values.h"

namespace tessaryn::bake {
namespace {

template <class Visit>
void for_each_node(pugi::xml_node node, const Visit& visit) {
  visit(node);
  for (pugi::xml_node child : node.children()) for_each_node(child, visit);
}

void note_urls(std::string_view text, std::vector<std::string>& ids) {
  for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
    // In `url('#glow')` this skips the quote and finds the '#'; the name runs to the next quote,
    // space or bracket, which gives `glow`. An address that does not start with '#' points
    // elsewhere and is passed over.
    const auto hash = text.find_first_not_of(" '\"", at + 4);
    if (hash == text.npos || text[hash] != '#') continue;
    ids.emplace_back(text.substr(hash + 1, text.find_first_of(" '\")", hash) - hash - 1));
  }
}

void note_references(pugi::xml_node node, std::vector<std::string>& ids) {
  // An animation of a link holds its targets in other attributes, such as values="#a;#b", so for
  // such a node each attribute is searched for links. The ending also matches xlink:href.
  const bool animates_link = std::string_view(node.attribute("attributeName").value()).ends_with("href");
  // Text nodes carry their content as the value, so the rules inside a <style> are searched as
  // well.
  note_urls(node.value(), ids);
  for (pugi::xml_attribute attribute : node.attributes()) {
    note_urls(attribute.value(), ids);
    if (!animates_link && !std::string_view(attribute.name()).ends_with("href")) continue;
    for (const std::string& link : split(attribute.value(), ';')) {
      if (link.starts_with('#')) ids.push_back(link.substr(1));
    }
  }
}

}  // namespace

Kit::Kit(const Path& folder) {
  if (!is_directory(folder)) throw FileError(folder, "not found; run bake from the project's root");
  for (const Path& file : files_in(folder, ".svg")) {
    // The index holds handles into the documents. A list never moves its elements, so earlier
    // handles stay good as more files are added.
    load_xml(file, documents_.emplace_back());
    for_each_node(documents_.back(), [&](pugi::xml_node node) {
      if (!node.attribute("id")) return;
      // try_emplace leaves the first part in place, so the message can name both files.
      const auto [part, is_new] = parts_.try_emplace(node.attribute("id").value(), Part{node, file});
      if (!is_new)
        throw FileError(file, "the id '" + part->first + "' is also in " + part->second.file.string());
    });
  }
}

void Kit::complete(pugi::xml_node svg) const {
  std::set<std::string> defined;
  std::vector<std::string> wanted;
  const auto survey = [&](pugi::xml_node node) {
    if (node.attribute("id")) defined.insert(node.attribute("id").value());
    note_references(node, wanted);
  };
  for_each_node(svg, survey);

  // Of two elements with one id the first counts, so the kit goes last.
  pugi::xml_node borrowed = svg.append_child("defs");
  while (!wanted.empty()) {
    const std::string id = std::move(wanted.back());
    wanted.pop_back();
    // An id counts as defined once its element has been copied and surveyed. This skips repeated
    // references and ends the loop when two parts refer to each other.
    if (defined.contains(id)) continue;
    const auto part = parts_.find(id);
    if (part == parts_.end()) throw std::runtime_error("#" + id + " is neither in the sprite nor in the kit");
    for_each_node(borrowed.append_copy(part->second.element), survey);
  }
}

}  // namespace tessaryn::bake
