/*
 * Checks how a Loadout turns into text and back, and how swapping its pieces moves the equipped
 * counts. The loadout holds ids, while the counts live in the static Inventory::equipmentStatus,
 * which the fixture fills before each test. A swap sets the slot and, for the gun and the parts,
 * takes one from the old id's count and adds one to the new id's. The getters look an id up in the
 * catalogue.
 */
#include <gtest/gtest.h>

#include "combat/RecordsTestFixture.h"
#include "combat/equipment/Loadout.h"

namespace {

// Thirteen ids joined by twelve stars. The four stars after the rail system enclose three empty
// slots: side rail, upper rail and grip.
constexpr const char* kDefaultText =
    "gunM4*stockLE6*triggerMILSPEC*magazineUSGI30*opticsCarryHandle*barrel145*railSystemM4Grips****"
    "muzzleA2Birdcage*none*none";

class LoadoutTest : public RecordsTest {
protected:
    // The base set-up comes first, and the Inventory then fills the static catalogue and counts
    // that the tests read.
    void SetUp() override {
        RecordsTest::SetUp();
        inventory = std::make_unique<Inventory>();
    }
    static int32_t Equipped(const std::string& id) { return Inventory::equipmentStatus.at(id).equipped; }

    std::unique_ptr<Inventory> inventory;
};

}  // namespace

TEST_F(LoadoutTest, TextFormOfTheDefaultLoadout) {
    Loadout standard(true);
    EXPECT_EQ(standard.Save(), kDefaultText);
    EXPECT_TRUE(standard.alternateUniform.empty());
    EXPECT_TRUE(standard.facegear.empty());
    EXPECT_TRUE(standard.uniform.empty());
    EXPECT_EQ(Loadout(false).Save(), "************");
}

TEST_F(LoadoutTest, TextFormRoundTripsWithSideRailBeforeUpperRail) {
    Loadout loaded(kDefaultText);
    EXPECT_EQ(loaded.Save(), kDefaultText);
    EXPECT_EQ(loaded.gunId, "gunM4");

    // Distinct texts in all slots would expose two swapped ones. The fourteenth field is ignored
    // and does not come back in Save.
    Loadout parts("g*s*t*m*o*b*r*SIDE*UPPER*grip*muz*i0*i1*extra");
    EXPECT_EQ(parts.sideRailId, "SIDE");
    EXPECT_EQ(parts.upperRailId, "UPPER");
    EXPECT_EQ(parts.invSlot1, "i1");
    EXPECT_EQ(parts.Save(), "g*s*t*m*o*b*r*SIDE*UPPER*grip*muz*i0*i1");
}

TEST_F(LoadoutTest, LoadOfEmptyOrShortTextKeepsTheRest) {
    Loadout loadout(true);
    loadout.Load("");
    EXPECT_EQ(loadout.Save(), kDefaultText);

    // Two fields replace the first two ids; the other eleven keep their values.
    loadout.Load("gunMP5*stockX");
    EXPECT_EQ(loadout.gunId, "gunMP5");
    EXPECT_EQ(loadout.stockId, "stockX");
    EXPECT_EQ(loadout.triggerId, "triggerMILSPEC");
    EXPECT_TRUE(Logged("holds 2 of 13 ids"));
}

// Swapping to the same gun or to no gun is refused and moves no count.
TEST_F(LoadoutTest, GunSwapMovesOneEquippedCount) {
    Loadout loadout(true);
    EXPECT_FALSE(loadout.swapGun("gunM4"));
    EXPECT_FALSE(loadout.swapGun(""));
    EXPECT_EQ(Equipped("gunM4"), 0);
    EXPECT_EQ(Equipped("gunMP5"), 0);

    EXPECT_TRUE(loadout.swapGun("gunMP5"));
    EXPECT_EQ(loadout.gunId, "gunMP5");
    // Creating the default loadout counts nothing as equipped, so gunM4 goes from 0 to -1 when it
    // is taken off.
    EXPECT_EQ(Equipped("gunM4"), -1);
    EXPECT_EQ(Equipped("gunMP5"), 1);
}

