/*
 * Loads, saves and generates squads and rearranges their members. The constructor taking a number
 * decodes the stored record, and saveTeam writes EncodeRecord's text back under the same key,
 * unless the stored text was unreadable and the squad is unchanged since. Generated squads are
 * entered in the shared PlayerValues lists at once, before anything is saved. The swap methods
 * rely on position in teamMembers: the first four are active and the rest are reserves, so
 * reordering the vector is what changes who plays.
 */
#include "combat/TeamInfo.h"

#include <algorithm>
#include <set>

#include "combat/NameGenerator.h"
#include "combat/RecordLinks.h"
#include "combat/Utf8.h"
#include "engine/core/FieldReader.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using Spec = CharacterInfo::EnumeratedSpec;
using nlohmann::json;

namespace {

// indicesToSwapOut lists positions 0 to 3 literally and the tutorial squad names four classes, so
// a new value here must be carried over to both.
constexpr size_t kActiveMembers = 4;
constexpr size_t kMaxLastNameLength = 10;
// Random draws before nonRandomLastName falls back to walking the list.
constexpr int kLastNameDraws = 200;

// The set holds views that own no text, so the names behind them must stay alive while it is in
// use.
bool FitsSquad(const std::string& name, const std::set<std::string_view>& takenInitials) {
    return !name.empty() && Utf8::Length(name) <= kMaxLastNameLength &&
           !takenInitials.count(Utf8::Prefix(name, 1));
}

}  // namespace

TeamInfo::TeamInfo(int32_t squadID) : squadIndex(squadID) {
    std::string key = StoreKey(squadID);
    // An absent record leaves storedRecordUnreadable_ false, so a later save writes this squad
    // normally.
    if (!ZiruvOrava::HasKey(key)) {
        teamName = "nonexistent";
        return;
    }
    std::string error;
    std::optional<json> parsed = engine::Json::Parse(ZiruvOrava::GetString(key), &error);
    if (parsed && parsed->is_object()) {
        // A bad member costs only that member (logged); the rest of the squad loads.
        engine::FieldReader f(*parsed, "stored record " + key, engine::FieldStyle::StoredRecord);
        f.ReadRequired("SquadName", teamName);
        f.ReadRequired("Owned", owned);
        f.ReadRequired("Created", isCreated);
        f.Read("SquadType", squadType);
        return;
    }
    engine::Log::Warning("the stored squad " + key + " cannot be read (" +
                         (parsed ? std::string("not a JSON object") : "not JSON: " + error) +
                         "); it counts as not made and the stored text is kept");
    teamName = "nonexistent";
    storedRecordUnreadable_ = true;
    // Encoded after teamName is set, so an untouched squad yields the same text in saveTeam. Taken
    // earlier, the text would hold another name and the first save would overwrite the stored
    // record.
    recordAsRead_ = EncodeRecord();
}

TeamInfo::TeamInfo(std::string tName) : teamName(std::move(tName)) {}

std::string TeamInfo::EncodeRecord() const {
    json record = {
        {"SquadIndex", squadIndex}, {"SquadName", teamName.empty() ? json(nullptr) : json(teamName)},
        {"Owned", owned},           {"Created", isCreated ? 1 : 0},
        {"SquadType", squadType},
    };
    // The replace handler matters for names with invalid UTF-8: the default handler would throw
    // here. Equal fields give equal text, which the comparison in saveTeam needs.
    return record.dump(-1, ' ', false, json::error_handler_t::replace);
}

void TeamInfo::saveTeam() {
    std::string key = StoreKey(squadIndex);
    std::string text = EncodeRecord();
    if (storedRecordUnreadable_ && text == recordAsRead_) {
        engine::Log::Warning("left the unreadable stored squad " + key +
                             " as it is: its record has not changed");
        return;
    }
    ZiruvOrava::SetString(key, text);
    // Once a record has been written there is nothing left to preserve, so later saves go through
    // even if the fields return to their earlier values.
    storedRecordUnreadable_ = false;
    recordAsRead_.clear();
}

