// Where the runtime finds its data and assets, from the names the application gives.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/RuntimeConfig.h"

namespace {

namespace fs = std::filesystem;

constexpr char kDataVariable[] = "ENGINE_TEST_DATA_DIR";
constexpr char kAssetsVariable[] = "ENGINE_TEST_ASSETS_DIR";

class RuntimeConfigTest : public ::testing::Test {
protected:
    RuntimeConfigTest() {
        root = fs::temp_directory_path() /
               ("engine-config-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
        // The per-user folder goes under the test's own directory.
        ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
        ::unsetenv(kDataVariable);
        ::unsetenv(kAssetsVariable);
        config.organisation = "TestOrganisation";
        config.application = "TestApplication";
        config.tempFolderName = "TestTemporary";
        config.dataDirVariable = kDataVariable;
        config.assetsDirVariable = kAssetsVariable;
        config.shareFolderName = "testapp";
        config.assetsMarker = "marker";
    }
    ~RuntimeConfigTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    /// An assets candidate, with or without the marker folder.
    fs::path Candidate(const std::string& name, bool marked) {
        const fs::path dir = root / name;
        fs::create_directories(marked ? dir / "marker" : dir);
        return dir;
    }

    fs::path root;
    engine::RuntimeConfig config;
};

TEST_F(RuntimeConfigTest, DataDirectoryOrder) {
    // No override, no variable: the per-user folder of the given names (in the
    // browser, SDL's folder of the page's file system).
#ifdef __EMSCRIPTEN__
    const fs::path user = fs::path("/libsdl");
#else
    const fs::path user = root / "xdg";
#endif
    EXPECT_EQ(fs::path(engine::ResolveDataDir(config, "")).lexically_normal(),
              (user / "TestOrganisation" / "TestApplication" / "").lexically_normal());
    ::setenv(kDataVariable, "", 1);  // empty: as if unset
    EXPECT_EQ(engine::ResolveDataDir(config, "").parent_path().filename(), "TestApplication");
    ::setenv(kDataVariable, (root / "from-env").c_str(), 1);
    EXPECT_EQ(engine::ResolveDataDir(config, ""), root / "from-env");
    EXPECT_EQ(engine::ResolveDataDir(config, (root / "given").string()), root / "given");
    // A variable the application did not name is not consulted.
    config.dataDirVariable.clear();
    EXPECT_NE(engine::ResolveDataDir(config, ""), root / "from-env");
}

TEST_F(RuntimeConfigTest, DataDirectoryWithoutAnApplicationNameIsTheTemporaryFolder) {
    config.application.clear();
    EXPECT_EQ(engine::ResolveDataDir(config, ""), fs::temp_directory_path() / "TestTemporary");
}

TEST_F(RuntimeConfigTest, AssetsDirectoryIsTheFirstCandidateHoldingTheMarker) {
    const fs::path unmarked = Candidate("unmarked", false);
    const fs::path marked = Candidate("marked", true);
    config.assetsFallbacks = {unmarked, marked};
    EXPECT_EQ(engine::ResolveAssetsDir(config, "", ""), marked);

    // Next to the executable first, then the prefix's share folder.
    const fs::path exe = Candidate("prefix/bin", false) / "program";
    EXPECT_EQ(engine::ResolveAssetsDir(config, "", exe), marked);
    const fs::path share = Candidate("prefix/share/testapp", true);
    EXPECT_EQ(engine::ResolveAssetsDir(config, "", exe), share);
    const fs::path beside = Candidate("prefix/bin/assets", true);
    EXPECT_EQ(engine::ResolveAssetsDir(config, "", exe), beside);

    ::setenv(kAssetsVariable, (root / "from-env").c_str(), 1);
    EXPECT_EQ(engine::ResolveAssetsDir(config, "", exe), root / "from-env");
    EXPECT_EQ(engine::ResolveAssetsDir(config, (root / "given").string(), exe), root / "given");
}

TEST_F(RuntimeConfigTest, AssetsDirectoryWithoutAMarkedCandidateIsTheFirst) {
    config.assetsFallbacks = {Candidate("first", false), Candidate("second", false)};
    EXPECT_EQ(engine::ResolveAssetsDir(config, "", ""), root / "first");
    config.assetsFallbacks.clear();
    EXPECT_EQ(engine::ResolveAssetsDir(config, "", ""), fs::path("assets"));
}

// The application's listener hears every finished change of the data directory, and
// only while its runtime lives.
TEST_F(RuntimeConfigTest, FilesChangedListenerHearsEveryFinishedChange) {
    int changes = 0;
    config.dataDir = root / "data";
    config.filesChanged = [&changes] { ++changes; };
    {
        engine::Runtime runtime(config, nullptr, nullptr);
        const engine::DataDirectory& dir = runtime.dataDirectory();
        const int before = changes;
        ASSERT_TRUE(dir.WriteAllText("a.txt", "1"));
        EXPECT_EQ(changes, before + 1);
        ASSERT_TRUE(dir.Move("a.txt", "b.txt"));
        EXPECT_EQ(changes, before + 2);
        ASSERT_TRUE(dir.Delete("b.txt"));
        EXPECT_EQ(changes, before + 3);
        EXPECT_FALSE(dir.Move("missing.txt", "c.txt"));
        EXPECT_EQ(changes, before + 3);
    }
    const int after = changes;
    ASSERT_TRUE(engine::WriteFileAtomic(root / "late.txt", "2"));
    EXPECT_EQ(changes, after);
}

}  // namespace
