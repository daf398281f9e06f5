#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ScreenText;
}
class VykDbManager;

// The SQL test scene's component: shows the table "Mans" in ManId order on start, inserts a row with a
// drawn id, and on frame 182 shows the table again (with the new row, or the reason the insert was
// refused, such as an id already taken).
class VykDbTest : public engine::Component {
public:
    static constexpr int kSecondQueryFrame = 182;

    engine::Ref<VykDbManager> dbManager;
    engine::Ref<engine::ScreenText> fart;

    // The table's rows as shown: "ManId FirstName LastName\n" each; or the database's message.
    std::string RowsText();
    // The insert's answer: empty when it went in, else why not.
    const std::string& insertRefusal() const { return insertRefusal_; }
    int insertedId() const { return insertedId_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(const std::string& text);

    std::string insertRefusal_;
    int insertedId_ = 0;
};
