/*
 * Describes one enemy at a time on a sliding bar, with a close-up picture drawn by a second
 * camera. build makes the widgets, slideOutInfoBar brings the bar in and picks the first visible
 * enemy, and the arrows or a tap caught in Update choose another. Each choice sets
 * selectedEnemyIndex, a position in the GameManager's enemy list with -1 for nobody, and then
 * calls setInfo to fill the bar. The close-up works by layers: showDetailsStuff moves the enemy to
 * the layer its camera draws, so he has to be put back on the enemy layer before the index passes
 * to another.
 */
#include "presentation/hud/CharacterInfoBar.h"

#include <algorithm>
#include <optional>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/math/Numbers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Widget.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/HudWidgetKit.h"
#include "shell/LocStrings.h"
#include "shell/VykInput.h"

using Kit = HudWidgetKit;

namespace {
// Both places are relative to the anchor, not to the screen. On a canvas 1280 wide the anchor
// stands at x 310, so the bar's centre rests at 188.6 when out and at 1460 when in.
constexpr engine::Vector3 kBarOut{-121.4f, 10.181f, -47};
constexpr engine::Vector3 kBarIn{1150, 10.181f, -47};

GameManager* battle() {
    return GameManager::m.get();
}
// Null when there is no battle, for -1, for an index past the list, or when the entry itself is
// empty. Callers can pass selectedEnemyIndex unchecked, but have to test the result.
EnemyCharacter* enemyAt(int index) {
    GameManager* gm = battle();
    if (!gm || index < 0 || size_t(index) >= gm->enemyCharacters.size()) return nullptr;
    return gm->enemyCharacters[size_t(index)].get();
}
// Dead and hidden enemies keep their positions in the list, so the searches step over them by this
// test.
bool visible(int index) {
    const EnemyCharacter* e = enemyAt(index);
    return e && !e->isDead() && !e->look.isHidden;
}
int enemyCount() {
    GameManager* gm = battle();
    return gm ? int(gm->enemyCharacters.size()) : 0;
}
// The class name goes into the sprite name as it is spelled: "Heavy" gives "EnemyFace_Heavy", or
// "EnemyFace_Heavy_faded" while the close-up is open.
std::string faceSprite(const EnemyCharacter& e, bool faded) {
    return "EnemyFace_" + e.enemyClass + (faded ? "_faded" : "");
}
}  // namespace

// The match is exact, case included, and an unknown class gets an empty text. The line breaks are
// part of the layout of the details label.
std::string CharacterInfoBar::classDescription(const std::string& enemyClass) {
    if (enemyClass == "Grunt")
        return "Not well trained and often times unpredictable, the grunt\nis only formidable in groups.";
    if (enemyClass == "Commander")
        return "Trained and capable, he can and will inspire units\nto rally against any aggressor while "
               "being "
               "formidable himself.";
    if (enemyClass == "Assault")
        return "Attacking without regard for his own safety, he will do\nwhatever it takes to take his "
               "target "
               "down.";
    if (enemyClass == "Heavy")
        return "Sacrificing mobility for armor, the heavy wears\nmultiple layers of steel plate and kevlar. "
               "He "
               "will move\ntowards his target without regard for incoming fire.";
    if (enemyClass == "Marksman")
        return "Trained with long range weaponry to some degree, he\nwill fire after a lengthy acquisition "
               "of any "
               "target\nin his scope.";
    return {};
}

// Needs the buttons to exist, as it dereferences them without a test; build calls it once they are
// made.
void CharacterInfoBar::dressInfoButtons() {
    const engine::Color onPlate{0.1f, 0.12f, 0.15f, 1};
    for (engine::Object* step : {sitRepLeftButton.get(), sitRepRightButton.get()}) {
        engine::Sprite& arrow = Kit::sprite(step->name() + "Icon", *step, {}, 32, 28, "QV_Icons_arrowNext");
        arrow.color = onPlate;
        // Both arrows use the same sprite, so the left one is turned half round.
        if (step == sitRepLeftButton.get()) arrow.transform().setLocalEulerAngles({0, 0, 180});
    }
    engine::Label& details = Kit::label("InfoDetailButtonText", *sitRepInfoButton, {}, 14, "DETAILS");
    details.color = onPlate;
    Kit::sprite("InfoXButtonIcon", *sitRepXButton, {}, 28, 28, "Cross");
}

