#pragma once
#include <string>
#include <utility>

namespace engine {

// The number conventions of a user's culture: what separates the decimals and what groups the thousands.
// Numbers only ever use these two; signs, digits and exponents are the same in every culture.
class Culture {
public:
    Culture(std::string name, std::string decimalSeparator, std::string groupSeparator)
        : name_(std::move(name)),
          decimalSeparator_(std::move(decimalSeparator)),
          groupSeparator_(std::move(groupSeparator)) {}

    // Point for decimals, comma for groups; the form of every stored number.
    static const Culture& Invariant();
    // The culture of the user's texts; the invariant one until the program (or a test) sets another.
    static const Culture& Current();
    // Process-wide and not synchronised: set it at start-up or in a test, not while other threads format.
    static void SetCurrent(const Culture& culture);

    const std::string& name() const { return name_; }
    const std::string& decimalSeparator() const { return decimalSeparator_; }
    const std::string& groupSeparator() const { return groupSeparator_; }

    bool operator==(const Culture&) const = default;

private:
    std::string name_;
    std::string decimalSeparator_;
    std::string groupSeparator_;
};

}  // namespace engine
