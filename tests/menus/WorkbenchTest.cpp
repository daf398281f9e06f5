/*
 * Drives the weapon workbench through the shared fixture and compares what an action leaves in the
 * gun's saved record, the inventory, the panel's cards and stat rows, and the preview gun. A test
 * first adds guns and owned parts, then opens the bench on a gun number, then acts either by
 * tapping through the part lists or by calling SetIcon and SetColor on the panel. Records are
 * looked up again by number after an action, not kept from before it. Tests that loop over cases
 * reset the registry and call SetUp themselves between cases. Colour changes reach the store only
 * when a frame runs, so tests that read the store run one first.
 */
#include <cmath>
#include <map>

#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataWeapon.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "menus/WorkbenchFixture.h"
#include "menus/touch/items/RurozItemCard.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "support/TempDir.h"

using engine::Object;
using AType = RurozListDataAttachment::AttachmentType;
using Type = EquipmentPiece::EquipmentType;

namespace {

// The cast gives null for an entry that is not an attachment. Callers use the result unchecked, so
// the name must be that of an attachment in the catalogue.
RurozListDataAttachment* Part(const std::string& name) {
    return dynamic_cast<RurozListDataAttachment*>(RurozData::Instance()->Get("Attachments", name, false));
}

// Each step down to the renderer may be missing. Clear stands for that case, so an expected opaque
// body colour fails the comparison instead of the test crashing on a null pointer.
engine::Color BodyColor(Object* preview) {
    Object* body = preview ? preview->FindChild("Body") : nullptr;
    auto* r = body ? body->GetComponent<engine::Renderer>() : nullptr;
    return r ? r->material()->color() : engine::Color::clear();
}

std::string RowText(int i, const char* child) {
    Object* row = RurozHelper::GetChild(
        RurozHelper::GetChild(RurozWorkbenchDetailsPanel::Find()->gameObject(), "StatBox"),
        "Stat" + std::to_string(i));
    auto* label = row ? RurozHelper::GetComponent<engine::Label>(row, child) : nullptr;
    return label ? label->text : "<none>";
}

// The front blocks of a row's bar that show.
int RowBlocks(int i) {
    Object* row = RurozHelper::GetChild(
        RurozHelper::GetChild(RurozWorkbenchDetailsPanel::Find()->gameObject(), "StatBox"),
        "Stat" + std::to_string(i));
    auto* bar = row ? RurozHelper::GetComponent<RurozStatBlocks>(row, "StatBlocks") : nullptr;
    // A missing row or bar leaves the count at 0, which the stat test never expects: its formula
    // gives at least 1 for a value of 0 or more.
    int shown = 0;
    if (bar)
        for (auto& b : bar->blocks) shown += b && b->gameObject()->activeSelf();
    return shown;
}

// The gun starts with a red dot on it and the inventory holds a single holo sight, so one fit has
// to move two parts: the red dot back in, the holo out.
TEST_F(WorkbenchTest, FittingASightIntoAnOccupiedSlotReturnsTheOldOneAndTakesTheNew) {
    AddGun(5, "Prefab_SOPMOD", "opticRedDot");
    Own("Part_OpticHolo");
    RurozUISlider* root = OpenBench(5);
    ASSERT_EQ(root->GetCurrPanel(), "WorkbenchDetailsPanel");
    EXPECT_EQ(Text("GunName"), "Gun 5");
    EXPECT_EQ(CardIcon("Optics"), "icon_opticRedDot");

    ASSERT_TRUE(FitThroughTheList("Optics", "Part_OpticHolo"));
    EXPECT_EQ(root->GetCurrPanel(), "WorkbenchDetailsPanel");

    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->sightsId, "opticHolo");
    EXPECT_EQ(Inventory().HasItem("Part_OpticRedDot"), 1) << "the old sight went back";
    EXPECT_EQ(Inventory().Get("Part_OpticHolo"), nullptr) << "the last new sight left the inventory";
    EXPECT_EQ(CardIcon("Optics"), "icon_opticHolo");
    EXPECT_TRUE(Sent("{hublane:event.addsight:player attaches a sight to a weapon}"));
    // The red dot was already on the gun, yet the tag is that of the first attachment: the count
    // is of slots filled after the swap, and the two sights share one slot.
    EXPECT_TRUE(Sent("{hublane:event.add1attachment:adds 1st attachment to a single weapon}"));
    ASSERT_TRUE(Bench()->previewGun()->sightsAttachment);
    // The mounted object carries the prefix "MK_" before the id, while the record checked above
    // holds the bare "opticHolo".
    EXPECT_EQ(Bench()->previewGun()->sightsAttachment->gameObject()->name(), "MK_opticHolo");
}

