/*
 * Opens a named SQLite database in the data directory, or one in memory, and runs single
 * statements with bound values. Execute and CreateTableText both go through Rows, which prepares,
 * binds, matches result columns to the declared ones by name, and passes each row to the sink once
 * its values fit their declared kinds. SQL errors and misfitting values come back as a failed
 * SqlResult with a message. CountRows prepares its own statements and answers a plain number.
 */
#include "engine/store/SqlDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "engine/log/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

constexpr const char* kMemory = ":memory:";

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string Message(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "no database";
}

// The result column's name without a table qualifier: "W.ManId" is "ManId".
std::string BareName(const char* name) {
    std::string_view text = name ? name : "";
    const size_t dot = text.rfind('.');
    return std::string(dot == std::string_view::npos ? text : text.substr(dot + 1));
}

const char* KindName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "NULL";
    }
}

// One column of the current row, when it fits the record's kind; else none with the reason.
std::optional<SqlValue> ReadColumn(sqlite3_stmt* stmt, int column, SqlColumnKind kind, std::string& why) {
    // The stored type is tested before reading, since SQLite converts on request: the text "12x"
    // read as an integer would give 12.
    const int type = sqlite3_column_type(stmt, column);
    if (kind == SqlColumnKind::Text) {
        if (type != SQLITE_TEXT) {
            why = std::string("holds ") + KindName(type) + ", not a text";
            return std::nullopt;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        // By its byte length, so a NUL inside the text stays.
        return SqlValue(std::string(text ? text : "", size_t(sqlite3_column_bytes(stmt, column))));
    }
    if (type != SQLITE_INTEGER) {
        why = std::string("holds ") + KindName(type) + ", not an integer";
        return std::nullopt;
    }
    const sqlite3_int64 number = sqlite3_column_int64(stmt, column);
    if (kind == SqlColumnKind::Bool) {
        if (number != 0 && number != 1) {
            why = "holds " + std::to_string(number) + ", not 0 or 1";
            return std::nullopt;
        }
        return SqlValue(number == 1);
    }
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        why = "holds " + std::to_string(number) + ", outside a 32-bit integer";
        return std::nullopt;
    }
    return SqlValue(int32_t(number));
}

// Whether nothing but blanks and semicolons follows the first statement.
bool OnlyOneStatement(const char* tail) {
    // A comment counts as further text: "SELECT 1; " passes, "SELECT 1; -- x" does not. The scan
    // runs to a NUL, so the SQL text must end in one.
    for (; tail && *tail; ++tail)
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') return false;
    return true;
}

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace

SqlDatabase::~SqlDatabase() {
    sqlite3_close(db_);
}

// Compares the reserved name as a lower-case prefix, so Settings.DB-journal and settings.db2 are
// refused too.
bool SqlDatabase::IsAllowedName(std::string_view name) {
    // This must come first, since the colons in the name are refused below.
    if (name == kMemory) return true;
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 4 keeps the NUL in the set; a view built from the literal alone would
    // end before it.
    if (name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    // The settings store and its journals belong to the store alone.
    return Lower(name).rfind("settings.db", 0) != 0;
}

std::unique_ptr<SqlDatabase> SqlDatabase::Open(const std::string& name, std::string& error) {
    if (!IsAllowedName(name)) {
        error = "the database \"" + name + "\" is not a plain file name of the data directory";
        return nullptr;
    }
    std::string path = kMemory;
    if (name != kMemory) {
        if (!Paths::EnsureDataDir()) {
            error = "no data directory for the database " + name;
            return nullptr;
        }
        path = (Paths::DataDir() / name).string();
    }
    sqlite3* db = nullptr;
    // No URI: the name is a file name and nothing else.
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = "cannot open the database " + name + ": " + Message(db);
        sqlite3_close(db);
        return nullptr;
    }
    // Turns off extension loading, and keeps views, triggers and other schema expressions from
    // calling functions not marked innocuous.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(db, 2000);
    return std::unique_ptr<SqlDatabase>(new SqlDatabase(db));
}

SqlResult SqlDatabase::Execute(SqlText sql, const std::vector<SqlValue>& values) {
    return Rows(sql.view(), values, {}, nullptr);
}

