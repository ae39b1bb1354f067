/*
 * Turns SQLite's result codes into `Error` and gives connections and statements owners that
 * release them. A statement from `Prepare` is run by `Step`, one row at a time, and `ColumnText`
 * reads the row it stands on. Statements must go before their connection, which SQLite won't close
 * while any are left.
 */
#include "engine/services/settings/sql.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace engine::sql {
namespace {

// Reads the connection's latest error, so nothing else may use the connection in between.
[[noreturn]] void Fail(sqlite3* connection) {
  throw Error(sqlite3_errmsg(connection), sqlite3_errcode(connection));
}

std::string EscapePath(const std::string& file) {
  std::string escaped;
  for (const char c : file) {
    // These three have a meaning in a URI; "a?b" becomes "a%3fb".
    escaped += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02x}", c) : std::string(1, c);
  }
  return escaped;
}

}  // namespace

bool Error::damaged() const {
  // Our statements are sound, so a plain error means that the tables are not ours.
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

void Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Connection Open(const std::string& file, const std::string& query) {
  const std::string uri = fmt::format("file://{}?{}", EscapePath(file), query);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(
      uri.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  // Owned before the check, because SQLite can return a connection even when opening fails, and
  // that needs closing too.
  Connection connection(opened);
  if (result != SQLITE_OK) Fail(opened);
  return connection;
}

void Execute(sqlite3* connection, const char* statements) {
  if (sqlite3_exec(connection, statements, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail(connection);
  }
}

Statement Prepare(sqlite3* connection, const char* statement) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr) != SQLITE_OK) {
    Fail(connection);
  }
  return Statement(prepared);
}

bool Step(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(statement));
  return result == SQLITE_ROW;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The explicit length keeps zero bytes inside the text; NULL becomes an empty string.
  return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
}

}  // namespace engine::sql