TEST_F(WorkbenchTest, RemovingTheGripReturnsItAndSendsOnlyTheGripTag) {
    AddGun(5, "Prefab_SOPMOD", "", "gripVertical");
    RurozUISlider* root = OpenBench(5);
    ASSERT_TRUE(Bench()->previewGun()->gripAttachment);
    // The save counter keeps running over the panel's life, so the test compares the difference
    // made by the removal and not an absolute number.
    const int savesBefore = RurozWorkbenchDetailsPanel::saveCount();
    ASSERT_TRUE(Tap("Grips"));
    ASSERT_EQ(root->GetCurrPanel(), "GripsList") << "the grip on the gun is enough to open the list";
    // The vertical grip is on the gun and not in the inventory, so it gets no card of its own. The
    // list would be empty but for the blank card.
    ASSERT_EQ(CardOf("GripsList", "None"), "GripsListCard0") << "the blank card alone, first";
    EXPECT_EQ(CardOf("GripsList", "Part_GripVertical"), "");
    ASSERT_TRUE(Tap("GripsListCard0"));
    EXPECT_EQ(root->GetCurrPanel(), "WorkbenchDetailsPanel") << "taken off at once, back on the workbench";

    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->gripId, "");
    EXPECT_EQ(Inventory().HasItem("Part_GripVertical"), 1);
    EXPECT_EQ(CardIcon("Grips"), "BlankAttachment");
    EXPECT_FALSE(Bench()->previewGun()->gripAttachment);
    // Taking a grip off sends the same tag as putting one on. The count tags belong to fitting
    // alone, so none may appear here.
    EXPECT_TRUE(Sent("{hublane:event.addgrip:player attaches a grip to a weapon}"));
    EXPECT_EQ(SentCountTags(), 0);
    EXPECT_EQ(RurozWorkbenchDetailsPanel::saveCount(), savesBefore + 1) << "all records saved";
}