void CharacterInfoBar::build(engine::Object& uiParent, engine::Object& dispatchTarget) {
    anchor = &Kit::node("InfoBarAnchor", uiParent);
    // Only the anchor is needed here, so the layout can be set before the bar exists and again
    // whenever the canvas width changes.
    layout(Kit::canvasWidth(uiParent));
    sitRepInfoBar = &Kit::node("SitRepInfoBar", *anchor, kBarIn);
    engine::Object& bar = *sitRepInfoBar;
    Kit::sprite("SitRepInfoBarBackground", bar, {}, 420, 200, "White").color = {0, 0, 0, 0.6f};
    characterNameText = &Kit::label("CharacterNameText", bar, {20, 70, 0}, 18);
    characterGunText = &Kit::label("CharacterGunText", bar, {20, 45, 0}, 14);
    enemyFace = &Kit::sprite("EnemyFace", bar, {-150, 30, 0}, 90, 90, "");
    // Without a chosen enemy there is no face to show.
    enemyFace->gameObject()->SetActive(false);
    healthGroup = &Kit::node("EnemyHealthGroup", bar, {20, 15, 0});
    armorGroup = &Kit::node("EnemyArmorGroup", bar, {20, -10, 0});
    armorNoneText = &Kit::label("ArmorNoneText", *armorGroup, {-70, 0, 0}, 14);
    for (int i = 0; i < kTicks; ++i) {
        healthTicks.emplace_back(&Kit::sprite("EnemyHealthTick" + std::to_string(i), *healthGroup,
                                              {-70 + 20.f * float(i), 0, 0}, 16, 12, "White"));
        armorTicks.emplace_back(&Kit::sprite("EnemyArmorTick" + std::to_string(i), *armorGroup,
                                             {-70 + 20.f * float(i), 0, 0}, 16, 12, "White"));
    }
    stateGroup = &Kit::node("EnemyStateGroup", bar, {20, -40, 0});
    characterStateText = &Kit::label("CharacterStateText", *stateGroup, {0, 0, 0}, 14);
    characterStateText2 = &Kit::label("CharacterStateText2", *stateGroup, {0, -20, 0}, 14);
    coverIcon = &Kit::sprite("EnemyCoverIcon", bar, {150, 30, 0}, 40, 40, "QV_Icon_shield_dashed");
    visibleIcon = &Kit::sprite("EnemyVisibleIcon", bar, {150, -20, 0}, 40, 40, "QV_Icons_visible");
    sitRepLeftButton =
        Kit::button("InfoLeftButton", bar, {-190, -80, 0}, 60, 40, Kit::kWhiteButton, dispatchTarget)
            .gameObject();
    sitRepRightButton =
        Kit::button("InfoRightButton", bar, {-120, -80, 0}, 60, 40, Kit::kWhiteButton, dispatchTarget)
            .gameObject();
    sitRepInfoButton =
        Kit::button("InfoDetailButton", bar, {60, -80, 0}, 80, 40, Kit::kWhiteButton, dispatchTarget)
            .gameObject();
    // A second reference to the same button: setInfo shows and hides it as infoButton, the slides
    // as sitRepInfoButton.
    infoButton = sitRepInfoButton;
    sitRepXButton =
        Kit::button("InfoXButton", bar, {180, 80, 0}, 40, 40, Kit::kWhiteButton, dispatchTarget).gameObject();
    // What each button does, drawn on its white plate: the arrows step, "DETAILS" opens the close-up, the
    // cross closes.
    dressInfoButtons();
    // Below the bar: above it the picture would leave the top of the screen.
    detailsStuff = &Kit::node("EnemyDetails", bar, {0, -205, 0});
    Kit::sprite("EnemyDetailsBackground", *detailsStuff, {}, 420, 240, "White").color = {0, 0, 0, 0.6f};
    detailClassName = &Kit::label("DetailClassName", *detailsStuff, {0, 100, 0}, 18);
    detailDesc = &Kit::label("DetailDesc", *detailsStuff, {0, -80, 0}, 12);
    // The picture's corners: empty widgets, so the toolkit answers where they stand on the screen.
    camBottomLeft = &Kit::node("EnemyCamBottomLeft", *detailsStuff, {-100, -60, 0});
    camUpperRight = &Kit::node("EnemyCamUpperRight", *detailsStuff, {100, 90, 0});
    for (engine::Object* corner : {camBottomLeft.get(), camUpperRight.get()}) {
        auto* w = corner->AddComponent<engine::Widget>();
        w->width = w->height = 0;
    }
    sitRepDetailXButton = Kit::button("InfoDetailXButton", *detailsStuff, {180, 100, 0}, 40, 40,
                                      Kit::kWhiteButton, dispatchTarget)
                              .gameObject();
    Kit::sprite("InfoDetailXButtonIcon", *sitRepDetailXButton, {}, 28, 28, "Cross");
    engine::Object& cam = Kit::node("EnemyCamera", bar);
    enemyCamera = cam.AddComponent<engine::Camera>();
    // The camera draws this one layer and nothing else, which is why an enemy appears in the
    // picture only while he is on it.
    enemyCamera->cullingMask = int32_t(1u << kCloseUpLayer);
    enemyCamera->depth = 5;
    enemyCamera->setEnabled(false);
    cam.SetActive(false);
    Kit::show(detailsStuff.get(), false);
    // The buttons stay hidden until the bar has finished sliding out; infoBarOut shows them.
    for (engine::Object* o : {sitRepLeftButton.get(), sitRepRightButton.get(), sitRepXButton.get(),
                              sitRepInfoButton.get(), sitRepDetailXButton.get()})
        Kit::show(o, false);
    // The ring starts without a parent; setInfo hangs it under the enemy being described.
    selectedEnemyCircle = engine::Object::Create("SelectedEnemyCircle");
    Kit::show(selectedEnemyCircle.get(), false);
}

