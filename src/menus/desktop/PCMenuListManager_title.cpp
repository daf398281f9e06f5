// How the desktop menu comes up: the start-up choice (the process's first entry plays the splash and the
// title, the first return slides the side menu in, later returns resume the last mission location), the
// press-any-key start, the return to the title and the fades that cover the page area between an entry's
// click and its page.
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "menus/desktop/ListClickHandler.h"
#include "menus/desktop/PCBackgroundyLabel.h"
#include "menus/desktop/PCMenu.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"

using Node = PCMenuListManager::MenuNode;

namespace {
PCMenuManager* Pages() {
    return PCMenuManager::instance();
}

// Yields null when there is no manager, when the index is outside the page list or when the entry
// is empty, so callers test the result and skip the step.
engine::Object* PageObject(int index) {
    PCMenuManager* pages = Pages();
    PCMenu* page = pages ? pages->PageAt(index) : nullptr;
    return page ? page->gameObject() : nullptr;
}

void FunLinesUp() {
    if (PCMenuManager* pages = Pages()) pages->MakeFunLinesFadedUp();
}

// Compares just the first track of the playlist in force. If it is already "MainMenu" the music
// plays on, so coming back to the title does not start the track over.
void MenuMusic() {
    const auto& playlist = engine::AudioController::musicPlaylist();
    if (!playlist.empty() && playlist[0] == "MainMenu") return;
    engine::AudioController::StopMusic();
    engine::AudioController::SetMusicPlaylist({"MainMenu", "MainMenu2"});
    engine::AudioController::PlayMusicPlaylist();
}

// The entry's click as its label would get it.
void Click(Node* n) {
    if (!n || !n->myLabel) return;
    if (auto* handler = n->myLabel->gameObject()->GetComponent<ListClickHandler>()) handler->clickedStuff();
}

engine::Sprite* PageCover() {
    PCMenuManager* pages = Pages();
    return pages ? pages->thisMenuIsBlackRight.get() : nullptr;
}
engine::Sprite* SideCover() {
    PCMenuManager* pages = Pages();
    return pages ? pages->thisMenuIsBlackLeft.get() : nullptr;
}
// A missing sprite reads as 0, which ends a fade-out loop at once instead of waiting on a cover
// that is not there.
float Alpha(engine::Sprite* s) {
    return s ? s->color.a : 0;
}
// Replaces the whole colour, so each fade step also sets the cover's tint. The alpha is not
// clamped here: the last step of a fade may pass a little beyond 0 or 1, which is why the loops
// compare with < and > and not for equality.
void SetAlpha(engine::Sprite* s, float a, engine::Color rgb) {
    if (s) s->color = engine::Color(rgb.r, rgb.g, rgb.b, a);
}
const engine::Color kPageGrey(0.2274f, 0.2274f, 0.2274f, 1);
const engine::Color kBlack(0, 0, 0, 1);
}  // namespace

// The order of the tests matters. A dead soldier sends even the first return to PressedToStart,
// and firstLaunch then stays set, because of the three routes FirstLaunch is the one that clears
// it.
void PCMenuListManager::Start() {
    if (superFirstLaunch)
        SuperFirstLaunch();
    else if (!firstLaunch || PCMenuManager::needToReplaceGuy())
        PressedToStart();
    else
        FirstLaunch();
}

void PCMenuListManager::SuperFirstLaunch() {
    superFirstLaunch = false;
    sideMenuLerpy = 0;
    sideMenuHidden = true;
    if (PCMenuManager* pages = Pages())
        if (engine::Object* logo = pages->vykLogo.get()) logo->SetActive(false);
    if (engine::Object* splash = PageObject(PCMenuManager::kSplashPage)) splash->SetActive(true);
}

void PCMenuListManager::FirstLaunch() {
    firstLaunch = false;
    sideMenuHidden = false;
    sideMenuLerpy = 0;
    if (engine::Object* title = PageObject(PCMenuManager::kTitlePage)) title->SetActive(false);
    FunLinesUp();
}

