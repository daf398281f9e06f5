#pragma once

class IRefreshable;
class RurozSaveDataSquaddie;

// Links a screen piece to one soldier's record of the squad selected now. Following again after a squad
// change leaves the record of the squad followed before, so the piece shows (and saves to) the soldier of the
// squad on screen and is never refreshed by a squad it no longer shows.
class RurozSquaddieLink {
public:
    // With `on`, links `piece` to soldier `soldier` of the selected squad; without, drops the link.
    void Follow(IRefreshable* piece, int soldier, bool on);
    // With `on`, links `piece` to the "SelectedSquad" record too, so a squad change refreshes it; without,
    // drops that link. Linking twice, or dropping a link not made, does nothing.
    void FollowSelection(IRefreshable* piece, bool on);
    // The squad followed, -1 before the first link or after it was dropped.
    int squad() const { return squad_; }
    // The followed soldier's record, none while nothing is followed.
    RurozSaveDataSquaddie* record(int soldier) const;

private:
    int squad_ = -1;
    bool followsSelection_ = false;
};
