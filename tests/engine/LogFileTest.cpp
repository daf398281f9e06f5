#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/log/Log.h"
#include "support/TempDir.h"

using engine::Log;

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public testing::Test {
protected:
    void TearDown() override { Log::CloseFile(); }
    TempDir dir;
    std::string path = (dir / "stackup.log").string();
};

}  // namespace

TEST_F(LogFileTest, EveryLineIsStampedWithItsTime) {
    Log::OpenFile(path);
    Log::Warning("vsync setting not available");
    Log::Info("seed: 5");
    Log::CloseFile();
    std::string text = Read(path);
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )";
    EXPECT_TRUE(std::regex_match(text, std::regex("(" + stamp + "[^\n]+\n){2}"))) << text;
    EXPECT_NE(text.find("warning: vsync setting not available\n"), std::string::npos) << text;
}

// Past the limit the file moves to .1, replacing the one there, and a new one starts; none grows past the
// limit, and no line is split or lost between the two newest files.
TEST_F(LogFileTest, RotatesPastItsLimitKeepingThePreviousFile) {
    const size_t limit = 300;
    Log::OpenFile(path, limit);
    for (int i = 0; i < 40; ++i) Log::Info("line " + std::to_string(i) + " of the run");
    Log::CloseFile();
    std::string current = Read(path), previous = Read(path + ".1");
    EXPECT_LE(current.size(), limit);
    EXPECT_LE(previous.size(), limit);
    EXPECT_NE(current.find("line 39 of the run\n"), std::string::npos);
    EXPECT_EQ(previous.find("line 0 of"), std::string::npos);  // an older .1 was replaced
    size_t lastOfPrevious = previous.rfind("line ");
    int n = std::stoi(previous.substr(lastOfPrevious + 5));
    EXPECT_NE(current.find("line " + std::to_string(n + 1) + " of the run\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));

    // A file that reached its limit in an earlier run is moved aside when the log opens.
    Log::OpenFile(path, current.size());
    Log::Info("a new run");
    Log::CloseFile();
    EXPECT_EQ(Read(path + ".1"), current);
    EXPECT_NE(Read(path).find("a new run"), std::string::npos);

    // A line longer than the limit is kept whole, in a file of its own.
    Log::OpenFile(path, 20);
    Log::Info(std::string(100, 'x'));
    Log::Info("after");
    Log::CloseFile();
    EXPECT_NE(Read(path + ".1").find(std::string(100, 'x')), std::string::npos);
    EXPECT_NE(Read(path).find("after"), std::string::npos);
}
