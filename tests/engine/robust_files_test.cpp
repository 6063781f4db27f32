// Hostile and unlucky input to the runtime's readers: nesting deep enough to
// overflow a recursive reader, integers beyond their types, files that exist but
// can not be read, writes cut short by a kill, damaged preferences, malformed
// UTF-8, and durations that would never end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/testing/WriteFault.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Each field has a limit of its own: a declared range, the reach of a float and that of an
// unsigned. The defaults differ from the values in the test texts, so a field that was written by
// mistake is noticed.
struct Small {
    int Round = 1;
    float Rate = 0.5f;
    unsigned Count = 0;
    template <class V>
    void Fields(V& v) {
        v("Round", Round, engine::json::Range{1, 100});
        v("Rate", Rate);
        v("Count", Count);
    }
};

// The arrays sit under a key Small does not have, so the depth limit must hold for skipped values
// too. The outer object adds one more level to `depth`, and `Round` after the arrays shows whether
// reading got past them.
std::string Nested(std::size_t depth) {
    return "{\"zz\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"Round\":2}";
}

TEST(RobustJson, DeepNestingIsRejectedBeforeItIsBuilt) {
    // The largest text opens a million arrays, enough to exhaust the stack of a reader that
    // recursed into each one.
    for (const std::size_t depth : {std::size_t{64}, std::size_t{10'000}, std::size_t{1'000'000}}) {
        SCOPED_TRACE(depth);
        Small s;
        const auto r = engine::json::Read(Nested(depth), s);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find("nested deeper"), std::string::npos) << r.error;
        EXPECT_EQ(s.Round, 1);
    }
    Small s;
    // With the outer object this makes kMaxDepth - 1 levels, which must still be read, unknown key
    // and all.
    ASSERT_TRUE(engine::json::Read(Nested(engine::json::kMaxDepth - 2), s).ok());
    EXPECT_EQ(s.Round, 2);
}

TEST(RobustJson, NumbersOutsideTheirFieldAreErrorsNotWrapped) {
    // The values lie just past a limit or far beyond it. 4294967296 is one more than an unsigned
    // holds and would wrap to 0, the default of `Count`, so only the result of Read can tell it
    // from a good value. 1e308 fits a double but not the float `Rate`.
    const char* bad[] = {
        R"({"Round":0})",           R"({"Round":101})",        R"({"Round":99999999999})",
        R"({"Round":-2147483649})", R"({"Round":1e400})",      R"({"Rate":1e308})",
        R"({"Count":-1})",          R"({"Count":4294967296})", R"({"Round":18446744073709551615})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Small s;
        EXPECT_FALSE(engine::json::Read(text, s).ok());
        EXPECT_EQ(s.Round, 1);
        EXPECT_EQ(s.Count, 0u);
    }
    Small s;
    // The upper limits themselves are accepted, and `Rate`, which has no declared range, may be
    // negative.
    ASSERT_TRUE(engine::json::Read(R"({"Round":100,"Count":4294967295,"Rate":-2.5})", s).ok());
    EXPECT_EQ(s.Round, 100);
    EXPECT_EQ(s.Count, 4294967295u);
}

struct RobustFilesTest : ::testing::Test {
    Harness h;
    const engine::DataDirectory& dir() { return h.runtime().dataDirectory(); }
    // Gives the real path, so that a test can plant things the engine's own writer would not
    // produce, such as directories and pipes.
    std::filesystem::path PathOf(const char* name) { return h.dataDir() / name; }
};

TEST_F(RobustFilesTest, ReadTellsAbsentFromCouldNotRead) {
    EXPECT_TRUE(dir().ReadAllText("none.txt").absent());

    // A directory has the name but no text to read, so it must count as unreadable, not as absent.
    std::filesystem::create_directory(PathOf("folder.txt"));
    const engine::FileText folder = dir().ReadAllText("folder.txt");
    EXPECT_TRUE(folder.unreadable());
    EXPECT_FALSE(folder.error().empty());

#ifndef __EMSCRIPTEN__  // the browser build's file system has no pipes
    // A pipe in place of a file neither blocks nor reads as absent.
    ASSERT_EQ(::mkfifo(PathOf("pipe.txt").c_str(), 0644), 0);
    // Opening a pipe for reading normally waits until somebody opens it for writing, and nobody
    // does here.
    EXPECT_TRUE(dir().ReadAllText("pipe.txt").unreadable());
#endif

    ASSERT_TRUE(dir().WriteAllText("locked.txt", "{}"));
    ::chmod(PathOf("locked.txt").c_str(), 0);
    // Root is not held back by file permissions, so the check would fail for a reason that has
    // nothing to do with the reader.
    if (::geteuid() == 0) {
        std::cout << "[ note ] running as root: a file without permissions stays readable\n";
    } else {
        EXPECT_TRUE(dir().ReadAllText("locked.txt").unreadable());
    }
}

TEST_F(RobustFilesTest, AFailedWriteLogsItsCause) {
    // The log and the failure count are shared by the whole process, so both are noted beforehand
    // and only what this write adds is judged.
    const auto since = engine::Log::NextSerial();
    const std::size_t failures = engine::WriteFailureCount();
    {
        // The fault lasts to the end of this block, so the checks after it run with ordinary
        // writes again.
        engine::testing::ScopedWriteFault diskFull(3);
        EXPECT_FALSE(dir().WriteAllText("a.txt", "{\"Round\":2}"));
    }
    EXPECT_TRUE(engine::Log::Contains("No space left on device", since));
    EXPECT_EQ(engine::WriteFailureCount(), failures + 1);
}

TEST_F(RobustFilesTest, TemporariesOfAKilledWriteAreRemovedAtTheNextStart) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no other processes";
#endif
    // The child exists only to supply the id of a process that has ended. It leaves through _exit,
    // without running the parent's exit handlers or flushing its copied buffers, and waitpid then
    // collects it, since until then the id would still be taken.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    // A temporary carries the id of its writer after `.tmp`: child 4321 would give
    // `.PlayerSM.txt.tmp4321.3`. The parent process is still running, so the name built from its
    // id must survive the restart.
    const std::string dead = ".PlayerSM.txt.tmp" + std::to_string(child) + ".3";
    const std::string alive = ".prefs.json.tmp" + std::to_string(::getppid()) + ".0";
    for (const std::string& name : {dead, alive, std::string(".hidden.tmp")})
        std::ofstream(h.dataDir() / name) << "{\"Rou";
    h.Restart();
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / dead));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / alive)) << "a running process' write";
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / ".hidden.tmp")) << "not a temporary";
}