void CharacterInfoBar::layout(float canvasWidth) {
    if (engine::Object* a = anchor.get()) a->transform().setLocalPosition({canvasWidth * 0.5f - 330, 250, 0});
}

// --- The searches.

int CharacterInfoBar::getNextEnemyIndex() const {
    const int n = enemyCount();
    // With nobody chosen the search starts at the front of the list and may return any visible
    // enemy.
    if (selectedEnemyIndex < 0) {
        for (int i = 0; i < n; ++i)
            if (visible(i)) return i;
        return -1;
    }
    // Starts after the chosen enemy and wraps round, leaving him out: with four enemies and index
    // 2 it tries 3, 0, 1. So -1 means that no other enemy is visible, even if the chosen one still
    // is.
    for (int k = 1; k < n; ++k)
        if (int i = (selectedEnemyIndex + k) % n; visible(i)) return i;
    return -1;
}

int CharacterInfoBar::getPrevEnemyIndex() const {
    const int n = enemyCount();
    if (selectedEnemyIndex < 0) {
        for (int i = n - 1; i >= 0; --i)
            if (visible(i)) return i;
        return -1;
    }
    // The same walk backwards: with four enemies and index 1 it tries 0, 3, 2. The length is added
    // because the remainder of a negative number would be negative in C++.
    for (int k = 1; k < n; ++k) {
        int i = selectedEnemyIndex - k;
        if (i < 0) i += n;
        if (visible(i)) return i;
    }
    return -1;
}

void CharacterInfoBar::initialize() {
    // Clearing the index first makes the search begin at the front. If it finds nobody, setInfo
    // still has to run, to put up the "No Visible Enemies" state.
    selectedEnemyIndex = -1;
    if (!setNextEnemy()) setInfo();
}

bool CharacterInfoBar::setNextEnemy() {
    const int next = getNextEnemyIndex();
    if (next < 0) return false;
    // This has to come before the index changes, since the enemy to take off the close-up layer is
    // found through it. When the search fails, the function has already returned and the bar keeps
    // its present enemy.
    removeEnemyFromCamera();
    selectedEnemyIndex = next;
    setInfo();
    return true;
}

bool CharacterInfoBar::setPrevEnemy() {
    const int prev = getPrevEnemyIndex();
    if (prev < 0) return false;
    removeEnemyFromCamera();
    selectedEnemyIndex = prev;
    setInfo();
    return true;
}

void CharacterInfoBar::selectEnemy(EnemyCharacter& enemy) {
    GameManager* gm = battle();
    if (!gm) return;
    for (size_t i = 0; i < gm->enemyCharacters.size(); ++i) {
        // Enemies are matched by address; one that is not in the list leaves the selection as it
        // was. Choosing the same enemy again just refreshes the bar.
        if (gm->enemyCharacters[i].get() != &enemy) continue;
        // The one described before leaves the close-up layer, else he stays drawn by the close-up camera
        // beside the new one.
        if (int(i) != selectedEnemyIndex) removeEnemyFromCamera();
        selectedEnemyIndex = int(i);
        setInfo();
    }
}