SqlResult SqlDatabase::Rows(std::string_view sql, const std::vector<SqlValue>& values,
                            const std::vector<SqlColumn>& columns, const RowSink& sink) {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &raw, &tail) != SQLITE_OK)
        return SqlResult::Fail(Message(db_));
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (!stmt) return SqlResult::Fail("no statement in the SQL text");
    if (!OnlyOneStatement(tail)) return SqlResult::Fail("one statement at a time");

    // A parameter left unbound would read as NULL, so the counts must agree. SQLite reports the
    // highest parameter index, so "?3" alone asks for three values.
    const int wanted = sqlite3_bind_parameter_count(raw);
    if (size_t(wanted) != values.size())
        return SqlResult::Fail("the statement takes " + std::to_string(wanted) + " values, " +
                               std::to_string(values.size()) + " given");
    for (size_t i = 0; i < values.size(); ++i) {
        const int index = int(i) + 1;
        int code = SQLITE_OK;
        if (const auto* n = std::get_if<int32_t>(&values[i]))
            code = sqlite3_bind_int64(raw, index, *n);
        else if (const auto* b = std::get_if<bool>(&values[i]))
            code = sqlite3_bind_int64(raw, index, *b ? 1 : 0);
        else {
            const std::string& text = std::get<std::string>(values[i]);
            code = sqlite3_bind_text64(raw, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        if (code != SQLITE_OK) return SqlResult::Fail(Message(db_));
    }

    // Which result column fills which declared column.
    std::vector<int> source(columns.size(), -1);
    // The first match wins: for SELECT W.Id, M.Id both names reduce to Id, and column 0 fills it.
    // A declared column without a match keeps -1; extra result columns are ignored.
    for (int c = 0; c < sqlite3_column_count(raw); ++c) {
        const std::string name = BareName(sqlite3_column_name(raw, c));
        for (size_t k = 0; k < columns.size(); ++k)
            if (columns[k].name == name && source[k] < 0) source[k] = c;
    }

    // Both vectors are reused for each row, so the pointers given to the sink are good only until
    // it returns; it must copy what it keeps.
    std::vector<SqlValue> read(columns.size());
    std::vector<const SqlValue*> row(columns.size());
    for (int rowNumber = 1;; ++rowNumber) {
        const int code = sqlite3_step(raw);
        if (code == SQLITE_DONE) return {};
        if (code != SQLITE_ROW) return SqlResult::Fail(Message(db_));
        if (!sink) continue;
        for (size_t k = 0; k < columns.size(); ++k) {
            // A null pointer means that the result has no such column. A NULL in the database is
            // different: it fails in ReadColumn and ends the query.
            row[k] = nullptr;
            if (source[k] < 0) continue;
            std::string why;
            std::optional<SqlValue> value = ReadColumn(raw, source[k], columns[k].kind, why);
            if (!value) {
                const std::string message =
                    "row " + std::to_string(rowNumber) + ": " + columns[k].name + " " + why;
                Log::Warning("SQL answer refused: " + message);
                // Rows already passed on are not taken back: if row 3 does not fit, the sink has
                // seen rows 1 and 2 before the failure is returned.
                return SqlResult::Fail(message);
            }
            read[k] = std::move(*value);
            row[k] = &read[k];
        }
        sink(row);
    }
}

// For table T with an integer key Id and a bool On this gives CREATE TABLE IF NOT EXISTS "T" ("Id"
// INTEGER NOT NULL PRIMARY KEY, "On" INTEGER NOT NULL CHECK ("On" IN (0, 1))) STRICT. STRICT makes
// SQLite itself refuse values of the wrong type, but INTEGER still takes 64 bits, so ReadColumn
// checks the 32-bit range.
std::string SqlDatabase::SchemaText(const std::string& table, const std::vector<SqlColumn>& columns) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + Quoted(table) + " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        const SqlColumn& c = columns[i];
        if (i) sql += ", ";
        sql += Quoted(c.name) + (c.kind == SqlColumnKind::Text ? " TEXT" : " INTEGER") + " NOT NULL";
        // SQLite accepts one such clause per table, so at most one column may be marked key.
        if (c.key) sql += " PRIMARY KEY";
        if (c.kind == SqlColumnKind::Bool) sql += " CHECK (" + Quoted(c.name) + " IN (0, 1))";
    }
    return sql + ") STRICT";
}

// A table that already exists is left as it is, whatever its columns, and the result is still a
// success.
SqlResult SqlDatabase::CreateTableText(const std::string& table, const std::vector<SqlColumn>& columns) {
    // The text is built from the record's declared names only, never from data.
    return Rows(SchemaText(table, columns), {}, {}, nullptr);
}

// Answers -1 for a missing table or an SQL error, which keeps both apart from an empty table's 0.
int64_t SqlDatabase::CountRows(const std::string& table) {
    sqlite3_stmt* raw = nullptr;
    const std::string sql = "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return -1;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> exists(raw, sqlite3_finalize);
    sqlite3_bind_text(raw, 1, table.c_str(), int(table.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(raw) != SQLITE_ROW || sqlite3_column_int64(raw, 0) == 0) return -1;
    // The name is a table that exists, quoted as an identifier.
    std::string quoted;
    // Doubling is how SQL escapes a quote inside a quoted identifier: a"b becomes "a""b".
    for (char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    const std::string count = "SELECT count(*) FROM \"" + quoted + "\"";
    if (sqlite3_prepare_v2(db_, count.c_str(), -1, &raw, nullptr) != SQLITE_OK) return -1;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rows(raw, sqlite3_finalize);
    return sqlite3_step(raw) == SQLITE_ROW ? sqlite3_column_int64(raw, 0) : -1;
}

}  // namespace engine