// Ends in one of four ways: the new-squad page when no squad exists, the last mission location,
// nothing more when a soldier is dead, or the first location of the first mode.
void PCMenuListManager::PressedToStart() {
    FunLinesUp();
    if (engine::Object* title = PageObject(PCMenuManager::kTitlePage)) title->SetActive(false);
    sideMenuHidden = false;
    engine::AudioController::Play("UI_Swoosh");
    const std::vector<int> squads = CreatedSquads();
    engine::Log::Info("owned squads: " + std::to_string(squads.size()));
    if (squads.empty()) {
        // This sets sideMenuHidden again, undoing the false from above: without a squad the side
        // menu has nothing to offer yet and stays away.
        activateNewSquad();
        return;
    }
    const bool dead = PCMenuManager::needToReplaceGuy();
    engine::Log::Info(std::string("replacement needed: ") + (dead ? "yes" : "no") + "; last game mode \"" +
                      lastGameMode + "\", last location \"" + lastLocation + "\"");
    Node* missions = rootChild(0);
    if (!dead && !lastGameMode.empty() && !lastLocation.empty()) {
        // The click comes first and the tree is opened after it. Mode and location are found by
        // their displayed text. If the mode matches but the location does not, the menu stays open
        // at the mode; if neither matches, it stops at the missions entry. The default descent
        // below is not run in either case.
        Click(missions);
        Node* mode = nullptr;
        if (missions)
            for (auto& child : missions->children)
                if (child->displayedText == lastGameMode) {
                    mode = child.get();
                    break;
                }
        if (mode) {
            showChildren(mode);
            showMenu(mode);
            for (auto& child : mode->children)
                if (child->displayedText == lastLocation) {
                    showChildren(child.get());
                    showMenu(child.get());
                    break;
                }
        }
        if (engine::Object* bro = gunBroObject.get()) bro->SetActive(false);
        return;
    }
    // Nothing is clicked here, since a page asked for by name would be swapped for the replacement
    // page anyway while the soldier is dead.
    if (dead) {
        engine::Log::Info("a soldier of the selected squad is dead: the replacement page takes over");
        return;
    }
    Node* n = missions;
    // Goes down through first children: the missions entry, its first child, then that child's
    // first child. A node without children ends the walk early.
    for (int depth = 0; depth < 3 && n; ++depth) {
        Click(n);
        showChildren(n);
        showMenu(n);
        n = n->children.empty() ? nullptr : n->children[0].get();
    }
}

// Opens the last entry under the squads node. With no entries it returns before touching the
// flags, so the side menu is not locked away with no page in its place. The block is lifted again
// in the title branch of FadeToMenu.
void PCMenuListManager::activateNewSquad() {
    if (!squadsNode || squadsNode->children.empty()) return;
    showChildren(squadsNode);
    showMenu(squadsNode->children.back().get());
    sideMenuBlocked = true;
    sideMenuHidden = true;
}

// Without superFake this acts only while the side menu is out and not blocked, so a repeated call
// during the return does nothing but raise the lines.
void PCMenuListManager::FakeFirstLaunch(bool superFake, bool fromButton) {
    if (superFake || (!sideMenuHidden && !sideMenuBlocked)) {
        PCMenuManager* pages = Pages();
        if (pages)
            if (engine::Object* logo = pages->vykLogo.get()) logo->SetActive(true);
        if (PCMenu* page = PCMenuManager::activeMenu()) {
            page->gameObject()->SetActive(false);
            page->deactivateMenu();
        }
        // The replacement page comes up directly, without the title or a fade, as the squad cannot
        // be used until the soldier is replaced.
        if (PCMenuManager::needToReplaceGuy()) {
            PCMenuManager::activateMenu(PCMenuManager::kReplacementPage, 0, "");
        } else {
            if (!fromButton)
                if (engine::Object* title = PageObject(PCMenuManager::kTitlePage)) title->SetActive(true);
            if (engine::Sprite* cover = PageCover()) cover->setEnabled(true);
            // The null node together with gunBro picks the title branch of FadeToMenu.
            StartFade(nullptr, true);
        }
        sideMenuLerpy = 0;
        // Holds although the fade has already been started: that branch shows the side menu again
        // only after its one-second wait.
        sideMenuHidden = true;
        engine::AudioController::Play("UI_Swoosh");
        MenuMusic();
    }
    FunLinesUp();
}

// Caps long frames so that a loading hitch does not swallow a fade. A frame of 0.15 s counts in
// full, one of 0.5 s counts as 0.1 s, so at speed 5 the cover loses 0.5 and not 2.5 in that step.
float PCMenuListManager::FadeDeltaTime() {
    const float dt = engine::Time::deltaTime();
    return dt < 0.2f ? dt : 0.1f;
}

