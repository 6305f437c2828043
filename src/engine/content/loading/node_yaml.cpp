#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/content/node.h"

namespace ember {
namespace {

/// Builds nodes straight from the parser's events, which spares the library's own slow tree.
class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(const std::string* file) : file_(file), open_(1) {}

  Node Result() const { return open_.front().children.empty() ? Node({file_, 1}, nullptr) : open_.front().children[0]; }
  Node::Origin At(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node(At(mark), nullptr), anchor); }
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors_[anchor], YAML::NullAnchor); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Add(Node(At(mark), text), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({At(mark), anchor});
  }
  void OnSequenceEnd() override {
    Collection list = Close();
    Add(Node(list.origin, std::move(list.children)), list.anchor);
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({At(mark), anchor});
  }
  void OnMapEnd() override {
    const Collection map = Close();
    std::vector<Node::Entry> entries;
    entries.reserve(map.children.size() / 2);
    for (size_t i = 0; i + 1 < map.children.size(); i += 2) {
      const Node& key = map.children[i];
      for (const Node::Entry& earlier : entries) {
        if (earlier.key == key.Text()) key.Fail("\"" + earlier.key + "\" is given twice");
      }
      entries.push_back({key.Text(), map.children[i + 1]});
    }
    Add(Node(map.origin, std::move(entries)), map.anchor);
  }

 private:
  struct Collection {
    Node::Origin origin;
    YAML::anchor_t anchor = YAML::NullAnchor;
    std::vector<Node> children;  ///< Of a map: keys and values in turn.
  };

  Collection Close() {
    Collection innermost = std::move(open_.back());
    open_.pop_back();
    return innermost;
  }

  void Add(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
    open_.back().children.push_back(std::move(node));
  }

  const std::string* file_;
  std::vector<Collection> open_;
  std::map<YAML::anchor_t, Node> anchors_;
};

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
  static std::set<std::string> fileNames;
  TreeBuilder builder(&*fileNames.insert(fileName).first);
  try {
    std::istringstream stream(yaml);
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    Node(builder.At(error.mark), nullptr).Fail(error.msg);
  }
  return builder.Result();
}

}  // namespace ember
