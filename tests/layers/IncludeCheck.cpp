/*
 * Finds the C++ files of a source tree, picks out their include lines with regular expressions and
 * judges each one by the matrix. Both ends of an include are turned into names the matrix knows:
 * the including file by its path, the included header by lookup in the tree and then by header
 * group. Problems are collected as messages and never stop the walk.
 */
#include "IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

const char* const kTopFolders[] = {"src", "app", "tools", "bench"};
const char* const kMatrixNote = " (allowed pairs: src/layers.txt)";

// The comparison is exact and case-sensitive; files with other endings are not read.
bool IsCppFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc" ||
           extension == ".inl";
}

// Where the matrix places a file: paths under src/ lose the "src/", top folders keep their name.
std::string MatrixPath(const fs::path& root, const fs::path& file) {
    // Works on the text of the paths alone. For example, <root>/src/grid/A.cpp becomes
    // "grid/A.cpp", while <root>/tools/A.cpp stays "tools/A.cpp".
    const fs::path relative = file.lexically_normal().lexically_relative(root);
    const auto first = relative.begin();
    if (first != relative.end() && *first == "src")
        return relative.lexically_relative("src").generic_string();
    return relative.generic_string();
}

// Compares whole path parts, so "../a.h" and "x/../a.h" are caught but a file name like "a..b.h"
// is not.
bool ClimbsOut(const std::string& include) {
    const fs::path path(include);
    return path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
}

// The folder or header group an include names; "" for a header outside every group (the standard library).
std::string TargetOf(const fs::path& root, const fs::path& file, bool quoted, const std::string& include,
                     const LayerMatrix& matrix) {
    // A quoted include is looked up beside the including file first, as the compiler does.
    if (quoted && fs::exists(file.parent_path() / include))
        return matrix.FolderOf(MatrixPath(root, file.parent_path() / include));
    const std::string folder = matrix.FolderOf(include);
    // A row name counts only if its first part is a folder of src/: for "engine/sdl" that is
    // src/engine. A header path that merely begins like a top-folder row, such as "app/", goes on
    // to the header groups.
    if (!folder.empty() && fs::is_directory(root / "src" / *fs::path(folder).begin())) return folder;
    return matrix.HeaderGroupOf(include);
}

void CheckFile(const fs::path& root, const fs::path& file, const LayerMatrix& matrix,
               std::vector<std::string>& messages) {
    const std::string name = file.lexically_relative(root).generic_string();
    const std::string from = matrix.FolderOf(MatrixPath(root, file));
    // Without a row there is nothing to judge by, so the file gets this one message and its lines
    // are not read.
    if (from.empty()) {
        messages.push_back(name + ": its folder has no row in src/layers.txt");
        return;
    }
    // Two steps on purpose: the first pattern finds any include directive, the second accepts only
    // <...> or "...". An include through a macro passes the first and fails the second, so it is
    // refused and not overlooked.
    static const std::regex directive(R"(^\s*#\s*include(?:_next)?\b(.*))");
    static const std::regex literal(R"re(^\s*(?:<([^>]+)>|"([^"]+)"))re");
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, directive)) continue;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        // A copy, because the next search refills match, whose results then point into rest.
        const std::string rest = match[1];
        // Group 1 is the angle form and group 2 the quoted one. The groups are read only when the
        // literal matched.
        if (!std::regex_search(rest, match, literal) || ClimbsOut(match[1].matched ? match[1] : match[2])) {
            messages.push_back(where +
                               "cannot place this include; name a header from an include root: " + line);
            continue;
        }
        const bool quoted = match[2].matched;
        const std::string to = TargetOf(root, file, quoted, quoted ? match[2] : match[1], matrix);
        // An empty target is a header outside all groups, such as <vector>, and passes.
        if (!to.empty() && !matrix.Allows(from, to))
            messages.push_back(where + from + " may not include " + to + ": " + line + kMatrixNote);
    }
}

}  // namespace

std::vector<std::string> CheckIncludes(const fs::path& root, const LayerMatrix& matrix) {
    std::vector<fs::path> files;
    for (const char* top : kTopFolders) {
        // Iterating over a folder that does not exist would throw, and small test trees have only
        // some of these.
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.is_regular_file() && IsCppFile(entry.path())) files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the messages in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> messages;
    for (const fs::path& file : files) CheckFile(root, file, matrix, messages);
    return messages;
}

std::vector<std::string> MissingFolders(const fs::path& root, const LayerMatrix& matrix) {
    std::vector<std::string> messages;
    for (const std::string& folder : matrix.Folders()) {
        // A row may name either kind of folder: "engine/sdl" is found under src/, "app" at the
        // top.
        if (!fs::is_directory(root / "src" / folder) && !fs::is_directory(root / folder))
            messages.push_back("src/layers.txt names " + folder +
                               ", which is no folder of src/ nor of the top");
    }
    return messages;
}
