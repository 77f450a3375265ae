#include "analytics/client/event_queue.h"

#include <sqlite3.h>

#include "platform/console.h"
#include "platform/files.h"

namespace zelto::analytics {
namespace {

// The main thread never waits for the disk. What the kernel has been given outlives the process, if not a power cut.
// Identifiers are never used twice, so the answer to an upload cannot remove an event that came after it.
constexpr const char* schema = R"(
    PRAGMA synchronous = OFF;
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, event TEXT NOT NULL))";

// Another desktop's instance may share the file.
constexpr int busyTimeoutMilliseconds = 50;

int execute(sqlite3* database, const char* sql, const std::string& argument,
            const std::function<void(sqlite3_stmt*)>& handleRow) {
  sqlite3_stmt* statement = nullptr;
  if (const int failure = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr)) return failure;
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  if (!argument.empty()) sqlite3_bind_text(statement, 1, argument.c_str(), -1, SQLITE_STATIC);
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) handleRow(statement);
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

}  // namespace

EventQueue::EventQueue(std::filesystem::path file) : file_(std::move(file)), database_(nullptr, sqlite3_close) {
  if (const int failure = open(file_.c_str())) recover(failure);
}

void EventQueue::append(const std::string& event) {
  run("INSERT INTO events (event) VALUES (?)", event);
  const std::int64_t id = sqlite3_last_insert_rowid(database_.get());
  highestId_ = id;
  if (id > capacity) removeThrough(id - capacity);
}

std::vector<EventQueue::Entry> EventQueue::oldest(std::size_t limit) {
  std::vector<Entry> entries;
  run("SELECT id, event FROM events ORDER BY id LIMIT ?", std::to_string(limit), [&](sqlite3_stmt* row) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    entries.push_back({sqlite3_column_int64(row, 0), text ? text : ""});
  });
  if (!entries.empty()) highestId_ = std::max(highestId_, entries.back().id);
  return entries;
}

void EventQueue::removeThrough(std::int64_t id) { run("DELETE FROM events WHERE id <= ?", std::to_string(id)); }

std::size_t EventQueue::size() {
  // Events leave only at the front, so the identifiers have no gaps, and nothing needs counting.
  std::size_t size = 0;
  run("SELECT (SELECT max(id) FROM events) - (SELECT min(id) FROM events) + 1", {},
      [&](sqlite3_stmt* row) { size = sqlite3_column_int64(row, 0); });
  return size;
}

int EventQueue::open(const char* name) {
  sqlite3* database = nullptr;
  const int failure = sqlite3_open(name, &database);
  database_.reset(database);
  if (failure) return failure;
  sqlite3_busy_timeout(database, busyTimeoutMilliseconds);
  return sqlite3_exec(database, schema, nullptr, nullptr, nullptr);
}

void EventQueue::recover(int failure) {
  database_.reset();
  // The statements are fixed, so a plain error means that the table is not ours.
  if (failure == SQLITE_CORRUPT || failure == SQLITE_NOTADB || failure == SQLITE_ERROR) {
    platform::setAsideCorruptFile(file_);
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix, ignored);
    if (open(file_.c_str()) == SQLITE_OK) return;
  } else {
    platform::console().warn("cannot write " + file_.string() + ": " + sqlite3_errstr(failure));
  }
  open(":memory:");
}

void EventQueue::run(const char* sql, const std::string& argument, const RowHandler& handleRow) {
  if (const int failure = execute(database_.get(), sql, argument, handleRow)) {
    recover(failure);
    // The new table goes on where the old one ended, since an upload of the old one's events may be under way.
    execute(database_.get(), "INSERT INTO sqlite_sequence VALUES ('events', CAST(? AS INTEGER))",
            std::to_string(highestId_), {});
    execute(database_.get(), sql, argument, handleRow);
  }
}

}  // namespace zelto::analytics
