/*
 * Lays out a long list of entries as pages of cards and slides between two page objects, so only
 * two pages of cards exist at a time. SetUpPages must run first, as it makes the pages and cards.
 * A scroll moves `currIndex`, fills the hidden page from it and sets both targets; Update then
 * moves the pages and swaps their roles on arrival.
 */
#include "menus/touch/items/RurozCardPager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRoot.h"
#include "menus/touch/RurozUISlider.h"

using engine::Object;
using engine::Ref;
using engine::Vector3;

namespace {
// A page slides by this much to make room for the other.
constexpr float kSlideDistance = 726;
// Half the height of the menu's view in UI units (the view is 768 units high).
constexpr float kHalfViewHeight = 384;
}  // namespace

// Counts row by row from the top left: with 4 columns and a row step of 175, index 5 is column 1
// of row 1, at x 15 + 236 = 251 and y 313 - 175 = 138.
Vector3 RurozCardPager::GetPos(int index, float offset) const {
    return {15.f + 236.f * float(index % numColumns), 313.f - float(index / numColumns) * rowStep + offset,
            0};
}

void RurozCardPager::InitCards(std::vector<Ref<Object>>& cards, Object* page) {
    const int p = PageSize();
    if (int(cards.size()) != p + 2) {
        // The grid changed size: the cards of the old size go rather than linger unseen on the page.
        for (auto& card : cards)
            if (card) Object::DestroyImmediate(card.get());
        cards.assign(size_t(p + 2), Ref<Object>());
    }
    for (int i = 0; i < p; ++i) {
        Object* card = cards[size_t(i)].get();
        if (!card && cardPrefab) card = cardPrefab(page);
        if (!card) continue;
        // Kept cards are reparented too: after a slide has swapped the lists, SetUpPages looks the
        // pages up by name again, and a list's cards may sit under the other page.
        card->SetParent(page, false);
        if (!cardNamePrefix.empty()) card->setName(cardNamePrefix + "Card" + std::to_string(i));
        card->transform().setLocalPosition(GetPos(i, 0));
        card->transform().setLocalScale(Vector3::one());
        card->SetActive(false);
        cards[size_t(i)] = card;
    }
    // The two page cards are made anew each time.
    const std::pair<int, const CardMaker*> pageCards[] = {{prevCard(), &prevPrefab},
                                                          {nextCard(), &nextPrefab}};
    for (auto [slot, maker] : pageCards) {
        if (Object* old = cards[size_t(slot)].get()) Object::DestroyImmediate(old);
        cards[size_t(slot)] = Ref<Object>();
        Object* card = *maker ? (*maker)(page) : nullptr;
        if (!card) continue;
        card->SetParent(page, false);
        if (!cardNamePrefix.empty()) card->setName(cardNamePrefix + (slot == prevCard() ? "Prev" : "Next"));
        card->transform().setLocalPosition(slot == prevCard() ? GetPos(0, 0) : GetPos(p - 1, 0));
        card->transform().setLocalScale(Vector3::one());
        card->SetActive(false);
        LinkPageCard(card);
        cards[size_t(slot)] = card;
    }
}

void RurozCardPager::HideCards(std::vector<Ref<Object>>& cards) {
    for (auto& card : cards)
        if (card) card->SetActive(false);
}

void RurozCardPager::UpdateList(std::vector<Ref<Object>>& cards, int s) {
    HideCards(cards);
    if (int(cards.size()) != PageSize() + 2) return;
    const bool first = s <= 0;
    // With 16 slots, a page from 0 puts 15 entries at positions 0 to 14; a later page puts 14 at
    // positions 1 to 14, behind the previous-page card.
    const int n = first ? PageSize() - 1 : PageSize() - 2;
    const int shift = first ? 0 : 1;
    if (!first && cards[size_t(prevCard())]) cards[size_t(prevCard())]->SetActive(true);
    int placed = 0;
    for (int i = 0; i < n && s + i < EntryCount(); ++i) {
        Object* card = cards[size_t(i)].get();
        if (!card) continue;
        card->SetActive(true);
        FillCard(card, s + i);
        card->transform().setLocalPosition(GetPos(i + shift, 0));
        ++placed;
    }
    // With 16 slots, 15 entries fit the first page without a next-page card; a 16th brings it up.
    // An item slot without a card keeps `placed` below n and so hides it too.
    if (placed == n && s + n < EntryCount() && cards[size_t(nextCard())])
        cards[size_t(nextCard())]->SetActive(true);
}

int RurozCardPager::Clamp(int index) const {
    return std::clamp(index, 0, std::max(0, EntryCount() - 1));
}

