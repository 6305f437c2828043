/*
 * Converts a PNG into a packed picture; exits with 0 on success, and with 1 on wrong arguments or
 * an error.
 */
#include <cstdio>
#include <exception>

#include "platform/graphics/packed_picture.h"

int main(int argc, char** argv) {
  try {
    if (argc == 3) {
      ember::PackedPicture::Write(argv[2], ember::Bitmap::LoadPng(argv[1]));
      return 0;
    }
    std::fputs("usage: pack_picture IN.png OUT.pixels\n", stderr);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pack_picture: %s\n", error.what());
  }
  return 1;
}
