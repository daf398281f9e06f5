#pragma once
#include <string>
#include <vector>

// The developers' test and demo scenes, opened with `--scene NAME`. Each checks one piece at a time; the
// test scenes act on fixed frames counted from the process start.
namespace DevScenes {

struct Entry {
    std::string name;
    std::string about;  // one line for the list
};

// In the order the list shows them.
const std::vector<Entry>& List();
bool Known(const std::string& name);
// Registers every scene of the list with the scene manager.
void Register();

// The builders, for tests.
void BuildSqlRecordsTest();
void BuildDebugTools();
void BuildDemoQuickStart();
void BuildDemoQuickStart2();
void BuildDemoMap();
void BuildPathRunnerTest();
void BuildMeshHelpersTest();
void BuildSkinnedMergeTest();
void BuildAnimationDemo();
void BuildAnimationDemo2();
void BuildAnimationDemo3();
void BuildAnimationDemo4();

}  // namespace DevScenes