// The grip routes as the player takes them, with a ledger of every part over the inventory and the guns'
// records: fitting, swapping and removing only move a part between the two, and each route ends on the
// workbench. The list offers the owned grips with their counts after the blank card; a grip's panel draws its
// lines against the grip the workbench's gun has in that slot.
TEST_F(WorkbenchTest, FitSwapAndRemoveThroughTheListLoseNothing) {
    AddGun(5, "Prefab_SOPMOD");
    // Gun 6 holds a stubby grip that is not in the inventory. It shows that the list leaves out
    // parts fitted to another gun, and that work on gun 5 leaves gun 6 alone.
    AddGun(6, "Prefab_SOPMOD", "", "gripStubby");
    Own("Part_GripAngled", 2);
    Own("Part_GripVertical");
    Own("Part_OpticHolo");
    RurozUISlider* root = OpenBench(5);
    // For each catalogue part, adds the number in the inventory to the number of gun slots that
    // store its id. The angled grip starts as 2 + 0; after one is fitted it is 1 + 1, so the total
    // stays 2. A part dropped or doubled on the way changes the total.
    auto totals = [] {
        std::map<std::string, int> t;
        for (RurozListDataItem* e : RurozData::Instance()->GetRurozListData("Attachments")->data) {
            auto* part = dynamic_cast<RurozListDataAttachment*>(e);
            // Entries of another type have no attachment id to compare with the slots, so they
            // stay out of the ledger.
            if (!part) continue;
            const std::string id = part->internalAttachmentId;
            int n = Inventory().HasItem(part->gameObject()->name());
            for (const auto& [number, gun] : RurozSaveDataGuns::GunSave())
                for (const std::string* slot : {&gun.gripId, &gun.sightsId, &gun.suppId, &gun.irId,
                                                &gun.triggerId, &gun.lightId, &gun.gasId})
                    n += *slot == id;
            t[part->gameObject()->name()] = n;
        }
        return t;
    };
    struct Route {
        const char* name;
        const char* card;
        const char* grip;      // on gun 5 afterwards
        int angled, vertical;  // owned afterwards
    };
    // The order matters, as each route starts from the gun the one before it left. The angled grip
    // goes 2 to 1, then back to 2 when the vertical one replaces it (1 to 0), and None brings the
    // vertical one back to 1.
    const Route routes[] = {
        {"an angled grip fitted into the empty slot", "Part_GripAngled", "gripAngled", 1, 1},
        {"the vertical grip in its place: the angled one goes back", "Part_GripVertical", "gripVertical", 2,
         0},
        {"None takes it off", "None", "", 2, 1},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        const std::map<std::string, int> before = totals();
        ASSERT_TRUE(Tap("Grips"));
        ASSERT_EQ(root->GetCurrPanel(), "GripsList");
        EXPECT_EQ(CardOf("GripsList", "None"), "GripsListCard0");
        EXPECT_EQ(CardOf("GripsList", "Part_OpticHolo"), "") << "only grips";
        EXPECT_EQ(CardOf("GripsList", "Part_GripStubby"), "") << "only grips the inventory holds";
        // Two angled grips are owned, so at least one is in the inventory on each route, even
        // while the other is on the gun. Its card can therefore be looked for every time.
        Object* angled = Object::Find(CardOf("GripsList", "Part_GripAngled"));
        ASSERT_NE(angled, nullptr);
        EXPECT_EQ(angled->GetComponent<RurozItemCard>()->Count(), Inventory().HasItem("Part_GripAngled"));
        ASSERT_TRUE(Tap(CardOf("GripsList", r.card)));
        // A part's card opens a panel for that part, and the part goes on only when the panel's
        // button is tapped. The None card has no such step, so its route is already back on the
        // workbench here.
        if (std::string(r.card) != "None") {
            Object* panel = Object::Find(root->GetCurrPanel());
            ASSERT_NE(panel, nullptr);
            // A grip has one line, accuracy, drawn against the grip the gun has: the vertical grip's 3
            // against the angled grip's 4 shows a loss in red; into the empty slot there is no loss.
            std::vector<RurozStatBlocks*> bars = panel->GetComponentsInChildren<RurozStatBlocks>();
            ASSERT_EQ(bars.size(), 1u);
            ASSERT_FALSE(bars[0]->backBlocks.empty());
            // The colour of the first back block tells whether the line is drawn as a loss.
            const engine::Color back = bars[0]->backBlocks[0]->color;
            if (std::string(r.card) == "Part_GripVertical") {
                EXPECT_EQ(back, RurozStatBlocks::kLossColor) << "the loss against the fitted grip";
            } else {
                EXPECT_NE(back, RurozStatBlocks::kLossColor);
            }
            ASSERT_TRUE(UiDriver::TapWidgetOn(RurozHelper::GetChild(panel, "PurchasableButton")));
            Settle();
        }
        // Checked on each route, with or without the part's panel, since the next route taps
        // "Grips" from here.
        EXPECT_EQ(root->GetCurrPanel(), "WorkbenchDetailsPanel");
        EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->gripId, r.grip);
        EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(6)->gripId, "gripStubby")
            << "the other gun keeps its grip";
        EXPECT_EQ(Inventory().HasItem("Part_GripAngled"), r.angled);
        EXPECT_EQ(Inventory().HasItem("Part_GripVertical"), r.vertical);
        EXPECT_EQ(totals(), before) << "no part minted or lost";
        EXPECT_EQ(Inventory().HasItem(""), 0);
    }
}

