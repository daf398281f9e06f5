/*
 * Keeps a settings map in one SQLite table and turns rows into typed values and back. Open checks
 * the file, prepares the table and fills the caller's map through ReadAll; Write later sends only
 * the changed keys, in one transaction. Exec and ReadAll leave their SQLite result in lastCode_,
 * from which Open tells a damaged file from one that merely failed. MoveAside works on file names
 * alone, so the database must be closed before it is called.
 */
#include "engine/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <limits>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return code_ == SQLITE_OK && stmt_ != nullptr; }
    int code() const { return code_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

// Extended result codes keep the primary code in their low byte: 779 (SQLITE_CORRUPT_INDEX) & 0xff
// is 11, SQLITE_CORRUPT. Without the mask such codes would count as plain failures.
bool IsCorruption(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

// The text is fetched before its length, because sqlite3_column_bytes then counts the form that
// sqlite3_column_text produced. NULL gives an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Reads one row's value; none when the row does not hold a value of its kind.
std::optional<SettingsValue> RowValue(sqlite3_stmt* stmt) {
    const int64_t kind = sqlite3_column_int64(stmt, 1);
    const int type = sqlite3_column_type(stmt, 2);
    if (kind == 2) {
        if (type != SQLITE_TEXT) return std::nullopt;
        return ColumnText(stmt, 2);
    }
    if (type != SQLITE_INTEGER) return std::nullopt;
    const int64_t number = sqlite3_column_int64(stmt, 2);
    // The range is tested before narrowing: 2147483648 under kind 0 is refused rather than wrapped
    // to a negative number.
    if (kind == 0 && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max())
        return int32_t(number);
    // 1065353216 (0x3F800000) comes back as 1.0f.
    if (kind == 1 && number >= 0 && number <= int64_t(std::numeric_limits<uint32_t>::max()))
        return std::bit_cast<float>(uint32_t(number));
    return std::nullopt;
}

}  // namespace

SettingsDatabase::~SettingsDatabase() {
    Close();
}

void SettingsDatabase::Close() {
    // Open can call this while its quick_check statement is still alive. sqlite3_close_v2 then
    // delays the real close until that statement is finalized, where sqlite3_close would refuse
    // and leave the connection open.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SettingsDatabase::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    lastCode_ = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (lastCode_ == SQLITE_OK) return true;
    error = message ? message : sqlite3_errstr(lastCode_);
    sqlite3_free(message);
    return false;
}

SettingsDatabase::OpenResult SettingsDatabase::Open(const std::filesystem::path& path, SettingsMap& values,
                                                    std::string& error) {
    Close();
    values.clear();
    int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        Close();
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // A damaged file often opens fine and only fails on the first read, so check it before use.
    {
        Statement check(db_, "PRAGMA quick_check");
        code = check.ok() ? sqlite3_step(check.get()) : check.code();
        if (code != SQLITE_ROW) {
            error = sqlite3_errmsg(db_);
            Close();
            return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
        }
        // A sound database answers the single row "ok"; otherwise the first row describes a
        // problem, and that is enough to answer Corrupt.
        std::string verdict = ColumnText(check.get(), 0);
        if (verdict != "ok") {
            error = "integrity check: " + verdict;
            Close();
            return OpenResult::Corrupt;
        }
    }

    // SQLite quietly falls back to read-only access when the file is write-protected, so this has
    // to be asked. The statements below are skipped for such a file.
    const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
    // The chain stops at the first failure, so lastCode_ belongs to the statement that failed. The
    // value column has no declared type, so SQLite stores integers and texts as they are bound.
    if (!readOnly && !(Exec("PRAGMA journal_mode=DELETE", error) && Exec("PRAGMA synchronous=FULL", error) &&
                       Exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, "
                            "kind INTEGER NOT NULL, value) WITHOUT ROWID",
                            error))) {
        const bool corrupt = IsCorruption(lastCode_);
        Close();
        return corrupt ? OpenResult::Corrupt : OpenResult::Failed;
    }
    if (!ReadAll(values, error)) {
        const bool corrupt = IsCorruption(lastCode_);
        values.clear();
        Close();
        return corrupt ? OpenResult::Corrupt : OpenResult::Failed;
    }
    if (readOnly) {
        Close();
        return OpenResult::ReadOnly;
    }
    return OpenResult::Ok;
}

