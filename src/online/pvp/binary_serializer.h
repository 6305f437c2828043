#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace ember {

/// Keeps one record in a file as a row of little-endian fields. The record alone says which fields there are, by
/// `void Write(Writer&) const` and `void Read(Reader&)`, and a size in the file is never trusted.
class BinarySerializer {
 public:
  class Writer {
   public:
    void Int(int value);
    void Float(float value);
    void Count(size_t count) { Int(static_cast<int>(count)); }
    void Text(std::string_view text);

    std::string bytes;
  };

  /// Throws std::runtime_error for a field that is missing or out of its range.
  class Reader {
   public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    int Int();
    int Int(int least, int most);
    float Float(float least, float most);
    std::string Text(int longest);

   private:
    std::string_view Take(size_t size);

    std::string_view rest;
  };

  /// A larger file is read as a failure.
  static constexpr size_t kLargestFile = size_t{1} << 20;

  /// Replaces the file atomically.
  template <class Record>
  static void Serialize(const Record& record, const std::string& fullPath) {
    Writer writer;
    record.Write(writer);
    Files::Replace(fullPath, writer.bytes);
  }

  /// Throws std::runtime_error when the bytes hold no such record.
  template <class Record>
  static Record Parse(std::string_view bytes) {
    Reader reader(bytes);
    Record record;
    record.Read(reader);
    return record;
  }

  /// None when there is no such file. Throws std::runtime_error when it holds no such record, and ForeignFile when it
  /// is no regular file: whatever is at the path is left there, for the caller to judge.
  template <class Record>
  static std::optional<Record> Deserialize(const std::string& fullPath) {
    const std::optional<std::string> bytes = Files::Read(fullPath, kLargestFile);
    if (!bytes) return std::nullopt;
    return Parse<Record>(*bytes);
  }

  template <class Record>
  static void Serialize(const Record& record, const std::string& path, const std::string& fileName) {
    Serialize(record, Join(path, fileName));
  }

  template <class Record>
  static std::optional<Record> Deserialize(const std::string& path, const std::string& fileName) {
    return Deserialize<Record>(Join(path, fileName));
  }

 private:
  static std::string Join(const std::string& folder, const std::string& fileName);
};

}  // namespace ember
