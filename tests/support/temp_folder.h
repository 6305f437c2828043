/*
 * Makes a uniquely named folder on construction and deletes it on destruction, so its lifetime is
 * that of the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ember {

/// A folder of one test's own, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
  }
  // A copy would delete the same folder a second time.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::string& Path() const { return path; }
  std::string operator/(const std::string& name) const { return path + "/" + name; }

 private:
  // mkdtemp replaces the X's in place.
  std::string path = std::filesystem::temp_directory_path() / "emberwake-XXXXXX";
};

}  // namespace ember