void CharacterInfoBar::removeEnemyFromCamera() {
    if (EnemyCharacter* e = enemyAt(selectedEnemyIndex)) e->gameObject()->SetLayerRecursively(kEnemyLayer);
}

// --- The refresh.

void CharacterInfoBar::setStateText(const std::string& text) {
    // The first word goes to the upper label, the second to the lower, and further ones are
    // dropped. The order of the calls in setInfo is therefore the order of priority, and both
    // flags have to be reset before each round.
    if (!setFirstDesc) {
        setFirstDesc = true;
        if (characterStateText) characterStateText->text = text;
    } else if (!setSecondDesc) {
        setSecondDesc = true;
        if (characterStateText2) characterStateText2->text = text;
    }
}

void CharacterInfoBar::setInfo() {
    EnemyCharacter* e = enemyAt(selectedEnemyIndex);
    GameManager* gm = battle();
    if (!e || !gm) {
        if (characterNameText) characterNameText->text = "No Visible Enemies";
        if (characterGunText) characterGunText->text.clear();
        for (engine::Object* o : {selectedEnemyCircle.get(), healthGroup.get(), armorGroup.get(),
                                  stateGroup.get(), infoButton.get()})
            Kit::show(o, false);
        for (engine::Sprite* s : {coverIcon.get(), visibleIcon.get(), enemyFace.get()})
            if (s) s->gameObject()->SetActive(false);
        // Also closes an open close-up and returns its camera to the bar, as there is nobody left
        // to film.
        hideDetailsStuff();
        return;
    }
    Kit::show(infoButton.get(), true);
    if (enemyFace) {
        enemyFace->gameObject()->SetActive(true);
        enemyFace->spriteName = faceSprite(*e, false);
    }
    // With the details open, the camera and the layer pass to the new enemy. This must follow the
    // plain face set above, because showDetailsStuff replaces it with the faded one.
    if (detailsUp) showDetailsStuff();

    // Capitals are for display only: classDescription below gets the original spelling, as it
    // would not recognise "GRUNT".
    const std::string cls = engine::Numbers::ToUpperInvariant(e->enemyClass);
    if (characterNameText) characterNameText->text = "CLASS: " + cls;
    if (detailClassName) detailClassName->text = cls;
    if (detailDesc) detailDesc->text = classDescription(e->enemyClass);
    if (characterGunText)
        characterGunText->text = engine::Numbers::ToUpperInvariant(LocStrings::strings[e->gear.defaultGun]);

    // As a child at the enemy's origin the ring follows him about. Position and scale are set
    // again because it may come from another enemy.
    if (engine::Object* ring = selectedEnemyCircle.get()) {
        ring->SetActive(true);
        ring->SetParent(e->gameObject(), false);
        ring->transform().setLocalPosition({0, 0, 0});
        ring->transform().setLocalScale({1, 1, 1});
    }
    if (GameCamera* cam = gm->gameCamera.get()) cam->CenterOverGuy(e->MyGridCell());

    // Health and armour as eighths of the ring's maxima; without a ring the character's own figures serve.
    const float ringHealth = float(e->life.maxHealth - e->life.maxArmor);
    // Armour can come from maxArmor, which is a part of maxHealth, or from fakeArmor; the larger
    // one sets the scale of the armour ticks.
    const float ringArmor = float(std::max(e->life.maxArmor, e->fakeArmor));
    const float M = float(e->life.maxHealth), H = float(e->life.health), F = float(e->fakeArmor);
    // a is the share of the maximum shown as health and b the share shown as armour. With
    // maxHealth 100 and maxArmor 40, a is 60 and b is 40. Damage comes off the armour first: at
    // health 70, H - a is 10, so of the armour ticks at 0, 5, 10 and so on the first two are
    // bright and the rest dim, while the health ticks are all bright.
    float a = std::min(M, ringHealth);
    Kit::show(healthGroup.get(), true);
    Kit::show(armorGroup.get(), true);
    if (M > ringHealth || F > 0) {
        if (armorNoneText) armorNoneText->text.clear();
        float b = M - ringHealth;
        // Fake armour larger than the real share takes its part out of the health row. With
        // maxHealth 100, no maxArmor and fakeArmor 20, b becomes 20 and a 80, so the health ticks
        // at 0 to 75 show and the one at 87.5 is hidden.
        if (b < F) {
            b = F;
            a = M - F;
        }
        for (size_t i = 0; i < armorTicks.size(); ++i) {
            engine::Sprite* t = armorTicks[i].get();
            if (!t) continue;
            const float threshold = float(i) * ringArmor * 0.125f;
            t->gameObject()->SetActive(threshold < b);
            t->color = {1, 1, 1, threshold < H - a ? 1.f : 0.5f};
        }
    } else {
        for (auto& t : armorTicks)
            if (t) t->gameObject()->SetActive(false);
        if (armorNoneText) armorNoneText->text = "NONE";
    }
    // A tick is hidden when it lies beyond the enemy's maximum and dimmed when its health is lost.
    // On a scale of 60 the ticks stand 7.5 apart, so at health 45 those from 0 to 37.5 are bright
    // and the one at exactly 45 is dim.
    for (size_t i = 0; i < healthTicks.size(); ++i) {
        engine::Sprite* t = healthTicks[i].get();
        if (!t) continue;
        const float threshold = float(i) * ringHealth * 0.125f;
        t->gameObject()->SetActive(threshold < a);
        t->color = {1, 1, 1, threshold < H ? 1.f : 0.5f};
    }

    // Sight and cover against the focused soldier.
    Kit::show(stateGroup.get(), true);
    if (coverIcon) coverIcon->gameObject()->SetActive(true);
    PlayerCharacter* s = gm->currentlyFocusedOnSoldier.get();
    GridCell* eCell = e->MyGridCell();
    // Without a focused soldier or a cell for the enemy all three stay false: the eye is hidden
    // and the shield is the dashed one.
    bool seen = false, full = false, half = false;
    if (s && eCell) {
        // An enemy leaning out of his cell also counts as seen when the soldier sees the cell he
        // leans into.
        seen = s->canSeeTargetCell(*eCell) || (e->body.isLeaning && e->sight.cellLeaningInto &&
                                               s->canSeeTargetCell(*e->sight.cellLeaningInto));
        GridCell* ref =
            s->body.isLeaning && s->sight.cellLeaningInto ? s->sight.cellLeaningInto : s->MyGridCell();
        full = eCell->hasFullCoverFromCharacter(*e, *s);
        // An unseen enemy counts as fully covered if neither turning nor changing the lean would
        // bring him into sight. If turning would do, he is merely behind the soldier's view, and
        // the half-cover test decides the icon.
        if (!seen && !full)
            full =
                !s->couldSeeTargetCellByTurning(*eCell) && !s->couldSeeTargetCellByTurningChangeLean(*eCell);
        // Half cover is measured from the cell the soldier leans into, if he is leaning, and
        // otherwise from his own.
        half = ref && eCell->hasHalfCoverFromCell(*ref);
    }
    if (visibleIcon) visibleIcon->gameObject()->SetActive(seen);
    if (coverIcon)
        coverIcon->spriteName = full   ? "UI_ICON_cover_full"
                                : half ? "UI_ICON_cover_half"
                                       : "QV_Icon_shield_dashed";

    // Up to two state words.
    setFirstDesc = setSecondDesc = false;
    if (characterStateText) characterStateText->text.clear();
    if (characterStateText2) characterStateText2->text.clear();
    if (e->status.statusEffects.empty() && e->look.confusedParticle && e->look.confusedParticle->isPlaying())
        setStateText("DISORIENTED");
    // The cast gives null both for no target and for a target that is not a player's soldier, so
    // neither counts as engaged.
    const auto* target = dynamic_cast<const PlayerCharacter*>(e->aim.personShootingAt.get());
    const bool engaged = target && !target->isOutOfTheGame();
    if (engaged) setStateText("ENGAGED");
    // At most one word comes from this chain, and patrolling outranks a marksman's readiness. An
    // alerted, engaged enemy gets none from it, having had "ENGAGED" above.
    const bool patrols = e->myPatrolInfo && e->myPatrolInfo->doesPatrol;
    if (!e->isAlerted && patrols)
        setStateText("PATROLLING");
    else if (e->isMarksman && !engaged)
        setStateText("READY");
    else if (!e->isAlerted)
        setStateText("UNAWARE");
    else if (!engaged)
        setStateText("ALERTED");
    // Last, so it shows only if a label is still free: an enemy who is already "DISORIENTED" and
    // "ENGAGED" does not get it.
    if (e->life.health <= e->life.maxHealth / 2) setStateText("WOUNDED");
}

