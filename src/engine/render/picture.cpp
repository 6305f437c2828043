/*
 * Finds drawings by name and wraps them as pictures, with one message for an unknown name whether
 * code or content asked for it.
 */
#include "engine/render/picture.h"

#include <fmt/core.h>

#include "engine/content/node.h"
#include "platform/graphics/texture.h"

namespace ember {
namespace {

std::string Missing(std::string_view name) {
  return fmt::format("unknown picture '{0}': expected content/art/{0}.svg to exist and to have been built", name);
}

}  // namespace

Picture Picture::Named(std::string_view name) {
  const Texture* drawing = Texture::Find(name);
  if (!drawing) throw ContentError(Missing(name));
  // Shares a pointer with an empty owner, so no count is kept and nothing is freed; the drawing
  // must outlive the picture.
  return Picture({std::shared_ptr<void>(), drawing});
}

bool Picture::Exists(std::string_view name) { return Texture::Find(name) != nullptr; }

void Picture::Read(const Node& node, const Reader& /*reader*/) {
  // Checked before `Named` so that the failure is reported through the node. A null node gives no
  // picture.
  if (!node.IsNull() && !Exists(node.Text())) node.Fail(Missing(node.Text()));
  *this = node.IsNull() ? Picture() : Named(node.Text());
}

Vec2 Picture::Size() const { return texture ? Vec2(texture->Width(), texture->Height()) : Vec2{}; }

const std::string& Picture::Name() const {
  // Static, because the caller receives a reference that must outlive the call.
  static const std::string none;
  return texture ? texture->Name() : none;
}

}  // namespace ember