// Every slot filled: the seventh part sends the seventh count tag; triggers and gas systems go on by their
// stored id, without the menu prefix, and keep their own colour.
TEST_F(WorkbenchTest, FittingASeventhPartCountsSevenAndInnerPartsMountByTheirStoredId) {
    AddGun(5, "Prefab_SOPMOD");
    // One part for each of the seven slots a record has, so no fit replaces another and the count
    // rises by one each time.
    const char* parts[] = {"Part_GripAngled",   "Part_OpticHolo",     "Part_SuppTactical", "Part_IRPEQ15",
                           "Part_TriggerMatch", "Part_LightSureFire", "Part_GasPiston"};
    for (const char* p : parts) Own(p);
    OpenBench(5);
    for (const char* name : parts) {
        RurozListDataAttachment* part = Part(name);
        // The parts go on directly through the panel, not the list. The catalogue entry supplies
        // the slot type, icon and stored id, so the three agree.
        ASSERT_TRUE(Bench()->SetIcon(part->attachmentType, part->icon, part->internalAttachmentId)) << name;
    }
    EXPECT_TRUE(Sent("{hublane:event.add7attachment:adds 7th attachment to a single weapon}"));
    // Each of the seven fits sends one count tag, from the first to the seventh.
    EXPECT_EQ(SentCountTags(), 7);
    Gun* gun = Bench()->previewGun();
    ASSERT_TRUE(gun->triggerAttachment && gun->gasSystemAttachment);
    EXPECT_EQ(gun->triggerAttachment->gameObject()->name(), "triggerMatch");
    EXPECT_EQ(gun->gasSystemAttachment->gameObject()->name(), "gasPiston");
    // The grip is the contrast to the two inner parts: it is mounted under its prefixed name.
    EXPECT_EQ(gun->gripAttachment->gameObject()->name(), "MK_gripAngled");
    EXPECT_EQ(Inventory().GetCategory("Attachments").size(), 0u) << "every part left the inventory";
}

// The rows show what the gun with those parts does: the catalogue gun's values plus each part's changes.
TEST_F(WorkbenchTest, TheStatRowsFollowEveryFitAndEqualTheFittedGunsModifiedValues) {
    struct Case {
        std::vector<std::string> parts;  // catalogue names, fitted in this order
    };
    // The first case fits nothing and so checks the plain gun's rows; the later ones add parts one
    // after another, so that changes have to add up.
    const Case cases[] = {{{}},
                          {{"Part_OpticACOG"}},
                          {{"Part_OpticACOG", "Part_SuppHeavy"}},
                          {{"Part_SuppHeavy", "Part_TriggerRapid", "Part_GasPiston", "Part_GripAngled"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.parts));
        // The framework calls SetUp once per test, not once per loop pass. Each case therefore
        // drops all registered state and sets the fixture up again, or parts of the last case
        // would still be on gun 5.
        engine::ResetRegistry::ResetAll();
        SetUp();
        AddGun(5, "Prefab_SOPMOD");
        for (const std::string& p : c.parts) Own(p);
        OpenBench(5);
        auto* base = RurozListDataWeapon::GetGunEntry("Prefab_SOPMOD");
        // The expected values are worked out apart from the panel: a loose entry takes the
        // catalogue gun's numbers and then each part's changes. Only the formatting and scaling of
        // a stat are left to the entry's own methods.
        RurozListDataWeapon expected;
        expected.usesBaseStats = true;
        expected.accuracy = base->accuracy;
        expected.noise = base->noise;
        expected.damage = base->damage;
        // Both delays start from the catalogue value, but only fireDelay takes the parts' changes
        // below. baseFireDelay stays as the gun's own delay.
        expected.fireDelay = expected.baseFireDelay = base->fireDelay;
        expected.range = base->range;
        for (const std::string& name : c.parts) {
            RurozListDataAttachment* part = Part(name);
            ASSERT_TRUE(Bench()->SetIcon(part->attachmentType, part->icon, part->internalAttachmentId));
            expected.accuracy += part->accuracy;
            expected.noise += part->noise;
            expected.damage += part->damage;
            // Range is not among the added values, so the range row must stay as the catalogue gun
            // has it.
            expected.fireDelay += part->fireDelay;
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(RowText(i, "Description"), expected.GetStatDesc(i)) << "row " << i;
            // A bar shows one block for each tenth begun, at most ten. A value of 0.34 gives
            // floor(3.4) + 1 = 4 blocks, 0 still gives 1, and 1.0 gives 11, cut to 10.
            EXPECT_EQ(RowBlocks(i), std::min(10, int(std::floor(expected.GetStatValue(i, false) * 10)) + 1))
                << "row " << i;
        }
        EXPECT_EQ(RowText(0, "Name"), "ACCURACY");
    }
}