// --- The details.

void CharacterInfoBar::showDetailsStuff() {
    Kit::show(cameraButton.get(), false);
    detailsUp = true;
    Kit::show(detailsStuff.get(), true);
    EnemyCharacter* e = enemyAt(selectedEnemyIndex);
    if (engine::Camera* cam = enemyCamera.get()) {
        cam->gameObject()->SetActive(true);
        cam->setEnabled(true);
        if (e) {
            // As the enemy's child the camera moves and turns with him. It stands about 8.4 units
            // along his local z, turned half round to look back at him; the pitch of 347.37 is a
            // tilt of -12.63 degrees.
            cam->gameObject()->SetParent(e->gameObject(), false);
            cam->gameObject()->transform().setLocalPosition({0, 0.3506844f, 8.435798f});
            cam->gameObject()->transform().setLocalEulerAngles({347.3709f, 180, 0});
        }
    }
    if (e) {
        // The whole object tree changes layer, since his meshes may sit on child objects and the
        // camera draws by layer.
        e->gameObject()->SetLayerRecursively(kCloseUpLayer);
        if (enemyFace) enemyFace->spriteName = faceSprite(*e, true);
    }
}

void CharacterInfoBar::hideDetailsStuff() {
    Kit::show(cameraButton.get(), true);
    detailsUp = false;
    Kit::show(detailsStuff.get(), false);
    if (engine::Camera* cam = enemyCamera.get()) {
        // The camera goes back under the bar, so it no longer depends on the enemy it was filming.
        cam->gameObject()->SetParent(sitRepInfoBar.get(), false);
        cam->setEnabled(false);
        cam->gameObject()->SetActive(false);
    }
    // Uses the current index, so the details must be closed while it still names the enemy who was
    // filmed.
    if (EnemyCharacter* e = enemyAt(selectedEnemyIndex)) {
        if (enemyFace) enemyFace->spriteName = faceSprite(*e, false);
        e->gameObject()->SetLayerRecursively(kEnemyLayer);
    }
}

