#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zelto::analytics {

/// Events on disk, oldest first. Nothing here fails: a corrupt file is set aside, and where no file can be written the
/// queue goes on in memory.
class EventQueue {
 public:
  static constexpr std::int64_t capacity = 10'000;

  struct Entry {
    std::int64_t id;
    std::string event;
  };

  explicit EventQueue(std::filesystem::path file);

  /// When this returns the event survives the process. In a full queue it takes the place of the oldest.
  void append(const std::string& event);
  std::vector<Entry> oldest(std::size_t limit);
  void removeThrough(std::int64_t id);
  std::size_t size();

 private:
  using RowHandler = std::function<void(sqlite3_stmt*)>;

  int open(const char* name);
  void recover(int failure);
  void run(const char* sql, const std::string& argument, const RowHandler& = {});

  std::filesystem::path file_;
  std::int64_t highestId_ = 0;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace zelto::analytics
