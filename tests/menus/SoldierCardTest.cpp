/*
 * Checks the soldier card: the figures it works out, the words and patch texts it shows, and when
 * it works them out again. The figures come from a record and, where there is one, the soldier's
 * model with its gun and gear; the static functions are tried on records made by hand. For whole
 * cards the tests fill the squad's records, open the menu so that models can be built from them,
 * then create cards and read their labels. A card does not recompute twice in one frame for the
 * same figures, so a frame is run wherever a later Refresh has to count.
 */
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gear.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Templates.h"
#include "engine/ui/Label.h"
#include "menus/WorkbenchFixture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using engine::Object;
using Card = RurozSoldierPreview;

namespace {

class SoldierCardTest : public WorkbenchTest {
protected:
    // A loose record returned by value, so no test changes the saved squad through it. A patch id
    // of -1 means an empty slot.
    static RurozSaveDataSquaddie Soldier(int accuracy, int health, int patch1 = -1, int patch2 = -1) {
        RurozSaveDataSquaddie r;
        r.accuracy = accuracy, r.health = health, r.speed = 50, r.patchID = patch1, r.patchID2 = patch2;
        return r;
    }
    // The four cards of squad 1 on one holder, refreshed once.
    // Squad 1's soldiers each carry a custom gun.
    static void ArmSquad() {
        // Soldiers 1 to 4 get guns 21 to 24. This must run before the models are built, since they
        // take their guns from the records.
        for (int n = 1; n <= 4; ++n) {
            AddGun(20 + n, "Prefab_SOPMOD");
            RurozData::Instance()->GetSquaddie(1, n)->gunId = 20 + n;
        }
    }
    // Index 0 holds soldier 1, so Cards()[2] is soldier 3. The cards live on their holder, and the
    // pointers stay good after the returned array is gone.
    std::array<Card*, 4> Cards() {
        Object* holder = Object::Create("Cards");
        std::array<Card*, 4> cards{};
        for (int i = 0; i < 4; ++i) cards[size_t(i)] = Card::Create(holder, i + 1);
        RunFrames(1);
        return cards;
    }
    static std::string CardText(Card* card, const std::string& child) {
        auto* label = RurozHelper::GetComponent<engine::Label>(card->gameObject(), child);
        return label ? label->text : "<none>";
    }
};

TEST_F(SoldierCardTest, WorkedFiguresFromRatingsPatchesAndGear) {
    // Accuracy 50 with patch 8 and no gun: 62.5 goes to the even neighbour.
    EXPECT_EQ(Card::ComputeFigures(Soldier(50, 50, 8), nullptr).accuracy, 62);
    // 50 x 1.25 = 62.5 again, this time with the patch in the second slot.
    EXPECT_EQ(Card::ComputeFigures(Soldier(50, 50, -1, 8), nullptr).accuracy, 62) << "either slot";
    EXPECT_EQ(Card::ComputeFigures(Soldier(50, 50), nullptr).hitPoints, 200);

    HaveSquad();
    ArmSquad();
    RurozData::Instance()->GetSquaddie(1, 1)->vest = "vestChestRig";
    RurozData::Instance()->GetSquaddie(1, 1)->helmet = "helmetBoonie";
    OpenMenu();
    // Builds the models anew from the records, so the vest and helmet have to be set before this
    // call.
    RurozSoldierMeshes::Instance()->ChangeSquad(1, false, true);
    PlayerCharacter* model = RurozSoldierMeshes::Instance()->GetSoldier(1);
    ASSERT_NE(model, nullptr);
    Gear* vest = RurozSoldierMeshes::GearOn(*model, EquipmentPiece::EquipmentType::BodyArmor);
    Gear* helmet = RurozSoldierMeshes::GearOn(*model, EquipmentPiece::EquipmentType::Helmet);
    ASSERT_TRUE(vest && helmet) << engine::Log::TakeCapture();
    // Fixed values, so that the gear adds 20 + 10 = 30 whatever the two items start with.
    vest->health = 20;
    helmet->health = 10;
    // nearest(200 x 1.25) = 250, + 30 = 280, nearest(280 x 1.05) = 294.
    EXPECT_EQ(Card::ComputeFigures(Soldier(50, 50, 12, 2), model).hitPoints, 294);

    ASSERT_TRUE(model->gear.myGun);
    RurozSaveDataSquaddie sergeant = Soldier(50, 50);
    sergeant.specID = int(CharacterInfo::EnumeratedSpec::WeaponsSergeant);
    // Copied from the sergeant, so the two differ in class alone and the ratio of their power
    // below is the class bonus by itself.
    RurozSaveDataSquaddie medic = sergeant;
    medic.specID = int(CharacterInfo::EnumeratedSpec::Medic);
    medic.special = sergeant.special = 60;
    const float plain = Card::ComputeFigures(medic, model).power;
    // Guards the division: without a working gun the power would be 0.
    ASSERT_GT(plain, 0.f);
    EXPECT_NEAR(Card::ComputeFigures(sergeant, model).power / plain, 1.12f, 1e-4f);
    sergeant.special = 49;
    EXPECT_FLOAT_EQ(Card::ComputeFigures(sergeant, model).power, plain) << "no bonus below 50";
}

TEST_F(SoldierCardTest, LabelBoundsAndPatchTexts) {
    // Both limits belong to the middle band: 0.3 and 0.7 read "MED", 0.29 is still "LOW" and 0.71
    // already "HIGH".
    const struct {
        float fraction;
        const char* label;
    } bounds[] = {{0.f, "LOW"}, {0.29f, "LOW"}, {0.3f, "MED"}, {0.7f, "MED"}, {0.71f, "HIGH"}, {1.f, "HIGH"}};
    for (const auto& b : bounds) EXPECT_EQ(Card::HiMedLo(b.fraction), b.label) << b.fraction;

    RurozSaveDataSquaddie medic;
    medic.specID = int(CharacterInfo::EnumeratedSpec::Medic);
    EXPECT_EQ(Card::patchDescriptionShort(6, medic), "+25% FIRST AID");
    EXPECT_EQ(Card::patchDescriptionShort(7, medic), "+WEAPONS\nSERGEANT CLASS");
    EXPECT_EQ(Card::patchDescriptionShort(16, medic), "+25% DAMAGE\n+25% ACCURACY") << "upper case from 14";
    EXPECT_EQ(Card::patchSprite(29), "tex_Patch_Murica");
    // An id without a picture gives an empty name, the same answer as for the empty slot's -1.
    EXPECT_EQ(Card::patchSprite(35), "");
    EXPECT_EQ(Card::patchDescriptionShort(35, medic), "");
    EXPECT_EQ(Card::patchSprite(-1), "");
}

TEST_F(SoldierCardTest, CardShowsTheSoldierAndASecondRefreshInOneFrameIsNotRecomputed) {
    HaveSquad();
    RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(1, 1);
    record->name = "Ada Stone";
    record->level = 7;
    // The two slots stand for different cases: -1 is an empty slot, which shows its label and no
    // icon, while 35 counts as filled though it has neither text nor picture name.
    record->patchID = -1;
    record->patchID2 = 35;
    OpenMenu();
    Card* card = Cards()[0];
    EXPECT_EQ(CardText(card, "Name"), "Ada Stone");
    EXPECT_EQ(CardText(card, "Level"), "7");
    EXPECT_EQ(CardText(card, "EffectiveAccuracy"),
              "<color='black'>EFFECTIVE ACCURACY: " + std::to_string(card->effectiveAccuracy) + "</color>");
    EXPECT_NE(CardText(card, "MoveSpeed").find(" m/s</color>"), std::string::npos);
    EXPECT_FALSE(RurozHelper::GetChild(card->gameObject(), "Patch1Icon")->activeSelf());
    EXPECT_TRUE(RurozHelper::GetChild(card->gameObject(), "Patch1Label")->activeSelf()) << "empty slot label";
    EXPECT_TRUE(RurozHelper::GetChild(card->gameObject(), "Patch2Icon")->activeSelf())
        << "id 35 shows an icon";
    EXPECT_EQ(CardText(card, "Patch2Desc"), "");
    EXPECT_TRUE(RurozHelper::GetChild(card->gameObject(), "SummaryHiMedLo")->activeSelf()) << "labels first";

    // The count is taken as a starting point because the card has already been refreshed by now.
    const int computed = card->computeCount;
    card->Refresh();
    EXPECT_EQ(card->computeCount, computed) << "same figures, same frame";
    RunFrames(1);
    card->Refresh();
    // Exactly one more: the frame itself computes nothing, the Refresh after it does.
    EXPECT_EQ(card->computeCount, computed + 1) << "next frame";
}

TEST_F(SoldierCardTest, ASoldierWhoseGunCannotBeBuiltStillHasACardAndTheOthersKeepTheirGuns) {
    HaveSquad();
    ArmSquad();
    RurozSaveDataSquaddie* broken = RurozData::Instance()->GetSquaddie(1, 2);
    // A custom gun whose model holds no gun: it cannot be built.
    engine::Templates::Register("Equipment/Guns/MK_BrokenGun", [](Object&) {});
    // The base id is the template's name without "MK_". Template, gun record and gunId must all be
    // in place before the menu builds the models.
    AddGun(99, "BrokenGun");
    broken->gunId = 99;
    broken->accuracy = 41;
    OpenMenu();
    std::array<Card*, 4> cards = Cards();
    // Rebuilt from scratch, the models after the broken one get their guns too.
    RurozSoldierMeshes::Instance()->ChangeSquad(1, false, true);
    // Starts a new frame, so that the refresh below works with the rebuilt models and not with
    // figures from before.
    RunFrames(1);
    for (Card* c : cards) c->Refresh();
    EXPECT_FALSE(cards[1]->soldierMan->gear.myGun);
    // With no gun to alter it, the accuracy is the soldier's own 41, and the power is 0.
    EXPECT_EQ(cards[1]->effectiveAccuracy, 41) << "the rating alone";
    EXPECT_EQ(cards[1]->power, 0.f);
    EXPECT_EQ(CardText(cards[1], "EffectiveAccuracy"), "<color='black'>EFFECTIVE ACCURACY: 41</color>");
    // Indices 2 and 3 matter most: their models are built after the broken one, so a build that
    // gave up at soldier 2 would leave them without guns.
    for (int i : {0, 2, 3}) {
        ASSERT_TRUE(cards[size_t(i)]->soldierMan);
        EXPECT_TRUE(cards[size_t(i)]->soldierMan->gear.myGun) << "soldier " << i + 1 << " keeps his gun";
        EXPECT_GT(cards[size_t(i)]->power, 0.f);
    }
    // The failed build is reported in the log under the model's name, squad 1 and soldier 2.
    EXPECT_NE(engine::Log::TakeCapture().find("no gun for Sq1Squaddie2"), std::string::npos);
}

TEST_F(SoldierCardTest, AfterASquadChangeTheCardFollowsTheNewSquadsSoldier) {
    HaveSquad(1);
    HaveSquad(2);
    RurozData::Instance()->GetSquaddie(1, 3)->name = "First Three";
    RurozData::Instance()->GetSquaddie(2, 3)->name = "Second Three";
    OpenMenu();
    Card* card = Cards()[2];
    EXPECT_EQ(CardText(card, "Name"), "First Three");
    // The card is not told of the change; it picks up the new squad's soldier at its next Refresh.
    PlayerValues::CurrentlySelectedSquadIndex(2);
    RunFrames(1);
    card->Refresh();
    EXPECT_EQ(CardText(card, "Name"), "Second Three");
    RunFrames(1);
    RurozData::Instance()->GetSquaddie(2, 3)->name = "Renamed";
    // RefreshLinks makes the record redraw the cards registered with it, so the new name appears
    // with no Refresh call on the card.
    RurozData::Instance()->GetSquaddie(2, 3)->RefreshLinks();
    EXPECT_EQ(CardText(card, "Name"), "Renamed") << "registered with the new squad's record";
    const int computed = card->computeCount;
    // Without this frame the limit of one computation per frame could hide a redraw set off by the
    // old record, and the unchanged count would prove nothing.
    RunFrames(1);
    RurozData::Instance()->GetSquaddie(1, 3)->RefreshLinks();
    EXPECT_EQ(card->computeCount, computed) << "no longer with the old one";
}

TEST_F(SoldierCardTest, TogglingTheModeStoresItAndSwitchesTheSummaries) {
    HaveSquad();
    OpenMenu();
    Card* card = Cards()[0];
    // The mode is shared by the cards and not kept in one of them. The toggle stores it at once,
    // and this card's summaries are checked after a frame and a Refresh.
    Card::toggleStatMode();
    EXPECT_EQ(ZiruvOrava::GetInt("CurrSoldierStatMode", -1), 1);
    RunFrames(1);
    card->Refresh();
    EXPECT_TRUE(RurozHelper::GetChild(card->gameObject(), "Summary")->activeSelf());
    EXPECT_FALSE(RurozHelper::GetChild(card->gameObject(), "SummaryHiMedLo")->activeSelf());
    // The second toggle leads back to the first mode: stored as 0, which is hiMedLo. The default
    // of -1 matches neither mode, so a missing key would fail.
    Card::toggleStatMode();
    EXPECT_EQ(ZiruvOrava::GetInt("CurrSoldierStatMode", -1), 0);
    EXPECT_EQ(Card::getCurrStatMode(), Card::statMode::hiMedLo);
}

}  // namespace