std::shared_ptr<TeamInfo> TeamInfo::generateNewTeam() {
    // The names must be loaded before the first draw below.
    if (!NameGenerator::namesLoaded) NameGenerator::LoadNames();
    std::string name = "Team";
    for (const char* stem : phoneticAlphabet) {
        std::string candidate = std::string(stem) + " Team";
        if (PlayerValues::isTeamNameAvailable(candidate)) {
            name = candidate;
            break;
        }
    }
    auto team = std::make_shared<TeamInfo>(name);
    team->isCreated = true;
    PlayerValues::teams.push_back(team);
    // Its real number, so that saving writes it and its soldiers under keys of their own.
    team->squadIndex = static_cast<int32_t>(PlayerValues::teams.size());

    std::vector<std::string> lastNames;
    for (size_t i = 0; i < kActiveMembers; ++i) {
        std::string first = NameGenerator::GetFirstName();
        std::string last = nonRandomLastName(lastNames);
        // Handing back the names chosen so far is what keeps the four initials apart.
        lastNames.push_back(last);
        auto soldier = std::make_shared<CharacterInfo>(first, last);
        int spec = engine::Random::Game().Range(0, 6);
        soldier->enumeratedSpec = static_cast<Spec>(spec);
        soldier->specialization = LocStrings::strings[CharacterInfo::SpecNameFromInt(spec)];
        soldier->squadID = team->squadIndex;
        soldier->soldierID = static_cast<int32_t>(i + 1);
        // The player list and the squad share one object, so a change made through either is seen
        // in both.
        PlayerValues::characters.push_back(soldier);
        team->addTeamMember(soldier);
    }
    return team;
}

// Works in stages that relax step by step: random draws, a walk through the whole list, a walk
// that checks length alone, and finally any drawn name. With Baker already in the squad, Barnes is
// refused in the first two stages for its initial and can be taken in the third.
std::string TeamInfo::nonRandomLastName(const std::vector<std::string>& names) {
    std::set<std::string_view> takenInitials;
    for (const std::string& name : names)
        if (!name.empty()) takenInitials.insert(Utf8::Prefix(name, 1));
    for (int i = 0; i < kLastNameDraws; ++i) {
        std::string candidate = NameGenerator::GetLastName();
        if (FitsSquad(candidate, takenInitials)) return candidate;
    }
    // The draws found none: the list may hold very few names that fit, so look at each in turn.
    for (const std::string& candidate : NameGenerator::lastName)
        if (FitsSquad(candidate, takenInitials)) return candidate;
    engine::Log::Warning("the last names offer no short name with a free initial; an initial repeats");
    // The empty set lifts the rule on initials but keeps the limit of 10 characters.
    for (const std::string& candidate : NameGenerator::lastName)
        if (FitsSquad(candidate, {})) return candidate;
    // Reached when no listed name passes even the length check, so this result may be too long.
    return NameGenerator::GetLastName();
}

std::shared_ptr<TeamInfo> TeamInfo::generateTutorialTeam() {
    static constexpr std::array<Spec, kActiveMembers> classes = {Spec::Zedezuer, Spec::WeaponsSergeant,
                                                                 Spec::FireteamLeader, Spec::DirectAction};
    // The squad is already registered with the player values here; the loop then overrides the
    // random classes on those same shared soldiers.
    std::shared_ptr<TeamInfo> team = generateNewTeam();
    int32_t firstPortrait = RecordLinks::DebugFaces() ? 0 : 4;
    for (size_t i = 0; i < team->teamMembers.size() && i < classes.size(); ++i) {
        CharacterInfo& soldier = *team->teamMembers[i];
        soldier.enumeratedSpec = classes[i];
        // The class is held twice, as an enum value and as display text, so both have to be
        // replaced together.
        soldier.specialization =
            LocStrings::strings[CharacterInfo::SpecNameFromInt(static_cast<int>(classes[i]))];
        soldier.level = 1;
        soldier.portrait = firstPortrait + static_cast<int32_t>(i);
    }
    return team;
}

