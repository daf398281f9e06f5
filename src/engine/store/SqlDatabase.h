#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

// SQL text that is part of the program: only a string literal converts to it, so a statement can never
// be assembled from data. Values go in through "?" placeholders.
class SqlText {
public:
    template <size_t N>
    consteval SqlText(const char (&text)[N]) : text_(text), size_(N - 1) {}  // NOLINT: implicit on purpose
    std::string_view view() const { return {text_, size_}; }

private:
    const char* text_;
    size_t size_;
};

// A value bound to a placeholder, or read into a record's column.
using SqlValue = std::variant<int32_t, bool, std::string>;

// The answer of a statement: success, or the database's (or the mapper's) message.
struct SqlResult {
    bool ok = true;
    std::string message;
    static SqlResult Fail(std::string why) { return {false, std::move(why)}; }
};

template <typename T>
struct SqlRows {
    bool ok = true;
    std::string message;
    std::vector<T> rows;
};

// How a record class lays out its table. A record declares its columns once, in
//   template <typename V> static void Columns(V& v) { v.Table("Mans"); v.Key("ManId", &VykDbMan::ManId); ...
//   }
// which gives both the table's STRICT schema and the mapping of result columns by name.
enum class SqlColumnKind { Integer, Bool, Text };

struct SqlColumn {
    std::string name;
    SqlColumnKind kind = SqlColumnKind::Integer;
    bool key = false;
};

namespace sqldetail {

// Collects a record's table name and columns from its Columns declaration.
struct SchemaVisitor {
    std::string table;
    std::vector<SqlColumn> columns;
    void Table(const char* name) { table = name; }
    template <typename R, typename M>
    void Key(const char* name, M R::*) {
        columns.push_back({name, KindOf<M>(), true});
    }
    template <typename R, typename M>
    void Column(const char* name, M R::*) {
        columns.push_back({name, KindOf<M>(), false});
    }
    template <typename M>
    static constexpr SqlColumnKind KindOf() {
        static_assert(std::is_same_v<M, int32_t> || std::is_same_v<M, bool> || std::is_same_v<M, std::string>,
                      "a record column is a 32-bit int, a bool or a string");
        if constexpr (std::is_same_v<M, int32_t>) return SqlColumnKind::Integer;
        if constexpr (std::is_same_v<M, bool>) return SqlColumnKind::Bool;
        return SqlColumnKind::Text;
    }
};

// Writes one row's read values (by declared column; none where the result lacks the column) into a record.
template <typename T>
struct AssignVisitor {
    T& record;
    const std::vector<const SqlValue*>& values;
    size_t next = 0;
    void Table(const char*) {}
    template <typename M>
    void Key(const char* name, M T::*member) {
        Column(name, member);
    }
    template <typename M>
    void Column(const char*, M T::*member) {
        const SqlValue* value = values[next++];
        if (value) record.*member = std::get<M>(*value);
    }
};

}  // namespace sqldetail

// An embedded SQLite database of the data directory. Extension loading is off and the schema is not
// trusted (no functions with side effects from views or triggers); a statement is one statement.
class SqlDatabase {
public:
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // A plain file name in the data directory, or ":memory:". Refused (none, with the reason): an empty
    // name, a path, "..", a URI and the settings store's own files.
    static std::unique_ptr<SqlDatabase> Open(const std::string& name, std::string& error);
    static bool IsAllowedName(std::string_view name);

    SqlResult Execute(SqlText sql, const std::vector<SqlValue>& values = {});

    // The rows of a query as records, filled by result column name ("W.ManId" fills ManId); result
    // columns the record lacks are ignored, record columns the result lacks keep their defaults. A row
    // with a value that does not fit its column (a NULL, another type, an integer outside int32, a bool
    // not 0 or 1) refuses the whole answer with a message naming the row and the column.
    template <typename T>
    SqlRows<T> Query(SqlText sql, const std::vector<SqlValue>& values = {}) {
        SqlRows<T> answer;
        const std::vector<SqlColumn> columns = ColumnsOf<T>();
        const SqlResult result =
            Rows(sql.view(), values, columns, [&](const std::vector<const SqlValue*>& row) {
                T record{};
                sqldetail::AssignVisitor<T> assign{record, row};
                T::Columns(assign);
                answer.rows.push_back(std::move(record));
            });
        if (!result.ok) {
            answer.rows.clear();
            answer.ok = false;
            answer.message = result.message;
        }
        return answer;
    }

    // Creates the record's table when it is missing: STRICT, its key the primary key, bools checked to
    // be 0 or 1, every column NOT NULL.
    template <typename T>
    SqlResult CreateTable() {
        return CreateTableText(TableOf<T>(), ColumnsOf<T>());
    }
    template <typename T>
    static std::vector<SqlColumn> ColumnsOf() {
        sqldetail::SchemaVisitor schema;
        T::Columns(schema);
        return schema.columns;
    }
    template <typename T>
    static std::string TableOf() {
        sqldetail::SchemaVisitor schema;
        T::Columns(schema);
        return schema.table;
    }
    // The CREATE TABLE statement a record's declaration gives. Its names are the program's own.
    static std::string SchemaText(const std::string& table, const std::vector<SqlColumn>& columns);

    // The number of rows of a table; -1 when the table is missing. For checks that a table survived.
    int64_t CountRows(const std::string& table);

private:
    explicit SqlDatabase(sqlite3* db) : db_(db) {}

    using RowSink = std::function<void(const std::vector<const SqlValue*>&)>;
    SqlResult Rows(std::string_view sql, const std::vector<SqlValue>& values,
                   const std::vector<SqlColumn>& columns, const RowSink& sink);
    SqlResult CreateTableText(const std::string& table, const std::vector<SqlColumn>& columns);

    sqlite3* db_ = nullptr;
};

}  // namespace engine
