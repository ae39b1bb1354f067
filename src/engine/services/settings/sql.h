#pragma once

// Owning wrappers around SQLite, for the settings database alone.

#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sql {

class Error : public std::runtime_error {
 public:
  Error(const std::string& message, int code) : std::runtime_error(message), code_(code) {}

  /// The file itself is at fault, rather than the disk, its permissions or another program.
  bool damaged() const;

 private:
  int code_;
};

struct Closer {
  void operator()(sqlite3* connection) const;
  void operator()(sqlite3_stmt* statement) const;
};
using Connection = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

// These throw `Error`.

/// `file` is an absolute path; `query` holds SQLite's URI parameters, such as "mode=ro".
Connection Open(const std::string& file, const std::string& query);
void Execute(sqlite3* connection, const char* statements);
Statement Prepare(sqlite3* connection, const char* statement);
/// True while there is a row to read.
bool Step(sqlite3_stmt* statement);

std::string ColumnText(sqlite3_stmt* statement, int column);

}  // namespace engine::sql
