#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "LayerMatrix.h"

// Checks every #include line of the C++ files under a repository's src/, app/, tools/ and bench/ against the
// matrix. Answers one message per forbidden include, naming file:line and the forbidden pair of folders; an
// include the check cannot place (a macro, a path that climbs out with "..", an absolute path) is refused
// too, since the build's include roots could not stop it either.
std::vector<std::string> CheckIncludes(const std::filesystem::path& root, const LayerMatrix& matrix);

// Answers one message per folder of the matrix missing from the repository (a src/ folder, or a top folder).
std::vector<std::string> MissingFolders(const std::filesystem::path& root, const LayerMatrix& matrix);