TEST_F(RobustFilesTest, DeleteAndMoveReportWhatTheyCouldNotDo) {
    // Deleting what is not there succeeds, because the wanted state is already reached; moving it
    // fails, because nothing arrives at the target.
    EXPECT_TRUE(dir().Delete("none.txt"));
    std::filesystem::create_directory(PathOf("folder.txt"));
    // The inner file keeps the directory from being removed as an empty one.
    std::ofstream(PathOf("folder.txt") / "inner") << "x";
    EXPECT_FALSE(dir().Delete("folder.txt"));
    EXPECT_FALSE(dir().Move("none.txt", "b.txt"));
    ASSERT_TRUE(dir().WriteAllText("a.txt", "1"));
    ASSERT_TRUE(dir().Move("a.txt", "b.txt"));
    EXPECT_EQ(dir().ReadAllText("b.txt"), "1");
}

TEST_F(RobustFilesTest, DamagedPreferencesKeepEveryValueReadAndAreMovedAside) {
    struct Case {
        std::string bytes;
        std::vector<std::string> kept;  ///< keys that must be read
        std::vector<std::string> lost;  ///< keys that can not be
    };
    const std::string good = R"({"keyDiamonds":35,"Name":"Μαρία","keyBestScore":9000})";
    // Integers and strings are kept; true, a fraction, an array, an object or a number too large
    // for an int costs only its own key. In a text that breaks off, the entries completed before
    // the break survive. An empty file counts as damaged as well.
    std::vector<Case> cases = {
        {"", {}, {}},
        {"\xff\xfe", {}, {}},
        {"[1,2]", {}, {}},
        {"\"text\"", {}, {}},
        {R"({"keyDiamonds":35,"Name":"Μα)", {"keyDiamonds"}, {"Name"}},
        {R"({"keyDiamonds":true,"Name":"Μαρία","x":[1],"y":{"z":1},"w":1.5})",
         {"Name"},
         {"keyDiamonds", "x", "y", "w"}},
        {R"({"keyDiamonds":99999999999,"Name":"Μαρία"})", {"Name"}, {"keyDiamonds"}},
        {R"({"Name":"Μαρία","deep":)" + std::string(100000, '['), {"Name"}, {"deep"}},
        {"{\"Name\":\"\xce\"}", {}, {"Name"}},
    };
    // Every cut lacks the closing brace. The Greek letters take two bytes each, so the cut at 29
    // bytes ends in the middle of the second one. These cases name no keys and check only the file
    // set aside and the one rewritten.
    for (std::size_t cut = 1; cut < good.size(); cut += 7)
        cases.push_back({good.substr(0, cut), {}, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 80));
        // A copy left by the previous case could otherwise pass for the one this start should
        // make.
        dir().Delete("prefs.json.damaged");
        ASSERT_TRUE(dir().WriteAllText("prefs.json", c.bytes));
        h.Restart();
        const auto& prefs = h.runtime().preferences();
        for (const auto& key : c.kept)
            EXPECT_TRUE(prefs.HasKey(key)) << key;
        for (const auto& key : c.lost)
            EXPECT_FALSE(prefs.HasKey(key)) << key;
        EXPECT_EQ(dir().ReadAllText("prefs.json.damaged"), c.bytes) << "the file is kept aside";
        // What was kept is on disk again at once.
        EXPECT_EQ(dir().ReadAllText("prefs.json"), prefs.ToJson());
    }
    // A byte-order mark is no damage.
    ASSERT_TRUE(dir().WriteAllText("prefs.json", "\xEF\xBB\xBF" + good));
    // The last damaged case left its copy behind, which would make the final check fail.
    dir().Delete("prefs.json.damaged");
    h.Restart();
    EXPECT_EQ(h.runtime().preferences().GetInt("keyDiamonds"), 35);
    EXPECT_FALSE(dir().Exists("prefs.json.damaged"));
}