void RurozCardPager::ScrollDown() {
    // Steps by the number of entries on the page being left: with 16 slots and enough entries, 0
    // goes to 15, then 29, then 43.
    currIndex = Clamp(currIndex == 0 ? currIndex + PageSize() - 1 : currIndex + PageSize() - 2);
    StartSlide(true);
}

void RurozCardPager::ScrollUp() {
    // Mirrors ScrollDown: with 16 slots, 29 goes back 14 to 15, and 15 goes back 15 to 0.
    currIndex =
        Clamp(currIndex == PageSize() - 1 ? currIndex - (PageSize() - 1) : currIndex - (PageSize() - 2));
    StartSlide(false);
}

void RurozCardPager::StartSlide(bool down) {
    if (!currPage || !nextPage) return;
    nextPage->SetActive(true);
    // `currIndex` must already be the new one here, since the arriving page is filled from it.
    UpdateList(nextCards, currIndex);
    // Going down the next page comes up from below and the page on show leaves upward.
    const float from = down ? -kSlideDistance : kSlideDistance;
    nextPage->transform().setLocalPosition({0, from, 0});
    nextDest = Vector3::zero();
    currPage->transform().setLocalPosition(Vector3::zero());
    currDest = {0, -from, 0};
    slide = true;
}

void RurozCardPager::Update() {
    if (!slide || !currPage || !nextPage) return;
    // Capped at 1 so that a long frame lands on the target instead of passing it; at speed 3 a
    // frame of 0.05 s covers 15% of the remaining way.
    const float t = std::min(1.f, engine::Time::deltaTime() * slideSpeed);
    auto step = [t](Object* page, Vector3 dest) {
        Vector3 p = page->transform().localPosition();
        page->transform().setLocalPosition(p + (dest - p) * t);
    };
    step(currPage.get(), currDest);
    step(nextPage.get(), nextDest);
    // Each step covers a fraction of what is left, so less than 2 units counts as arrived. Both
    // pages travel equally far, so checking one is enough.
    if (std::fabs(currPage->transform().localPosition().y - currDest.y) < 2) {
        slide = false;
        // Pages and card lists swap together, or the next scroll would fill cards on the visible
        // page.
        std::swap(currPage, nextPage);
        std::swap(currCards, nextCards);
        nextPage->SetActive(false);
    }
}

void RurozCardPager::OnDisable() {
    for (auto* cards : {&currCards, &nextCards})
        for (auto& card : *cards) {
            if (card) Object::DestroyImmediate(card.get());
            // The list keeps its length; InitCards refills the emptied slots.
            card = Ref<Object>();
        }
    currDest = nextDest = Vector3::zero();
    // `currIndex` already belongs to the arriving page, so that page becomes the current one, as
    // at the end of a full slide.
    if (slide) {
        slide = false;
        std::swap(currPage, nextPage);
        std::swap(currCards, nextCards);
        if (nextPage) nextPage->SetActive(false);
    }
}

Object* RurozCardPager::PageObject(const std::string& name) {
    Object* page = gameObject()->FindDescendant(name);
    if (!page) page = Object::Create(name, gameObject());
    page->SetParent(gameObject(), false);
    page->transform().setLocalPosition(Vector3::zero());
    page->transform().setLocalScale(Vector3::one());
    return page;
}

void RurozCardPager::SetUpPages() {
    currPage = PageObject("CurrPage");
    InitCards(currCards, currPage.get());
    nextPage = PageObject("NextPage");
    InitCards(nextCards, nextPage.get());
}

float RurozCardPager::ViewHeight(Object* o) {
    float y = 0;
    for (Object* at = o; at; at = at->parent()) {
        if (at->GetComponent<engine::UiRoot>()) return y / kHalfViewHeight;
        y = y * at->transform().localScale().y + at->transform().localPosition().y;
    }
    return y / kHalfViewHeight;
}

bool RurozCardPager::KeyboardWants(Object* pageCard, bool up) const {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!root || !pageCard) return false;
    // The grid sits on its panel or on a child of it: the panel is the tab's child holding the grid.
    Object* panel = gameObject();
    auto isTab = [root](const Object* o) {
        for (const auto& tab : root->tabObjects)
            if (tab.get() == o) return true;
        return false;
    };
    while (panel->parent() && !isTab(panel->parent())) panel = panel->parent();
    if (root->GetCurrPanel() != panel->name()) return false;
    const float h = ViewHeight(pageCard);
    // In a 4 x 4 grid with unmoved, unscaled parents, the previous-page card rests at 313 / 384 =
    // 0.815 and the next-page card at -212 / 384 = -0.55, both inside their bands.
    if (up ? (h < 0.5f || h > 0.82f) : (h < -0.7f || h > 0.f)) return false;
    return engine::Input::GetAxisRaw("Vertical") == (up ? 1.f : -1.f);
}
