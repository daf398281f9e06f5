/*
 * Forwards lookups to one replaceable function, held in a static that a process reset empties.
 */
#include "shell/LocalizationPackage.h"

#include "engine/core/ResetRegistry.h"

namespace {
LocalizationPackage::Source& CurrentSource() {
    static LocalizationPackage::Source source;
    return source;
}
}  // namespace

std::optional<std::string> LocalizationPackage::Lookup(const std::string& key) {
    const Source& source = CurrentSource();
    // Calling an empty std::function throws, so an absent source is answered here with no text.
    return source ? source(key) : std::nullopt;
}

bool LocalizationPackage::Has(const std::string& key) {
    // Runs the source's full lookup and discards the text, so it costs as much as Lookup.
    return Lookup(key).has_value();
}

void LocalizationPackage::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

namespace {
const engine::ResetRegistration kReset{"LocalizationPackage source", engine::ResetScope::Process,
                                       [] { CurrentSource() = nullptr; }};
}  // namespace
