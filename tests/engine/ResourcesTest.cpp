/*
 * Checks how Resources turns a name into a path, text or JSON. A name that could leave the content
 * folder is refused first, even if an override was set for it; then overrides are consulted, and
 * then files, by exact name before known extensions. Each test gets its own temporary tree and a
 * running log capture, because a failed load shows itself both as an empty optional and as a log
 * message.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "support/TempDir.h"

using engine::Log;
using engine::Paths;
using engine::Resources;

namespace {

class ResourcesTest : public testing::Test {
protected:
    // The registry reset comes first, so that it cannot undo the content folder and the log
    // capture set up after it.
    void SetUp() override {
        engine::ResetRegistry::ResetAll();
        content = dir / "content";
        Paths::SetContentDir(content);
        // Lies beside the content folder, so "../secret.txt" names a file that really exists. An
        // empty answer for it then comes from the refusal and not from a missing file.
        dir.Write("secret.txt", "outside the root");
        dir.Write("content/Portraits/Mug3.png", "png bytes");
        dir.Write("content/Text/Names.txt", "Ann\nBo\n");
        dir.Write("content/Data/Catalogue.json", R"({"items": 2})");
        dir.Write("content/Data/Broken.json", "{");
        dir.Write("content/Exact", "no extension");
        dir.Write("content/Both", "exact name");
        dir.Write("content/Both.txt", "with extension");
        dir.Write("content/Order.json", "json");
        dir.Write("content/Order.txt", "txt");
        dir.Write("content/Folder/inside.txt", "x");
        dir.Write("content/Folder.bytes", "folder bytes");
        Log::StartCapture();
    }
    void TearDown() override { engine::ResetRegistry::ResetAll(); }

    TempDir dir;
    std::filesystem::path content;
};

}  // namespace

TEST_F(ResourcesTest, ResolvesExactNameThenKnownExtensions) {
    // "Order" has no exact match but both a .json and a .txt file, and .txt wins. "Both" has an
    // exact match, which beats Both.txt.
    const std::pair<const char*, const char*> cases[] = {
        {"Portraits/Mug3", "Portraits/Mug3.png"},
        {"Text/Names", "Text/Names.txt"},
        {"Exact", "Exact"},
        {"Both", "Both"},
        {"Order", "Order.txt"},
        {"Folder", "Folder.bytes"},  // a directory of that name is not a resource
        {"Portraits/Mug3.png", "Portraits/Mug3.png"},
    };
    for (const auto& [path, file] : cases) {
        std::optional<std::filesystem::path> resolved = Resources::ResolvePath(path);
        ASSERT_TRUE(resolved.has_value()) << path;
        EXPECT_EQ(*resolved, content / file) << path;
        EXPECT_TRUE(Resources::Exists(path)) << path;
    }
    EXPECT_EQ(Resources::LoadText("Text/Names"), "Ann\nBo\n");
    EXPECT_EQ(Resources::LoadText("Both"), "exact name");
    // Successful lookups leave no trace in the log.
    EXPECT_EQ(Log::TakeCapture(), "");
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    // Covers parent steps, absolute paths, a backslash, the empty name and an embedded NUL. The
    // last needs its explicit length of 6, since the string would otherwise end at the NUL and
    // become plain "Text".
    const std::string refused[] = {"../secret",
                                   "../secret.txt",
                                   "Text/../../secret",
                                   "..",
                                   "/etc/passwd",
                                   (dir / "secret").string(),
                                   "Text\\Names",
                                   "",
                                   std::string("Text\0x", 6)};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // Begun anew for each path, so the message checked below belongs to this path.
        Log::StartCapture();
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_FALSE(Resources::LoadJson(path).has_value());
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_FALSE(Resources::ResolvePath(path).has_value());
        EXPECT_TRUE(Log::CaptureContains("resource path refused: "));
    }
    // Overrides obey the same rule.
    Resources::SetOverride("../secret", "sneaky");
    EXPECT_FALSE(Resources::LoadText("../secret").has_value());
}

TEST_F(ResourcesTest, FailedLoadsAreLoggedAndAnswerNone) {
    EXPECT_FALSE(Resources::Exists("Missing/Thing"));
    EXPECT_EQ(Log::TakeCapture(), "");  // asking is not a failure
    EXPECT_FALSE(Resources::LoadText("Missing/Thing").has_value());
    // The message carries the name as it was asked for, without any extension.
    EXPECT_TRUE(Log::CaptureContains("resource not found: Missing/Thing"));
    EXPECT_FALSE(Resources::LoadJson("Data/Broken").has_value());
    EXPECT_TRUE(Log::CaptureContains("resource Data/Broken is not valid JSON"));

    std::optional<nlohmann::json> catalogue = Resources::LoadJson("Data/Catalogue");
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ((*catalogue)["items"], 2);

    // Text/Names.txt still exists under the old folder, so this also shows that lookups follow the
    // current content folder. A folder that does not exist gives an empty answer, not an
    // exception.
    Paths::SetContentDir(dir / "no such folder");
    EXPECT_FALSE(Resources::LoadText("Text/Names").has_value());
}

TEST_F(ResourcesTest, OverridesComeBeforeFiles) {
    Resources::SetOverride("Virtual/Doc", R"({"virtual": true})");
    // Hides the real Text/Names.txt until ClearOverrides, after which the file is read again.
    Resources::SetOverride("Text/Names", "Cy");
    EXPECT_TRUE(Resources::Exists("Virtual/Doc"));
    // An override exists as a resource but has no file behind it, so there is no path to give.
    EXPECT_FALSE(Resources::ResolvePath("Virtual/Doc").has_value());
    EXPECT_EQ((*Resources::LoadJson("Virtual/Doc"))["virtual"], true);
    EXPECT_EQ(Resources::LoadText("Text/Names"), "Cy");
    Resources::ClearOverrides();
    EXPECT_FALSE(Resources::Exists("Virtual/Doc"));
    EXPECT_EQ(Resources::LoadText("Text/Names"), "Ann\nBo\n");
}