TEST_F(RobustFilesTest, PreferencesThatCanNotBeReadNorMovedAreNeverReplaced) {
    // A directory in place of the file, with the damaged name taken by another
    // directory that is not empty: neither read nor moved.
    std::filesystem::create_directory(PathOf("prefs.json"));
    // A directory can not be renamed onto another that has something in it, so setting the
    // preferences aside must fail.
    std::filesystem::create_directory(PathOf("prefs.json.damaged"));
    std::ofstream(PathOf("prefs.json.damaged") / "inner") << "x";
    std::ofstream(PathOf("prefs.json") / "inner") << "x";
    h.Restart();
    auto& prefs = h.runtime().preferences();
    prefs.SetInt("keyDiamonds", 5);
    // Save has to refuse, since writing would destroy the only copy of something that was never
    // read.
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("prefs.json")));
}

TEST(RobustUtf8, IsValidRejectsOverlongFormsSurrogatesAndBeyondTheLastCodePoint) {
    const char* invalid[] = {
        "\xC0\xAF",
        "\xE0\x80\xAF",
        "\xF0\x80\x80\xAF",
        "\xC1\xBF",
        "\xED\xA0\x80",
        "\xED\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\xCE",
        "\xE2\x82",
        "\x80",
        "\xFF",
        "Α\xCE",
        "\xCE\x91\xCE",
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        EXPECT_FALSE(engine::utf8::IsValid(text));
        // Every helper copes: each bad byte counts as one replaced character.
        EXPECT_GE(engine::utf8::Length(text), 1u);
        // The result must be valid even when the input is not, so bad bytes can not be passed
        // through.
        EXPECT_TRUE(engine::utf8::IsValid(engine::utf8::ToGreekUpper(text)));
    }
    for (const char* text : {"", "ΚΑΛΗΜΕΡΑ", "ϊΐ", "\xEF\xBF\xBD", "\xF4\x8F\xBF\xBF", "€"})
        EXPECT_TRUE(engine::utf8::IsValid(text)) << text;
    // Two bad bytes count as two characters, not as one broken sequence.
    EXPECT_EQ(engine::utf8::Length("\xC0\xAF"), 2u);
    // A surrogate, or a number one past the last code point 0x10FFFF, is encoded as the
    // replacement character.
    EXPECT_EQ(engine::utf8::Encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(engine::utf8::Encode(0x110000), "\xEF\xBF\xBD");
}

TEST(RobustDriver, DurationsAreBoundedAndBadLinesAnsweredClearly) {
    Harness h;
    h.runtime().RegisterScene("Empty", [](engine::Scene&) {});
    ASSERT_TRUE(h.runtime().LoadSceneNow("Empty"));
    engine::AutomationDriver driver(h.runtime());
    // The lines fail in different ways: durations too long, negative or of the wrong type,
    // coordinates and serials out of range, deep nesting, an overlong line and a byte that is not
    // UTF-8.
    const std::string bad[] = {
        R"({"cmd":"advance","seconds":1e9})",
        R"({"cmd":"advance","seconds":1e308})",
        R"({"cmd":"advance","seconds":-1})",
        R"({"cmd":"advance","seconds":"5"})",
        R"({"cmd":"until","scene":"Nowhere","timeout":1e9})",
        R"({"cmd":"until","log":"never","timeout":-3})",
        R"({"cmd":"pointer","from":[0,0],"to":[10,10],"seconds":1e9})",
        R"({"cmd":"pointer","from":[1e300,0],"to":[10,10]})",
        R"({"cmd":"state","asset":)" + std::string(100000, '[') + "}",
        "{\"cmd\":\"tap\",\"target\":\"" + std::string(70000, 'x') + "\"}",
        R"({"cmd":"text","text":5})",
        R"({"cmd":"until","log":"x","since":588888888888888888888888888,"timeout":1})",
        R"({"cmd":"until","log":"x","since":-1,"timeout":1})",
        "\xff",
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line.substr(0, 80));
        const std::string answer = driver.Handle(line);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix of the answer.
        EXPECT_EQ(answer.rfind("{\"ok\":false,\"error\":\"", 0), 0u) << answer;
    }
    EXPECT_NE(driver.Handle(R"({"cmd":"advance","seconds":1e9})").find("3600"), std::string::npos);
    EXPECT_LT(h.runtime().clock().time, 1.0) << "no command ran the clock";
    // The limit itself is allowed. This comes last because it moves the clock by an hour, which
    // would spoil the check above.
    EXPECT_EQ(driver.Handle(R"({"cmd":"advance","seconds":3600})").rfind("{\"ok\":true", 0), 0u);
}

TEST(RobustLog, TheFileIsCreatedWithItsDirectoryAndThePreviousRunKept) {
    // The process id in the name keeps test runs going on at the same time apart.
    const auto root =
        std::filesystem::temp_directory_path() / ("vortana-log-" + std::to_string(::getpid()));
    const auto file = root / "new" / "vortana.log";
    engine::Log::SetFile(file);
    engine::Log::Info("first run");
    // Setting the same file again starts a new run: the text so far moves to the name with the
    // suffix and the file begins empty.
    engine::Log::SetFile(file);
    engine::Log::Info("second run");
    engine::Log::SetFile({});
    std::ifstream previous(file.string() + engine::Log::kPreviousSuffix);
    std::ifstream current(file);
    const std::string before((std::istreambuf_iterator<char>(previous)), {});
    const std::string now((std::istreambuf_iterator<char>(current)), {});
    EXPECT_NE(before.find("first run"), std::string::npos);
    EXPECT_EQ(now.find("first run"), std::string::npos);
    EXPECT_NE(now.find("second run"), std::string::npos);
    // The checks above do not end the test when they fail, so the directory is removed in either
    // case.
    std::filesystem::remove_all(root);
}

}  // namespace
