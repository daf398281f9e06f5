/*
 * Parses the layer rules line by line into three tables: named sets of folders, header patterns
 * with their group, and the allowed targets of each folder. Names are expanded while a row is
 * read, so a set or headers line must stand above the rows that use it. Mistakes are added to the
 * caller's list and reading goes on. The queries then work on the finished tables and change
 * nothing.
 */
#include "LayerMatrix.h"

#include <fnmatch.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Carriage returns are cut as well, so text with Windows line ends reads the same. For "  ab " the
// first kept index is 2 and the last 3, giving a length of 2.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string AtLine(int number) {
    return "src/layers.txt:" + std::to_string(number) + ": ";
}

}  // namespace

LayerMatrix LayerMatrix::Read(const std::string& text, std::vector<std::string>& errors) {
    LayerMatrix matrix;
    std::istringstream in(text);
    int number = 0;
    // Blank and comment lines are counted too, so the number matches the line in the text.
    for (std::string line; std::getline(in, line);) matrix.ReadLine(Trim(line), ++number, errors);

    // Rows may name folders whose rows come later, so the right-hand names are checked once all are read.
    std::set<std::string> groups;
    for (const auto& [pattern, group] : matrix.headerPatterns_) groups.insert(group);
    // These errors carry no line number, as the tables do not keep one. The matrix is returned
    // even with errors, so the caller has to look at the list.
    for (const auto& [folder, targets] : matrix.allowed_) {
        for (const std::string& target : targets) {
            if (target != folder && !matrix.allowed_.count(target) && !groups.count(target))
                errors.push_back("src/layers.txt: " + folder + " may include " + target +
                                 ", which is neither a folder with a row nor a header group");
        }
    }
    return matrix;
}

void LayerMatrix::ReadLine(const std::string& line, int number, std::vector<std::string>& errors) {
    if (line.empty() || line[0] == '#') return;
    // Tried before the row pattern. In a row, the folders end at the first colon and the targets
    // at the first bar after it; the reason is the rest and may hold either sign.
    static const std::regex group(R"((set|headers)\s+(\S+)\s*=\s*(.+))");
    static const std::regex row(R"(([^:|]+):([^|]*)\|(.*))");
    std::smatch match;
    if (std::regex_match(line, match, group)) {
        if (match[1] == "set") {
            // A second set of the same name replaces the first, while header patterns add up over
            // several lines.
            folderGroups_[match[2]] = Words(match[3]);
        } else {
            for (const std::string& pattern : Words(match[3]))
                headerPatterns_.emplace_back(pattern, match[2]);
        }
        return;
    }
    if (!std::regex_match(line, match, row)) {
        errors.push_back(AtLine(number) + "not a row (<folders> : <folders> | <why>): " + line);
        return;
    }
    if (Trim(match[3]).empty()) {
        errors.push_back(AtLine(number) + "a row must say why: " + line);
        return;
    }
    // The targets are expanded once and given to each folder on the left: "a b : c d | why" makes
    // two rows with the same two targets.
    const std::vector<std::string> targets = Expand(match[2], true, number, errors);
    for (const std::string& folder : Expand(match[1], false, number, errors)) {
        if (allowed_.count(folder)) errors.push_back(AtLine(number) + "second row for " + folder);
        // Runs after a duplicate was reported too, so the rows are merged. A row without targets
        // still creates its entry, which makes the folder known to FolderOf.
        allowed_[folder].insert(targets.begin(), targets.end());
    }
}

std::vector<std::string> LayerMatrix::Expand(const std::string& names, bool headerGroupsToo, int number,
                                             std::vector<std::string>& errors) const {
    std::vector<std::string> folders;
    for (const std::string& name : Words(names)) {
        const auto group = folderGroups_.find(name);
        if (group != folderGroups_.end()) {
            // The members go in as written; a set named inside another set is not expanded again.
            folders.insert(folders.end(), group->second.begin(), group->second.end());
            continue;
        }
        const bool isHeaderGroup = std::any_of(headerPatterns_.begin(), headerPatterns_.end(),
                                               [&](const auto& pattern) { return pattern.second == name; });
        // On the left a header group is refused and makes no row, since only folders include
        // things.
        if (isHeaderGroup && !headerGroupsToo) {
            errors.push_back(AtLine(number) + name + " is a header group, not a folder");
            continue;
        }
        // Any other name passes unchecked here. Right-hand names are checked at the end of Read.
        folders.push_back(name);
    }
    return folders;
}

std::string LayerMatrix::FolderOf(const std::string& path) const {
    std::string best;
    for (const auto& [folder, targets] : allowed_) {
        // The prefix must end at a slash or at the end of the path, so "grid" holds "grid/A.h" but
        // not "gridlock/A.h". Of "engine" and "engine/sdl" the longer one wins for
        // "engine/sdl/SdlInput.h".
        const bool inside = path.compare(0, folder.size(), folder) == 0 &&
                            (path.size() == folder.size() || path[folder.size()] == '/');
        if (inside && folder.size() > best.size()) best = folder;
    }
    return best;
}

std::string LayerMatrix::HeaderGroupOf(const std::string& include) const {
    for (const auto& [pattern, group] : headerPatterns_) {
        if (fnmatch(pattern.c_str(), include.c_str(), 0) == 0) return group;
    }
    return "";
}

bool LayerMatrix::Allows(const std::string& from, const std::string& to) const {
    if (from == to) return true;
    // Only the exact row counts: "engine/sdl" inherits nothing from the row of "engine".
    const auto row = allowed_.find(from);
    return row != allowed_.end() && row->second.count(to) > 0;
}

std::set<std::string> LayerMatrix::Reach(const std::string& from) const {
    std::set<std::string> reached{from};
    std::vector<std::string> open{from};
    while (!open.empty()) {
        // The lookup must come before pop_back, which destroys the name it reads. A start folder
        // without a row reaches only itself.
        const auto row = allowed_.find(open.back());
        open.pop_back();
        if (row == allowed_.end()) continue;
        // Header groups have no row and are left out. A folder is queued only when it is new to
        // the set, so the walk ends even when rows form a cycle.
        for (const std::string& to : row->second)
            if (allowed_.count(to) && reached.insert(to).second) open.push_back(to);
    }
    return reached;
}

std::vector<std::string> LayerMatrix::Folders() const {
    std::vector<std::string> folders;
    for (const auto& [folder, targets] : allowed_) folders.push_back(folder);
    return folders;
}