void TeamInfo::swapMembers(int32_t index1, int32_t index2) {
    int32_t count = static_cast<int32_t>(teamMembers.size());
    // Negative positions are refused before the casts to size_t, which would turn them into huge
    // indices.
    if (index1 < 0 || index2 < 0 || index1 >= count || index2 >= count) {
        engine::Log::Warning("squad " + teamName + ": cannot swap members " + std::to_string(index1) +
                             " and " + std::to_string(index2) + " of " + std::to_string(count));
        return;
    }
    std::swap(teamMembers[static_cast<size_t>(index1)], teamMembers[static_cast<size_t>(index2)]);
}

void TeamInfo::swapMembers(const std::shared_ptr<CharacterInfo>& guy1,
                           const std::shared_ptr<CharacterInfo>& guy2) {
    // Compares the pointers, so a separate object with the same contents is not found. If either
    // is absent nothing moves, and no warning is logged.
    auto first = std::find(teamMembers.begin(), teamMembers.end(), guy1);
    auto second = std::find(teamMembers.begin(), teamMembers.end(), guy2);
    if (first != teamMembers.end() && second != teamMembers.end()) std::iter_swap(first, second);
}

std::shared_ptr<CharacterInfo> TeamInfo::guyToSwapIn() const {
    return teamMembers.size() > kActiveMembers ? teamMembers[kActiveMembers] : nullptr;
}

int32_t TeamInfo::guyIndexToSwapIn() const {
    // -1 stands for no reserve and must be tested before it is used as an index.
    return teamMembers.size() > kActiveMembers ? static_cast<int32_t>(kActiveMembers) : -1;
}

std::vector<int32_t> TeamInfo::indicesCanSwapIn() const {
    std::vector<int32_t> positions;
    // Six members give positions 4 and 5; four or fewer give an empty list.
    for (size_t i = kActiveMembers; i < teamMembers.size(); ++i) positions.push_back(static_cast<int32_t>(i));
    return positions;
}

std::vector<std::shared_ptr<CharacterInfo>> TeamInfo::MembersAt(const std::vector<int32_t>& positions) const {
    std::vector<std::shared_ptr<CharacterInfo>> members;
    // Positions outside the list are dropped, so the result can be shorter than the request: three
    // members asked for 0 to 3 give three entries.
    for (int32_t position : positions)
        if (position >= 0 && static_cast<size_t>(position) < teamMembers.size())
            members.push_back(teamMembers[static_cast<size_t>(position)]);
    return members;
}

std::vector<std::shared_ptr<CharacterInfo>> TeamInfo::guysToSwapOut() const {
    return MembersAt(indicesToSwapOut());
}

std::vector<std::shared_ptr<CharacterInfo>> TeamInfo::guysCanSwapIn() const {
    return MembersAt(indicesCanSwapIn());
}

bool TeamInfo::swapInReplacements(std::vector<int32_t>& indicesOut, std::vector<int32_t>& indicesIn) {
    indicesOut.clear();
    indicesIn.clear();
    // A non-empty list means more than four members, so positions 0 to 3 exist in the loop below.
    // Swapping keeps the size, so the collected positions stay valid throughout.
    std::vector<int32_t> in = indicesCanSwapIn();
    if (in.empty()) return false;
    for (size_t i = 0; i < std::min(kActiveMembers, in.size()); ++i) {
        // Members A to F become E, F, C, D, A, B, with 0 and 1 reported out and 4 and 5 in. A
        // second call with the same members swaps them back, and reserves beyond the fourth stay
        // where they are.
        std::swap(teamMembers[i], teamMembers[static_cast<size_t>(in[i])]);
        indicesOut.push_back(static_cast<int32_t>(i));
        indicesIn.push_back(in[i]);
    }
    return true;
}
