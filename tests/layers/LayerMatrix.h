#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The include matrix of src/layers.txt: which folder may include which, and which system headers form a
// named group. Folders are paths under src/ ("engine", "engine/sdl", "grid") or top folders ("app").
class LayerMatrix {
public:
    // Reads the matrix text; every line it cannot use adds an error naming the line.
    static LayerMatrix Read(const std::string& text, std::vector<std::string>& errors);

    // The folder with a row that holds `path` (the longest matching one), or "" when none does.
    std::string FolderOf(const std::string& path) const;
    // The header group a system include such as "SDL2/SDL.h" belongs to, or "" when it is in none.
    std::string HeaderGroupOf(const std::string& include) const;
    // Whether files of folder `from` may include headers of `to` (a folder or a header group).
    bool Allows(const std::string& from, const std::string& to) const;
    // Every folder that has a row.
    std::vector<std::string> Folders() const;
    // Every folder with a row that files of `from` reach through includes, in any number of steps (`from`
    // itself among them).
    std::set<std::string> Reach(const std::string& from) const;

private:
    void ReadLine(const std::string& line, int number, std::vector<std::string>& errors);
    // Expands group names; an unknown name is an error unless `headerGroupsToo` and it names a header group.
    std::vector<std::string> Expand(const std::string& names, bool headerGroupsToo, int number,
                                    std::vector<std::string>& errors) const;

    std::map<std::string, std::vector<std::string>> folderGroups_;
    std::vector<std::pair<std::string, std::string>> headerPatterns_;  // pattern, group
    std::map<std::string, std::set<std::string>> allowed_;             // row folder, what it may include
};
