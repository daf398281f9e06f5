#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/CharacterInfo.h"

// The persistent record of one squad: name, whether the player has made it, its unit type and its
// soldiers (positions 0 to 3 the active four, any further entries reserves). Stored as a JSON object under
// "Squad<index>" in the settings store; the soldiers are stored by their own records.
class TeamInfo {
public:
    // The stems of generated squad names.
    static constexpr std::array<const char*, 6> phoneticAlphabet = {"Alpha", "Bravo", "Charlie",
                                                                    "Delta", "Echo",  "Foxtrot"};

    std::string teamName;
    // Shared with the player values' soldier list.
    std::vector<std::shared_ptr<CharacterInfo>> teamMembers;
    bool isCreated = false;
    // Stored and read with the record; nothing else uses it.
    int32_t owned = 0;
    // The squad number of the stored key, 1 to 8.
    int32_t squadIndex = 0;
    // The unit: catalogue entry "Squad" + squadType of the category "Squads".
    int32_t squadType = 1;

    // Reads stored squad squadID. Without a stored record the squad is not created and named
    // "nonexistent"; likewise, with a warning, for a stored text that cannot be read, which is then left
    // as it is until the record changes.
    explicit TeamInfo(int32_t squadID);
    // A new squad of that name: no members, not created, index 0.
    explicit TeamInfo(std::string tName);

    void addTeamMember(std::shared_ptr<CharacterInfo> person) { teamMembers.push_back(std::move(person)); }
    // Writes the record under "Squad" + squadIndex (not flushed).
    void saveTeam();
    static std::string StoreKey(int32_t squad) { return "Squad" + std::to_string(squad); }
    std::string EncodeRecord() const;

    // A new created squad of four soldiers with random names and classes, named after the first free
    // phonetic stem + " Team" ("Team" when all are taken), appended to the player values' squads (its
    // number is its place in that list) and its soldiers (numbered 1 to 4) to the player values' soldiers.
    static std::shared_ptr<TeamInfo> generateNewTeam();
    // A random last name of at most 10 characters whose initial no name in `names` has.
    static std::string nonRandomLastName(const std::vector<std::string>& names);
    // A generated squad whose soldiers are a Zedezuer, a Weapons Sergeant, a Fireteam Leader and a Direct
    // Action soldier at level 1 with portraits 4 to 7 (0 to 3 with the debug-faces switch).
    static std::shared_ptr<TeamInfo> generateTutorialTeam();

    // Exchanges two members; positions outside the list are logged and ignored.
    void swapMembers(int32_t index1, int32_t index2);
    // Exchanges two members found by identity, when both are there.
    void swapMembers(const std::shared_ptr<CharacterInfo>& guy1, const std::shared_ptr<CharacterInfo>& guy2);
    std::shared_ptr<CharacterInfo> guyToSwapIn() const;
    int32_t guyIndexToSwapIn() const;
    std::vector<int32_t> indicesToSwapOut() const { return {0, 1, 2, 3}; }
    std::vector<std::shared_ptr<CharacterInfo>> guysToSwapOut() const;
    std::vector<int32_t> indicesCanSwapIn() const;
    std::vector<std::shared_ptr<CharacterInfo>> guysCanSwapIn() const;
    // Exchanges each of the first reserves with the active soldier at the same rank (reserve 0 with
    // position 0, ...), listing the positions exchanged; false when there are no reserves.
    bool swapInReplacements(std::vector<int32_t>& indicesOut, std::vector<int32_t>& indicesIn);

private:
    std::vector<std::shared_ptr<CharacterInfo>> MembersAt(const std::vector<int32_t>& positions) const;

    // When the stored text could not be read: the stored form as made then (see CharacterInfo).
    bool storedRecordUnreadable_ = false;
    std::string recordAsRead_;
};
