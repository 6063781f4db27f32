/*
 * Runs one puzzle request from the choice of category to the callback. Generate draws a category
 * at once and starts a coroutine, which waits for the file, parses it, draws a puzzle, and only
 * then takes the played categories out of the pool. Instance() is set in Awake, so callers must
 * wait until a generator has woken.
 */
#include "puzzles/PuzzleGenerator.h"

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzlesList.h"

namespace Vortanas {
namespace {

PuzzleGenerator* g_instance = nullptr;

constexpr char kLoadFailed[] = "Can not load game data!";

}  // namespace

PuzzleGenerator::~PuzzleGenerator() {
    // A duplicate that is destroyed must not clear the pointer to the generator in use; OnDestroy
    // makes the same test.
    if (g_instance == this)
        g_instance = nullptr;
}

PuzzleGenerator* PuzzleGenerator::Instance() {
    return g_instance;
}

void PuzzleGenerator::Awake() {
    // A duplicate returns before it registers itself or is marked to survive scene loads.
    if (g_instance && g_instance != this) {
        runtime().Destroy(gameObject());
        return;
    }
    g_instance = this;
    runtime().DontDestroyOnLoad(gameObject());
    RefillUsedCategories();
}

void PuzzleGenerator::OnDestroy() {
    if (g_instance == this)
        g_instance = nullptr;
}

void PuzzleGenerator::RefillUsedCategories() {
    _pool.Refill();
}

std::string PuzzleGenerator::SelectNewCategory(bool /*savePuzzle*/) {
    return PuzzleFiles::GetFileForCategoryId(_pool.Next());
}

void PuzzleGenerator::Generate(bool savePuzzle, Callback callback) {
    // The arguments are moved into the coroutine, which outlives this call and so takes them by
    // value.
    StartCoroutine(IGetDataInAndroid(SelectNewCategory(false), savePuzzle, std::move(callback)));
}

engine::Routine PuzzleGenerator::IGetDataInAndroid(std::string filename, bool savePuzzle,
                                                   Callback callback) {
    const std::string path = "puzzles/" + filename + ".json";
    const auto request = runtime().assets().Request(path);
    // A named awaiter: GCC 12 destroys a temporary one in a co_await twice.
    const engine::WaitUntil completed{[request] { return request->isDone; }};
    co_await completed;

    std::optional<PuzzleElement> element;
    if (!request->ok) {
        engine::Log::Error(kLoadFailed);
        engine::Log::Error(request->error);
    } else if (auto list = ParseCategory(path, request->text)) {
        std::string puzzle = list->GetPuzzle(runtime().dataDirectory(), filename);
        // Reached only after a successful parse, so a file that fails leaves its category in the
        // pool.
        if (savePuzzle)
            _pool.Withdraw(list->TeamID);
        element.emplace(list->Category, std::move(puzzle));
    }
    // Runs on failure too, with an empty optional, so the caller is not left waiting.
    if (callback)
        callback(std::move(element));
}

std::optional<PuzzlesList> PuzzleGenerator::ParseCategory(const std::string& path,
                                                          const std::string& text) {
    PuzzlesList list;
    const auto result = engine::json::Read(text, list);
    // A file that parses but lists no puzzles counts as a failure, as there would be nothing to
    // draw from.
    if (!result || list.Puzzles.empty()) {
        engine::Log::Error(kLoadFailed);
        engine::Log::Error(path + ": " + (result ? std::string("no puzzles") : result.error));
        return std::nullopt;
    }
    return list;
}

}  // namespace Vortanas
