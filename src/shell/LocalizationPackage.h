#pragma once
#include <functional>
#include <optional>
#include <string>

// The source of texts for keys the string tables lack. None is installed in this edition, so it answers
// none for every key; a source can be installed for tests or a later translation service.
class LocalizationPackage {
public:
    using Source = std::function<std::optional<std::string>(const std::string& key)>;

    static std::optional<std::string> Lookup(const std::string& key);
    static bool Has(const std::string& key);
    static void SetSource(Source source);
};
