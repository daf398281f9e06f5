#pragma once
#include <filesystem>
#include <string>

// A fresh, uniquely named directory under the system's temporary folder, removed with everything in it
// when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }
    // Writes a file below the directory (creating its folders) and answers its path.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& contents) const;

private:
    std::filesystem::path path_;
};