void CharacterInfoBar::toggleDetails() {
    if (detailsUp)
        hideDetailsStuff();
    else
        showDetailsStuff();
}

// --- The slides.

void CharacterInfoBar::slideOutInfoBar() {
    isInfoBarOut = true;
    if (engine::Object* bar = sitRepInfoBar.get()) {
        // The callback runs when the move ends, by which time this component may be gone; it
        // therefore holds a Ref and tests it instead of using a bare this.
        engine::Ref<CharacterInfoBar> self(this);
        Kit::moveLocal(*bar, kBarOut, 0.3f, true, [self] {
            if (self) self->infoBarOut();
        });
    }
    // The bar is filled while it is still moving, so it arrives with its text in place.
    initialize();
}

void CharacterInfoBar::infoBarOut() {
    for (engine::Object* o : {sitRepLeftButton.get(), sitRepRightButton.get(), sitRepXButton.get(),
                              sitRepInfoButton.get(), sitRepDetailXButton.get()})
        Kit::show(o, true);
    // With nobody to describe the details stay shut.
    if (selectedEnemyIndex < 0) Kit::show(sitRepInfoButton.get(), false);
}

void CharacterInfoBar::slideInInfoBar() {
    hideDetailsStuff();
    Kit::show(sitRepInfoBar.get(), true);
    isInfoBarOut = false;
    for (engine::Object* o : {sitRepLeftButton.get(), sitRepRightButton.get(), sitRepXButton.get(),
                              sitRepInfoButton.get(), sitRepDetailXButton.get()})
        Kit::show(o, false);
    // The index is left as it is; the next slide out resets it through initialize.
    removeEnemyFromCamera();
    Kit::show(selectedEnemyCircle.get(), false);
    if (engine::Object* bar = sitRepInfoBar.get()) Kit::moveLocal(*bar, kBarIn, 0.3f, true);
}

