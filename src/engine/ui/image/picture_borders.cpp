/*
 * Finds a picture's border by name in a table that a System holds.
 */
#include "engine/ui/image/picture_borders.h"

#include "engine/content/schema.h"
#include "engine/scene/system.h"

namespace ember {
namespace {

constexpr std::string_view kBordersFile = "art/borders";

struct PictureBorders : System {
  using Table = std::map<std::string, Edges, std::less<>>;
  // Without the file the table is empty, and BorderOf returns null for every picture.
  Table table = Content::Exists(kBordersFile) ? ReadData<Table>(kBordersFile) : Table{};
};

}  // namespace

const Edges* BorderOf(std::string_view picture) {
  const PictureBorders::Table& table = Use<PictureBorders>().table;
  const auto found = table.find(picture);
  // The pointer leads into the table, which keeps ownership.
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace ember