TEST_F(WorkbenchTest, AGunWithoutALightSlotDisablesTheLightsCardWhateverTheRecordHolds) {
    AddGun(5, "Prefab_M24", "", "", "lightSureFire");
    // The same light on a gun that has the slot. Opening it second shows that the panel, used
    // again, turns the card back on.
    AddGun(6, "Prefab_SOPMOD", "", "", "lightSureFire");
    RurozUISlider* root = OpenBench(5);
    EXPECT_FALSE(CardTouchable("Lights"));
    // "Blank" marks a slot the gun lacks. A slot that exists but is empty shows "BlankAttachment",
    // as after the grip is removed.
    EXPECT_EQ(CardIcon("Lights"), "Blank");
    EXPECT_TRUE(CardTouchable("Optics"));
    Tap("Lights");
    EXPECT_EQ(root->GetCurrPanel(), "WorkbenchDetailsPanel") << "a card without a touch area goes nowhere";

    ASSERT_TRUE(RurozWorkbenchDetailsPanel::Open(nullptr, 6));
    EXPECT_TRUE(CardTouchable("Lights"));
    EXPECT_EQ(CardIcon("Lights"), "icon_lightSureFire");
}

TEST_F(WorkbenchTest, BlackStoresZeroAndRebuildsThePreviewInItsDefaultColour) {
    AddGun(5, "Prefab_SOPMOD");
    OpenBench(5);
    RurozWorkbenchDetailsPanel* bench = Bench();
    // Read before any colour is set, as the reference for both the painted and the restored body.
    const engine::Color bodyDefault = bench->previewGun()->defaultColor;
    // The selected equipment decides which part SetColor paints and which colour field of the
    // record it writes, so it has to be set first.
    bench->selectedEquipment = Type::Gun;
    bench->SetColor({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->baseGunColor,
              RurozColorpicker::ColorToInt({0.2f, 0.4f, 0.6f, 1}));
    EXPECT_NE(BodyColor(bench->previewObj.get()), bodyDefault);

    Object* before = bench->previewObj.get();
    bench->SetColor(engine::Color::black());
    // Black is not kept as a colour: the stored 0 stands for the gun's default. The old tint has
    // to go from the preview as well, which is why a new preview object is expected.
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->baseGunColor, 0);
    EXPECT_NE(bench->previewObj.get(), before) << "the preview was rebuilt";
    EXPECT_EQ(BodyColor(bench->previewObj.get()), bodyDefault);
}

// A part the player does not own never goes on: counting only the one just taken off the same slot.
TEST_F(WorkbenchTest, APartTheInventoryDoesNotHoldIsRefusedWithALogLine) {
    struct Case {
        const char* fitted;  // internal id on the gun's sights
        const char* owned;   // catalogue name held once, or ""
        const char* fit;     // internal id asked for
        bool accepted;
    };
    // In the second row the player owns a sight, but not the one asked for, so owning just any
    // optic is not enough. The fourth row asks for an id that matches no catalogue part.
    const Case cases[] = {
        {"", "", "opticHolo", false},
        {"opticRedDot", "Part_OpticACOG", "opticHolo", false},
        {"opticRedDot", "", "opticRedDot", true},  // taken off and put back on
        {"", "", "noSuchOptic", false},
        {"", "Part_OpticHolo", "opticHolo", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fitted) + " / " + c.owned + " / " + c.fit);
        engine::ResetRegistry::ResetAll();
        SetUp();
        AddGun(5, "Prefab_SOPMOD", c.fitted);
        if (*c.owned) Own(c.owned);
        OpenBench(5);
        const size_t itemsBefore = Inventory().Items().size();
        // The result is dropped: it takes out the lines logged while the bench opened, so that the
        // text read after SetIcon holds that call's lines.
        engine::Log::TakeCapture();
        EXPECT_EQ(Bench()->SetIcon(AType::Optic, "icon", c.fit), c.accepted);
        const std::string log = engine::Log::TakeCapture();
        if (c.accepted) {
            EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->sightsId, c.fit);
            continue;
        }
        EXPECT_NE(log.find("refused to fit"), std::string::npos) << log;
        // A refusal has to come before anything is moved. If the old sight were taken off first,
        // the record would lose it and the inventory would gain an entry.
        EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->sightsId, c.fitted);
        EXPECT_EQ(Inventory().Items().size(), itemsBefore);
        if (*c.fitted) {
            // The red dot is the only sight that a refused row has on the gun, so its name can be
            // fixed here.
            EXPECT_EQ(Inventory().HasItem("Part_OpticRedDot"), 0) << "nothing came off either";
        }
    }
}