// Unlike the gun, a part may be swapped for an empty id, which gives the old part back and adds no
// count. The same id again is refused.
TEST_F(LoadoutTest, PartSwapsCountBothSidesAndMayEmptyTheSlot) {
    Loadout loadout(true);
    EXPECT_TRUE(loadout.swapGrip("gripVertical"));
    EXPECT_EQ(Equipped("gripVertical"), 1);
    EXPECT_TRUE(loadout.swapGrip("gripAngled"));
    EXPECT_EQ(Equipped("gripVertical"), 0);
    EXPECT_EQ(Equipped("gripAngled"), 1);
    EXPECT_FALSE(loadout.swapGrip("gripAngled"));
    EXPECT_TRUE(loadout.swapGrip(""));
    EXPECT_EQ(Equipped("gripAngled"), 0);
    EXPECT_TRUE(loadout.gripId.empty());

    // Every part slot behaves alike, stock pieces included.
    EXPECT_TRUE(loadout.swapOptics("opticsRedDot"));
    EXPECT_EQ(Equipped("opticsCarryHandle"), -1);
    EXPECT_EQ(Equipped("opticsRedDot"), 1);
}

// Even the same item a second time is accepted. The id "none" has no catalogue record, so its
// getter answers null.
TEST_F(LoadoutTest, ItemSlotSwapsAlwaysSucceedAndCountNothing) {
    Loadout loadout(true);
    EXPECT_TRUE(loadout.swapInvSlot0("conGenericMedpack"));
    EXPECT_TRUE(loadout.swapInvSlot0("conGenericMedpack"));
    EXPECT_TRUE(loadout.swapInvSlot1("none"));
    EXPECT_EQ(Equipped("conGenericMedpack"), 0);
    EXPECT_EQ(loadout.getInvSlot0(), Inventory::allEquipment.find("conGenericMedpack"));
    EXPECT_EQ(loadout.getInvSlot1(), nullptr);
}

// The old muzzle is still counted down, 0 - 1 = -1, although the new id has no count to raise.
TEST_F(LoadoutTest, SwapsOfUnknownIdsSetTheSlotAndLogTheMissingCount) {
    Loadout loadout(true);
    EXPECT_TRUE(loadout.swapMuzzle("muzzleFromAnOlderList"));
    EXPECT_EQ(loadout.muzzleId, "muzzleFromAnOlderList");
    EXPECT_EQ(Equipped("muzzleA2Birdcage"), -1);
    EXPECT_TRUE(Logged("holds no item \"muzzleFromAnOlderList\""));
    EXPECT_EQ(loadout.getMuzzle(), nullptr);
}

TEST_F(LoadoutTest, GettersAnswerTheCatalogueRecords) {
    Loadout loadout(true);
    EXPECT_EQ(loadout.getGun(), Inventory::allEquipment.find("gunM4"));
    EXPECT_EQ(loadout.getSideRail(), nullptr);
    EXPECT_EQ(loadout.getRailSystem()->equipmentType, EquipmentPiece::EquipmentType::RailSystem);
}

TEST_F(LoadoutTest, CopyIsIndependent) {
    Loadout original(true);
    original.rurozGunID = 3;
    original.alternateHelmet = "helmetB";
    Loadout copy = original.Copy();
    EXPECT_EQ(copy.Save(), original.Save());
    EXPECT_EQ(copy.rurozGunID, 3);
    EXPECT_EQ(copy.alternateHelmet, "helmetB");
    copy.gunId = "gunMP5";
    EXPECT_EQ(original.gunId, "gunM4");
}

// Grip and optic go from 1 back to 0, and stock pieces stay at 0. The medpack ends at -1 because
// its slot swap never counted it as equipped. The ids stay in the loadout, so its text is
// unchanged by the return.
TEST_F(LoadoutTest, RestoringGivesBackOnlyNonStockPieces) {
    Loadout loadout(true);
    loadout.swapGrip("gripVertical");
    loadout.swapOptics("opticsRedDot");
    loadout.swapInvSlot0("conGenericMedpack");
    loadout.RestoreEquippedItemsToPool();
    EXPECT_EQ(Equipped("gripVertical"), 0);
    EXPECT_EQ(Equipped("opticsRedDot"), 0);
    EXPECT_EQ(Equipped("conGenericMedpack"), -1);
    EXPECT_EQ(Equipped("stockLE6"), 0);
    EXPECT_EQ(Equipped("gunM4"), 0);
    EXPECT_EQ(loadout.gripId, "gripVertical");
}
