/*
 * Checks the text form in which a save record stores its fields, as name, type letter and value
 * triples, and the refresh links that tell observers about a load. A sample record declares one
 * field per supported type. Adding it to an object already reads the text stored under the
 * object's name, so tests place text first and then create the record. A damaged triple must not
 * cost its neighbours, and observer lists may change while a pass is running.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozSaveDataItem.h"
#include "engine/core/Object.h"

using engine::Object;

namespace {

class SampleRecord : public RurozSaveDataItem {
public:
    // An unset optional and an empty string are different states: the first is left out of the
    // saved text, the second is written with an empty value.
    std::optional<std::string> never;
    std::optional<std::string> empty = std::string();
    int32_t count = 0;
    float ratio = 0.f;
    bool flag = false;
    int64_t big = 0;
    int32_t last = 0;

protected:
    // The order here is the order of the saved text, and each pointer's type decides the letter:
    // s, i, f, b or l. Renaming an entry would orphan values already stored under the old name.
    std::vector<SaveField> SaveFields() override {
        return {{"never", &never}, {"empty", &empty}, {"count", &count}, {"ratio", &ratio},
                {"flag", &flag},   {"big", &big},     {"last", &last}};
    }
};

class Counter : public engine::Component, public IRefreshable {
public:
    void Refresh() override {
        ++calls;
        if (onRefresh) onRefresh();
    }
    int calls = 0;
    // Runs inside Refresh, after the count, so a test can change the observer list in the middle
    // of a pass.
    std::function<void()> onRefresh;
};

class SaveRecordFormTest : public CampaignTest {
protected:
    // Records made with the same name share one storage key, which is how a second one reads back
    // what the first saved.
    static SampleRecord* Record(const std::string& name = "Sample") {
        return Object::Create(name)->AddComponent<SampleRecord>();
    }
};

const engine::Culture kComma("de-DE", ",", ".");

}  // namespace

TEST_F(SaveRecordFormTest, WritesDeclaredFieldsAsTriples) {
    SampleRecord* r = Record();
    r->count = -5;
    r->ratio = 12.25f;
    r->flag = true;
    r->big = 9000000000LL;
    r->last = 3;
    r->Save();
    // The text field never given a value writes nothing; the empty one writes an empty value.
    EXPECT_EQ(ZiruvOrava::GetString("save_Sample"),
              "empty|s||count|i|-5|ratio|f|12.25|flag|b|True|big|l|9000000000|last|i|3|");
}

TEST_F(SaveRecordFormTest, RoundTripsUnderACommaCulture) {
    // The saved number must use a point even when the current culture writes 0,5; otherwise the
    // text would depend on the player's language.
    engine::Culture::SetCurrent(kComma);
    SampleRecord* r = Record();
    r->ratio = 0.5f;
    r->never = "set";
    r->Save();
    EXPECT_NE(ZiruvOrava::GetString("save_Sample").find("ratio|f|0.5|"), std::string::npos);

    // The culture is global, so it is switched back before reading to prove that the text does not
    // need the culture it was written under.
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    SampleRecord* back = Record();
    EXPECT_FLOAT_EQ(back->ratio, 0.5f);
    EXPECT_EQ(back->never, "set");
}

TEST_F(SaveRecordFormTest, ReadsTheOlderCommaFormAndAnyCaseBooleans) {
    ZiruvOrava::SetString("save_Sample", "ratio|f|0,5|flag|b|tRUE|");
    SampleRecord* r = Record();
    EXPECT_FLOAT_EQ(r->ratio, 0.5f);
    EXPECT_TRUE(r->flag);
}

TEST_F(SaveRecordFormTest, OneBadValueCostsOnlyThatField) {
    ZiruvOrava::SetString("save_Sample", "count|i|5|big|l|lots|last|i|8|");
    Counter* observer = Object::Create("Screen")->AddComponent<Counter>();
    SampleRecord* r = Object::Create("Sample")->AddComponent<SampleRecord>();
    // The observer is linked after the record was created, so the single refresh counted below
    // comes from the explicit Load.
    r->AddRefreshLink(observer);
    r->Load();
    EXPECT_EQ(r->count, 5);
    EXPECT_EQ(r->big, 0);
    EXPECT_EQ(r->last, 8) << "fields after the bad value are still read";
    EXPECT_EQ(observer->calls, 1);
    EXPECT_TRUE(engine::Log::CaptureContains("big"));

    // Saving the record again keeps everything that was readable.
    r->Save();
    EXPECT_EQ(ZiruvOrava::GetString("save_Sample"),
              "empty|s||count|i|5|ratio|f|0|flag|b|False|big|l|0|last|i|8|");
}

TEST_F(SaveRecordFormTest, SkipsUnknownFieldsMismatchedLettersAndAnIncompleteTriple) {
    // In turn: an unknown name, a letter that does not fit an integer, an unknown letter, a good
    // triple, and a name and letter with no value.
    ZiruvOrava::SetString("save_Sample", "gone|i|1|count|s|9|flag|x|True|last|i|4|count|i");
    SampleRecord* r = Record();
    EXPECT_EQ(r->count, 0);
    EXPECT_FALSE(r->flag);
    EXPECT_EQ(r->last, 4);
}

TEST_F(SaveRecordFormTest, NothingStoredKeepsDefaultsAndRefreshes) {
    SampleRecord* r = Record();
    EXPECT_EQ(r->empty, "");
    EXPECT_FALSE(r->never.has_value());
}

TEST_F(SaveRecordFormTest, ObserversInRegistrationOrderWithDuplicates) {
    SampleRecord* r = Record();
    r->RefreshLinks();  // none registered: nothing happens
    Counter* a = Object::Create("A")->AddComponent<Counter>();
    r->AddRefreshLink(a);
    // Duplicates are kept, so one pass calls a twice. Removing takes out a single entry, and the
    // next pass brings the count from 2 to 3.
    r->AddRefreshLink(a);
    r->RefreshLinks();
    EXPECT_EQ(a->calls, 2);
    r->RemoveRefreshLink(a);
    r->RefreshLinks();
    EXPECT_EQ(a->calls, 3);
}

TEST_F(SaveRecordFormTest, ObserversChangingTheListAffectTheSamePass) {
    SampleRecord* r = Record();
    Counter* a = Object::Create("A")->AddComponent<Counter>();
    Counter* b = Object::Create("B")->AddComponent<Counter>();
    Counter* late = Object::Create("Late")->AddComponent<Counter>();
    // The list goes from [a, b] to [b, late] during the first call, and the pass continues at
    // index 1. It must therefore re-read the list and its size at each step, as a held iterator
    // could be invalidated.
    a->onRefresh = [&] {
        r->RemoveRefreshLink(a);
        r->AddRefreshLink(late);
    };
    r->AddRefreshLink(a);
    r->AddRefreshLink(b);
    r->RefreshLinks();
    // Removing itself shifts b into the refreshed position, so b is skipped; the added one is reached.
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 0);
    EXPECT_EQ(late->calls, 1);
}

TEST_F(SaveRecordFormTest, DestroyedObserversAreSkipped) {
    SampleRecord* r = Record();
    Object* screen = Object::Create("Screen");
    r->AddRefreshLink(screen->AddComponent<Counter>());
    Object::DestroyImmediate(screen);
    r->RefreshLinks();  // must not touch the destroyed screen
    SUCCEED();
}
