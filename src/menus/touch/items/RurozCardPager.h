#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

// The pager shared by the card grids of the item screens: two page objects ("CurrPage", "NextPage") of
// numColumns x numRows card slots plus a previous-page and a next-page card, filled from the grid's
// entries and changed with a vertical slide. A page starting at 0 shows P - 1 entries; a later page shows
// the previous-page card in the first slot and P - 2 entries; the next-page card takes the last slot when
// the page is full and entries remain. The kinds of grid say what an entry is and how a card shows it.
class RurozCardPager : public engine::Component {
public:
    // Makes one card (or page card) under the given page; the menu scene supplies these.
    using CardMaker = std::function<engine::Object*(engine::Object* page)>;

    float slideSpeed = 3;
    CardMaker cardPrefab, nextPrefab, prevPrefab;
    int numColumns = 4;
    int numRows = 4;
    // The distance between two rows of cards.
    float rowStep = 175;
    // When set, item cards are named prefix + "Card" + slot and the page cards prefix + "Prev" and
    // prefix + "Next", so that each grid's cards can be told apart by name.
    std::string cardNamePrefix;

    // Slots 0..P-1 are the item cards, P the previous-page card, P + 1 the next-page card.
    std::vector<engine::Ref<engine::Object>> currCards, nextCards;
    engine::Ref<engine::Object> currPage, nextPage;
    engine::Vector3 currDest, nextDest;
    bool slide = false;
    // The index of the first entry of the page on show.
    int currIndex = 0;

    int PageSize() const { return numColumns * numRows; }
    int prevCard() const { return PageSize(); }
    int nextCard() const { return PageSize() + 1; }

    // The number of entries the pages show.
    virtual int EntryCount() const = 0;

    engine::Vector3 GetPos(int index, float offset) const;
    void InitCards(std::vector<engine::Ref<engine::Object>>& cards, engine::Object* page);
    // Fills a page from the entry at startIndex.
    void UpdateList(std::vector<engine::Ref<engine::Object>>& cards, int startIndex);
    void HideCards(std::vector<engine::Ref<engine::Object>>& cards);
    void ScrollDown();
    void ScrollUp();

    // Whether a page card of this grid may act on the raw vertical axis now: the player looks at the
    // grid's panel, the card rests in its height band and the axis is held fully in its direction.
    bool KeyboardWants(engine::Object* pageCard, bool up) const;
    // The height of an object in the menu's view, -1 at the bottom edge and 1 at the top.
    static float ViewHeight(engine::Object* o);

protected:
    // Shows entry `index` on a card of a page.
    virtual void FillCard(engine::Object* card, int index) = 0;
    // Points a page card at this grid.
    virtual void LinkPageCard(engine::Object* pageCard) = 0;

    // Finds or makes the two page objects and their cards.
    void SetUpPages();
    void Update() override;
    // Destroys the cards and ends a running slide at once.
    void OnDisable() override;

private:
    engine::Object* PageObject(const std::string& name);
    void StartSlide(bool down);
    int Clamp(int index) const;
};
