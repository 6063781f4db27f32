#pragma once
// Helpers of the puzzle tests: a temporary directory, generated category files
// for every catalogue id, and a runtime with a generator over an assets
// directory of the test's choice.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleElement.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzleGenerator.h"
#include "puzzles/PuzzlesList.h"
#include "support/ProcessTag.h"

namespace puzzles_testing {

namespace fs = std::filesystem;

/// A fresh directory under the system's temporary directory, removed with it.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("vortana-puzzles-" + testsupport::ProcessTag() + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// Distinct Greek entries: "ΓΡΙΦΟΣ ΑΑ", "ΓΡΙΦΟΣ ΑΒ", ...
inline std::vector<std::string> Entries(int count, const std::string& prefix = "ΓΡΙΦΟΣ ") {
    static const std::vector<std::string> letters = engine::utf8::Chars("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ");
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(prefix + letters[static_cast<std::size_t>(i / 24 % 24)] +
                      letters[static_cast<std::size_t>(i % 24)]);
    }
    return out;
}

/// A whole-entry category of `count` entries whose TeamID holds its own id.
inline Vortanas::PuzzlesList Category(int id, int count) {
    Vortanas::PuzzlesList list;
    list.CategoryID = id;
    list.TeamID = {id};
    list.Category = "ΚΑΤΗΓΟΡΙΑ " + std::to_string(id);
    list.Puzzles = Entries(count);
    list.Total = count;
    return list;
}

/// Writes "<dir>/puzzles/<base>.json" for every catalogue id with the text that
/// `make` gives; no file where it gives nothing.
inline void WriteCategories(const fs::path& assetsDir,
                            const std::function<std::optional<std::string>(int id)>& make) {
    fs::create_directories(assetsDir / "puzzles");
    for (const int id : Vortanas::PuzzleCategoryId::CategoryIds()) {
        if (const auto text = make(id)) {
            const auto file =
                assetsDir / "puzzles" / (Vortanas::PuzzleFiles::GetFileForCategoryId(id) + ".json");
            ASSERT_TRUE(engine::WriteFileAtomic(file, *text));
        }
    }
}

inline int IdOfFile(const std::string& base) {
    for (const int id : Vortanas::PuzzleCategoryId::CategoryIds()) {
        if (Vortanas::PuzzleFiles::GetFileForCategoryId(id) == base)
            return id;
    }
    return 0;
}

/// What one Generate call delivered.
struct Delivery {
    bool delivered = false;
    bool synchronous = false;  ///< the callback ran inside Generate
    int frames = 0;            ///< frames run until it arrived
    std::optional<Vortanas::PuzzleElement> element;
};

/// A runtime with null backends over `assetsDir` and `dataDir`, holding one generator.
class GeneratorRun {
public:
    GeneratorRun(const fs::path& assetsDir, const fs::path& dataDir) {
        engine::RuntimeConfig config;
        config.assetsDir = assetsDir;
        config.dataDir = dataDir;
        runtime_ = std::make_unique<engine::Runtime>(config);
        auto& holder = runtime_->CreateObject("PuzzleGenerator");
        generator_ = &holder.AddComponent<Vortanas::PuzzleGenerator>();
    }

    engine::Runtime& runtime() { return *runtime_; }
    Vortanas::PuzzleGenerator& generator() { return *generator_; }

    void Step() { runtime_->Frame(1.0f / 60.0f); }

    Delivery Draw(bool savePuzzle, int maxFrames = 10) {
        auto result = std::make_shared<Delivery>();
        bool inside = true;
        generator_->Generate(savePuzzle, [result, &inside](auto element) {
            result->delivered = true;
            result->synchronous = inside;
            result->element = std::move(element);
        });
        inside = false;
        while (!result->delivered && result->frames < maxFrames) {
            Step();
            ++result->frames;
        }
        return *result;
    }

private:
    std::unique_ptr<engine::Runtime> runtime_;
    Vortanas::PuzzleGenerator* generator_ = nullptr;
};

}  // namespace puzzles_testing
