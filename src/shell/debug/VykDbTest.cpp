/*
 * Runs a query, an insert and a later second query against the manager's database, and puts the
 * outcome on screen as text. Start leaves the insert's id and refusal in members, from which
 * Update completes the second display.
 */
#include "shell/debug/VykDbTest.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/store/SqlDatabase.h"
#include "engine/time/Time.h"
#include "engine/ui/ScreenText.h"
#include "shell/debug/VykDbMan.h"
#include "shell/debug/VykDbManager.h"

std::string VykDbTest::RowsText() {
    VykDbManager* manager = dbManager.get();
    engine::SqlDatabase* db = manager ? manager->database() : nullptr;
    // The manager's reason can be added only if there is a manager; without one the text is just
    // "no database".
    if (!db) return "no database" + (manager ? ": " + manager->error : std::string());
    const auto answer =
        db->Query<VykDbMan>("SELECT W.ManId, W.FirstName, W.LastName FROM Mans W ORDER BY W.ManId ");
    if (!answer.ok) return "the query was refused: " + answer.message;
    std::string text;
    for (const VykDbMan& man : answer.rows)
        text += std::to_string(man.ManId) + " " + man.FirstName + " " + man.LastName + "\n";
    return text;
}

void VykDbTest::Show(const std::string& text) {
    if (engine::ScreenText* label = fart.get()) label->text = text;
}

void VykDbTest::Start() {
    // Shown before the insert, so the first display can't contain the new row.
    Show(RowsText());
    VykDbManager* manager = dbManager.get();
    engine::SqlDatabase* db = manager ? manager->database() : nullptr;
    if (!db) return;
    insertedId_ = engine::Random::Game().Range(4, 59);
    const engine::SqlResult inserted =
        db->Execute("INSERT INTO Mans (ManId, FirstName, LastName) VALUES (?, ?, ?)",
                    {insertedId_, std::string("dfsdfhds"), std::string("dirhoih94fih")});
    insertRefusal_ = inserted.ok ? "" : inserted.message;
    if (!inserted.ok)
        engine::Log::Info("the test row " + std::to_string(insertedId_) +
                          " was refused: " + inserted.message);
}

void VykDbTest::Update() {
    // Equality makes this happen on a single frame; a component not updated on frame 182 never
    // shows the second result.
    if (engine::Time::frameCount() != kSecondQueryFrame) return;
    std::string text = RowsText();
    // Also empty when Start found no database and tried no insert; RowsText then supplies the
    // message.
    if (!insertRefusal_.empty())
        text += "insert of " + std::to_string(insertedId_) + " refused: " + insertRefusal_ + "\n";
    Show(text);
}
