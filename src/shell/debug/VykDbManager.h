#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class SqlDatabase;
}

// The scene's database: opens `databaseName` (a file of the data directory, or ":memory:") when it wakes
// and makes the tables of the six record classes that are missing. Without a database (a refused name, a
// file that is not one) `database()` is none and the reason is in `error`.
class VykDbManager : public engine::Component {
public:
    std::string databaseName = "records_test.db";
    std::string error;

    VykDbManager();
    ~VykDbManager() override;
    VykDbManager(const VykDbManager& other);

    engine::SqlDatabase* database() const { return database_.get(); }
    // Opens the database now when it is not open yet; false with `error` set when it cannot be.
    bool Open();

protected:
    void Awake() override { Open(); }

private:
    std::shared_ptr<engine::SqlDatabase> database_;
};