bool SettingsDatabase::ReadAll(SettingsMap& values, std::string& error) {
    Statement select(db_, "SELECT key, kind, value FROM settings");
    if (!select.ok()) {
        lastCode_ = select.code();
        // A read-only file that never held a setting has no table yet: it holds nothing.
        if (sqlite3_db_readonly(db_, "main") == 1 && lastCode_ == SQLITE_ERROR) return true;
        error = sqlite3_errmsg(db_);
        return false;
    }
    int skipped = 0;
    while ((lastCode_ = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::optional<SettingsValue> value = RowValue(select.get());
        if (value)
            values.insert_or_assign(ColumnText(select.get(), 0), std::move(*value));
        else
            ++skipped;
    }
    // The loop also ends on an error; only SQLITE_DONE means that every row was seen.
    if (lastCode_ != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    // The ignored rows stay in the file until their key is written or deleted, or everything is
    // cleared.
    if (skipped > 0) Log::Warning("settings store: ignored " + std::to_string(skipped) + " malformed row(s)");
    return true;
}

bool SettingsDatabase::Write(const SettingsMap& values, const SettingsKeySet& changed, bool clearAll,
                             std::string& error) {
    if (!db_) {
        error = "not open";
        return false;
    }
    // IMMEDIATE takes the write lock now, so a competing writer is met here, after the busy
    // timeout, and not halfway through the changes.
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    bool ok = !clearAll || Exec("DELETE FROM settings", error);
    if (ok && !changed.empty()) {
        Statement upsert(db_, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?, ?, ?)");
        Statement remove(db_, "DELETE FROM settings WHERE key = ?");
        ok = upsert.ok() && remove.ok();
        for (auto it = changed.begin(); ok && it != changed.end(); ++it) {
            auto found = values.find(*it);
            // A key that is marked changed but absent from values stands for a deletion.
            sqlite3_stmt* stmt = found == values.end() ? remove.get() : upsert.get();
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            BindText(stmt, 1, *it);
            if (found != values.end()) {
                const SettingsValue& value = found->second;
                sqlite3_bind_int(stmt, 2, int(value.index()));
                // -0.0f has the bits 0x80000000 and is stored as 2147483648: going through
                // uint32_t keeps the number non-negative, as RowValue requires.
                if (const int32_t* i = std::get_if<int32_t>(&value))
                    sqlite3_bind_int64(stmt, 3, *i);
                else if (const float* f = std::get_if<float>(&value))
                    sqlite3_bind_int64(stmt, 3, int64_t(std::bit_cast<uint32_t>(*f)));
                else
                    BindText(stmt, 3, std::get<std::string>(value));
            }
            ok = sqlite3_step(stmt) == SQLITE_DONE;
        }
        if (!ok) error = sqlite3_errmsg(db_);
    }
    if (ok && Exec("COMMIT", error)) return true;
    // COMMIT can fail and leave the transaction open (busy); roll back so the next save starts clean.
    if (!sqlite3_get_autocommit(db_)) {
        std::string ignored;
        Exec("ROLLBACK", ignored);
    }
    return false;
}

std::optional<std::filesystem::path> SettingsDatabase::MoveAside(const std::filesystem::path& path,
                                                                 std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target;
    // With a.db.corrupt-1 present, a.db becomes a.db.corrupt-2. An error from exists ends the
    // search, which might otherwise never find a free name.
    for (int n = 1;; ++n) {
        target = path;
        target += ".corrupt-" + std::to_string(n);
        if (!fs::exists(target, ec) && !ec) break;
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
    }
    // The database moves first: if this fails, its journals are still beside it and nothing has
    // changed.
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A journal left beside the old file belongs to it: a fresh database must not replay it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path from = path;
        from += suffix;
        if (!fs::exists(from, ec)) continue;
        fs::path to = target;
        to += suffix;
        fs::rename(from, to, ec);
        if (ec) fs::remove(from, ec);
    }
    return target;
}

}  // namespace engine