// The view-switch button would lie in the bar's way on a narrow screen where the bar reaches the corner it
// sits in. Ours keeps to the top-left corner, clear of the bar on every screen: the slides keep it where
// its corner puts it (the layout's anchor), holding its collider off for their time as a lift would.
void CharacterInfoBar::slideCameraButtonUp() {
    engine::Object* button = cameraButton.get();
    if (!button) return;
    // The collider comes back in cameraButtonDoneMoving. The test for a missing button stands
    // before this line because no move would then be started to switch it on again.
    Kit::show(cameraToggleCollider.get(), false);
    engine::Ref<CharacterInfoBar> self(this);
    Kit::moveLocal(*button, button->transform().localPosition(), 0.3f, true, [self] {
        if (self) self->cameraButtonDoneMoving();
    });
}

void CharacterInfoBar::slideCameraButtonDown() {
    slideCameraButtonUp();
}

void CharacterInfoBar::cameraButtonDoneMoving() {
    Kit::show(cameraToggleCollider.get(), true);
}

// True means the id belonged to the bar, even when an arrow found no other enemy. "InfoXButton" is
// not among them and returns false, which leaves closing the bar to the caller.
bool CharacterInfoBar::ButtonPressed(const std::string& id) {
    if (id == "InfoRightButton") return setNextEnemy(), true;
    if (id == "InfoLeftButton") return setPrevEnemy(), true;
    if (id == "InfoDetailButton") return toggleDetails(), true;
    if (id == "InfoDetailXButton") return hideDetailsStuff(), true;
    return false;
}

// --- The tap selection.

void CharacterInfoBar::fitEnemyCamera() {
    engine::Camera* cam = enemyCamera.get();
    auto* bl = camBottomLeft ? camBottomLeft->GetComponent<engine::Widget>() : nullptr;
    auto* ur = camUpperRight ? camUpperRight->GetComponent<engine::Widget>() : nullptr;
    if (!cam || !bl || !ur) return;
    // Either corner may have no screen position, and the camera then keeps its former rectangle.
    // Corners at (400, 200) and (600, 350) give a picture at (400, 200) that is 200 wide and 150
    // high.
    const std::optional<engine::Vector2> corner = bl->ScreenCenter(), far = ur->ScreenCenter();
    if (!corner || !far) return;
    cam->setPixelRect({corner->x, corner->y, far->x - corner->x, far->y - corner->y});
}

void CharacterInfoBar::Update() {
    GameManager* gm = battle();
    if (!gm || gm->state != GameManager::GameState::ViewingInfo) return;
    // Input is brought up to date before the finger and button queries below read it.
    VykInput::Tick();
    GameCamera* gameCam = gm->gameCamera.get();
    engine::Camera* cam = gameCam ? gameCam->gameObject()->GetComponent<engine::Camera>() : nullptr;
    const bool overWidget = engine::UiInput::hovered() != nullptr;
    if ((!cam || !cam->enabled()) && !overWidget) return;
    // Repeated on each such frame, so the picture stays in its frame while the bar slides or the
    // screen changes size.
    fitEnemyCamera();
    // A tap is one finger released without having moved since it went down, which keeps drags from
    // selecting. Over a widget the release belongs to that widget and must not also pick an enemy
    // behind it.
    if (VykInput::multipleFingersDown || !VykInput::GetMouseButtonUp() ||
        VykInput::FingerMovedSinceFirstDown() || overWidget || !cam)
        return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(VykInput::lastPosition), 1000, int32_t(kTapMask),
                                  hit))
        return;
    if (engine::Object* o = hit.gameObject()) {
        // The ray may strike a collider on one of the enemy's child objects, so the character is
        // looked for up the parents.
        if (auto* e = o->GetComponentInParent<EnemyCharacter>()) {
            selectEnemy(*e);
            return;
        }
    }
    // A tap that misses the figure still counts if it lands by his cell. Only the cell's first
    // occupant is considered, and a hidden enemy there is passed over, so that a tap does not give
    // him away.
    GridManager* grid = GridManager::gridManager.get();
    GridCell* cell = grid ? grid->closestCell(hit.point) : nullptr;
    if (!cell || cell->occupants.empty()) return;
    if (auto* e = dynamic_cast<EnemyCharacter*>(cell->occupants.front().get()); e && !e->look.isHidden)
        selectEnemy(*e);
}
