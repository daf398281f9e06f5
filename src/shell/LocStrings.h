#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The localised string tables: a fixed set of text resources for one region, loaded once per process
// into one key-to-text map. Keys the tables lack are answered by the localisation package.
//
// Table format, one entry a line: "key|text". Lines beginning "//" and empty lines are skipped; the
// text ends at a second "|"; "(nl)" in the text is a line break. The first occurrence of a key wins,
// across all tables in load order.
class LocStrings {
public:
    // The lookup object callers index: LocStrings::strings["key"].
    class Dict {
    public:
        // The text for key; empty when neither the tables nor the localisation package have one
        // (Find tells the two apart).
        std::string operator[](const std::string& key) const;
        std::optional<std::string> Find(const std::string& key) const;
        bool ContainsKey(const std::string& key) const;
    };

    static inline std::string region = "en";
    static inline std::vector<std::string> files = {"stringsMenu", "itemStrings",  "mapSelectStrings",
                                                    "iap",         "tutorialtext", "tutorialtextPc"};
    static inline std::unordered_map<std::string, std::string> _strings;
    static inline Dict strings;
    static inline bool initialized = false;

    // Loads every table once per process; later calls do nothing. Changing region afterwards has no
    // effect on the loaded map.
    static void Init();
    // Adds one table (file + "_" + region) to the map.
    static void LoadFromTextFile(const std::string& file);

    // Forgets the loaded tables and restores the defaults (tests).
    static void ResetStatics();
};
