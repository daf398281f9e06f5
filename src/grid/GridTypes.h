#pragma once

// Registers the component types a level document uses for its grid, zones and rooms, with the fields of
// their stored form.
namespace GridTypes {
void Register();
}  // namespace GridTypes
