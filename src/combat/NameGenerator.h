#pragma once
#include <string>
#include <vector>

// Random first and last names from the text resources "maleNames" and "lastNames", one name a line.
class NameGenerator {
public:
    NameGenerator() = delete;

    static std::vector<std::string> firstName;
    static std::vector<std::string> lastName;
    static bool namesLoaded;

    // Reads both lists afresh. Blank lines are skipped and each name is trimmed of surrounding blanks, so
    // no empty name is ever drawn.
    static void LoadNames();
    // A name at a uniformly random position of its list (the engine's uniform generator). An empty list
    // (a missing resource) gives a fixed name, with a warning.
    static std::string GetFirstName();
    static std::string GetLastName();
    static void ClearNames();
};
