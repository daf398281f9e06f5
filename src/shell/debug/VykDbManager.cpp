/*
 * Opens the database and prepares its tables as one step, publishing the handle after both have
 * succeeded.
 */
#include "shell/debug/VykDbManager.h"

#include "engine/log/Log.h"
#include "engine/store/SqlDatabase.h"
#include "shell/debug/VykDbCharInfo.h"
#include "shell/debug/VykDbItemInfo.h"
#include "shell/debug/VykDbItemState.h"
#include "shell/debug/VykDbLoadout.h"
#include "shell/debug/VykDbMan.h"
#include "shell/debug/VykDbTeamState.h"

VykDbManager::VykDbManager() = default;
VykDbManager::~VykDbManager() = default;
// A copy shares the open database: a cloned scene object talks to the same file.
VykDbManager::VykDbManager(const VykDbManager& other) = default;

bool VykDbManager::Open() {
    // Makes repeated calls harmless, also on a copy that already shares an open database.
    if (database_) return true;
    std::unique_ptr<engine::SqlDatabase> db = engine::SqlDatabase::Open(databaseName, error);
    if (!db) {
        engine::Log::Warning(error);
        return false;
    }
    // All six tables are attempted before the first result is looked at; the first failure in this
    // order is the one reported.
    for (const engine::SqlResult& made :
         {db->CreateTable<VykDbMan>(), db->CreateTable<VykDbCharInfo>(), db->CreateTable<VykDbLoadout>(),
          db->CreateTable<VykDbItemInfo>(), db->CreateTable<VykDbItemState>(),
          db->CreateTable<VykDbTeamState>()})
        if (!made.ok) {
            error = "the database " + databaseName + " has no sound tables: " + made.message;
            engine::Log::Warning(error);
            return false;
        }
    // Stored last, so a non-null database() means that all table calls succeeded; on an earlier
    // return the local pointer releases the database.
    database_ = std::move(db);
    return true;
}