// Stops the running fade first, because two at once would both write the cover's alpha, one
// raising it while the other lowers it.
void PCMenuListManager::StartFade(Node* m, bool gunBro) {
    if (fade_) StopCoroutine(fade_);
    fade_ = 0;
    fade_ = StartCoroutine(FadeToMenu(m, gunBro));
}

// The node's depth is tested first and wins over gunBro; then come the title return, headers and
// the remaining entries. The header branch uses m again after frames have passed, so the node must
// outlive the fade-in.
engine::Coroutine PCMenuListManager::FadeToMenu(Node* m, bool gunBro) {
    if (m && m->parent && m->parent->parent) {
        showToFinalDepth(m);
        // A deep entry touches no cover of its own, but it may have stopped a fade part-way: that cover
        // fades out, or it would stay over the page until the next fade.
        while (Alpha(PageCover()) > 0) {
            SetAlpha(PageCover(), Alpha(PageCover()) - 5 * FadeDeltaTime(), kPageGrey);
            co_await engine::NextFrame();
        }
        co_return;
    }
    if (gunBro) {
        // Only the page cover decides when this ends; the side cover goes down by the same steps.
        // From full alpha it takes about a second.
        while (Alpha(PageCover()) > 0) {
            SetAlpha(PageCover(), Alpha(PageCover()) - FadeDeltaTime(), kPageGrey);
            SetAlpha(SideCover(), Alpha(SideCover()) - FadeDeltaTime(), kBlack);
            co_await engine::NextFrame();
        }
        co_await engine::WaitForSeconds(1);
        float level = 0;
        // Looked up afresh each time, as the manager or its lines may be gone after a frame's
        // wait. The loop below relies on this test when it uses Pages() unchecked.
        auto firstLine = []() -> engine::Sprite* {
            PCMenuManager* pages = Pages();
            return pages && !pages->funLines.empty() ? pages->funLines[0].get() : nullptr;
        };
        // The first line stands for all of them. Lines already at full alpha, as
        // MakeFunLinesFadedUp leaves them, skip the loop; otherwise they rise in about half a
        // second.
        while (firstLine() && firstLine()->color.a < 1) {
            level += 2 * FadeDeltaTime();
            for (auto& line : Pages()->funLines)
                if (engine::Sprite* s = line.get()) s->color = engine::Color(1, 1, 1, level);
            co_await engine::NextFrame();
        }
        sideMenuBlocked = false;
        sideMenuHidden = false;
        if (engine::Sprite* side = SideCover()) side->setEnabled(false);
        // With a squad in hand the title stays up and the side menu is free. Without one, the
        // title is swapped for the new-squad page.
        if (!CreatedSquads().empty()) co_return;
        while (Alpha(PageCover()) < 1) {
            SetAlpha(PageCover(), Alpha(PageCover()) + 4 * FadeDeltaTime(), kPageGrey);
            co_await engine::NextFrame();
        }
        // Done while the cover is opaque, so the change of page is not seen.
        if (engine::Object* title = PageObject(PCMenuManager::kTitlePage)) title->SetActive(false);
        activateNewSquad();
        while (Alpha(PageCover()) > 0) {
            SetAlpha(PageCover(), Alpha(PageCover()) - 5 * FadeDeltaTime(), kPageGrey);
            co_await engine::NextFrame();
        }
        co_return;
    }
    if (m && m->isHeader) {
        while (Alpha(PageCover()) < 1) {
            SetAlpha(PageCover(), Alpha(PageCover()) + 4 * FadeDeltaTime(), kPageGrey);
            co_await engine::NextFrame();
        }
        if (engine::Object* title = PageObject(PCMenuManager::kTitlePage); title && title->activeSelf()) {
            if (auto* texture = title->GetComponent<engine::UiTexture>()) texture->setEnabled(false);
            title->SetActive(false);
        }
        // The page is opened only now, under the full cover and with the title gone; the cover
        // then clears to reveal it.
        showToFinalDepth(m);
        while (Alpha(PageCover()) > 0) {
            SetAlpha(PageCover(), Alpha(PageCover()) - 5 * FadeDeltaTime(), kPageGrey);
            co_await engine::NextFrame();
        }
        co_return;
    }
    // Shown at once, with no fade-in. The loop only clears what an interrupted fade left on the
    // cover and ends immediately at alpha 0.
    showToFinalDepth(m);
    while (Alpha(PageCover()) > 0) {
        SetAlpha(PageCover(), Alpha(PageCover()) - 5 * FadeDeltaTime(), kPageGrey);
        co_await engine::NextFrame();
    }
}
