#pragma once

// Registers the component types a level document uses for its grid, zones and rooms, with the fields of
// their stored form, and the pooled path markers; and the clearing of the battle's scene singletons.
namespace GridTypes {
void Register();
}  // namespace GridTypes