TEST_F(WorkbenchTest, PartsAndColoursSurviveARestart) {
    TempDir dir;
    const auto file = dir / "settings.db";
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    AddGun(5, "Prefab_SOPMOD");
    Own("Part_GripAngled");
    // Puts the starting state in the store, with the grip still owned and not fitted. What is read
    // after the restart must then come from the later saves.
    RurozData::Instance()->SaveAll();
    OpenBench(5);
    ASSERT_TRUE(FitThroughTheList("Grips", "Part_GripAngled"));
    Bench()->selectedEquipment = Type::Grip;
    Bench()->SetColor({0.8f, 0.2f, 0.2f, 1});
    Bench()->selectedEquipment = Type::Gun;
    Bench()->SetColor({0.1f, 0.5f, 0.1f, 1});
    // A colour change is written when the next frame runs, not inside SetColor. Without this frame
    // the file saved below would miss the colours.
    RunFrames(1);
    ASSERT_TRUE(engine::SettingsStore::Save());

    // Stands for the end of the program: memory is dropped and only the settings file stays. The
    // store has to be opened on the same file before the game's data is asked for again.
    engine::ResetRegistry::ResetAll();
    SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    RurozData::Instance();
    const RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(5);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gripId, "gripAngled");
    EXPECT_EQ(gun->gripColor, RurozColorpicker::ColorToInt({0.8f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(gun->baseGunColor, RurozColorpicker::ColorToInt({0.1f, 0.5f, 0.1f, 1}));
    // The grip is on the gun, so the reloaded inventory must not offer it too. It held one in the
    // first save.
    EXPECT_EQ(Inventory().HasItem("Part_GripAngled"), 0);
    OpenBench(5);
    EXPECT_EQ(CardIcon("Grips"), "icon_gripAngled");
    // Compared with the colour unpacked from the record, since the stored integer is all that the
    // new preview has to go by.
    EXPECT_EQ(BodyColor(Bench()->previewObj.get()), RurozColorpicker::IntToColor(gun->baseGunColor));
    // Leaves the store before the temporary folder goes out of scope at the end of the test.
    engine::SettingsStore::ResetForTests();
}

// The panel keeps the gun's number: a sold gun or a reloaded gun map never leaves it on a dead record.
TEST_F(WorkbenchTest, TheWorkbenchHoldsTheGunNumberAndLooksTheRecordUpEachTime) {
    AddGun(5, "Prefab_SOPMOD");
    Own("Part_GripAngled");
    OpenBench(5);
    // The record goes while the panel is still open on gun 5, so each call below has to cope with
    // a number that finds nothing.
    RurozSaveDataGuns::GunSave().Remove(5);
    EXPECT_EQ(Bench()->customGun(), nullptr);
    EXPECT_FALSE(Bench()->SetIcon(AType::Grip, "icon_gripAngled", "gripAngled"));
    Bench()->SetColor(engine::Color::red());
    EXPECT_EQ(Inventory().HasItem("Part_GripAngled"), 1) << "nothing moved for a gun that is gone";

    // The map rebuilt from its stored text: a new record under the same number.
    AddGun(5, "Prefab_SOPMOD");
    const std::string packed = RurozSaveDataGuns::PackItems();
    // The panel is not opened again after the reload. The fit below works only if it finds the new
    // record by the number it kept.
    RurozSaveDataGuns::LoadFromItems(packed);
    ASSERT_TRUE(Bench()->SetIcon(AType::Grip, "icon_gripAngled", "gripAngled"));
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->gripId, "gripAngled");
}

// The catalogue gun is looked up in "Guns", then in "Premium"; a gun without one is refused and the panel
// keeps showing the gun it had.
TEST_F(WorkbenchTest, TheCatalogueGunComesFromGunsThenPremiumAndAGunWithoutOneIsRefused) {
    AddGun(5, "Prefab_SOPMOD");
    AddGun(6, "Blueprint_M24_Ghost");
    AddGun(7, "NoSuchGun");
    RurozUISlider* root = OpenBench(5);
    ASSERT_TRUE(RurozWorkbenchDetailsPanel::Open(nullptr, 6));
    // The name is not in "Guns", so the entry found is the one from "Premium".
    EXPECT_EQ(Bench()->baseGun.get(), RurozListDataWeapon::GetGunEntry("Blueprint_M24_Ghost"));
    EXPECT_FALSE(CardTouchable("Lights")) << "the Premium entry's slots";
    Object* shown = Bench()->previewObj.get();

    // Leaves the workbench first. Otherwise a refused Open that scrolled there all the same could
    // not be told from one that stayed put.
    root->ScrollTo("MainPanel");
    Settle();
    engine::Log::TakeCapture();
    EXPECT_FALSE(RurozWorkbenchDetailsPanel::Open(nullptr, 7));
    EXPECT_NE(engine::Log::TakeCapture().find("NoSuchGun"), std::string::npos);
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel") << "no scroll to a workbench that refused";
    EXPECT_EQ(Bench()->customGunNumber, 6);
    EXPECT_EQ(Bench()->previewObj.get(), shown);
    // Gun 7 has a record but no catalogue entry; number 99 has no record. Both are refused and
    // leave the panel on gun 6.
    EXPECT_FALSE(RurozWorkbenchDetailsPanel::Open(nullptr, 99)) << "no record at all";
    EXPECT_EQ(Bench()->customGunNumber, 6);
}

// The picker reports every change while the player drags. One save per frame keeps the last colour.
TEST_F(WorkbenchTest, ColourChangesWithinAFrameAreSavedOnceWithTheLastColour) {
    AddGun(5, "Prefab_SOPMOD");
    OpenBench(5);
    Bench()->selectedEquipment = Type::Gun;
    const int before = RurozWorkbenchDetailsPanel::saveCount();
    const int changes = 40;
    engine::Color last;
    for (int i = 1; i <= changes; ++i) {
        // Red runs from 0.02 to 0.8 in steps of 0.02, so each call brings a new colour and the
        // last one can be told from the rest.
        last = {float(i) / 50.f, 0.3f, 0.6f, 1};
        Bench()->SetColor(last);
    }
    EXPECT_EQ(RurozWorkbenchDetailsPanel::saveCount(), before) << "nothing written yet within the frame";
    RunFrames(1);
    const int saves = RurozWorkbenchDetailsPanel::saveCount() - before;
    engine::Log::Info("workbench: " + std::to_string(changes) + " colour changes in one frame gave " +
                      std::to_string(saves) + " save(s) of all records");
    EXPECT_EQ(saves, 1);
    // What the store holds is the last colour.
    RurozSaveDataGuns::GunSave().Clear();
    RurozData::Instance()->GetSave("GunDatabase")->Load();
    ASSERT_NE(RurozSaveDataGuns::GunSave().Find(5), nullptr);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->baseGunColor, RurozColorpicker::ColorToInt(last));
    // The frame that saved also has to end the wait for a save. If it did not, each of these
    // frames would write all records again.
    RunFrames(3);
    EXPECT_EQ(RurozWorkbenchDetailsPanel::saveCount() - before, 1) << "quiet frames save nothing";
}

}  // namespace
