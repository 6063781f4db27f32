// Runtime budgets: waiting routines per frame, save-record round trips.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace {

// Its routine never finishes: after each wait it starts the next one.
struct Waiter : engine::Component {
    engine::Routine Wait() {
        while (true) co_await engine::WaitSeconds{1000.0f};
    }
};

// Removes what an earlier run left behind, so each benchmark starts without old files. It does not
// create the directory.
std::filesystem::path BenchDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

// The routines are started outside the timed loop. A wait of 1000 seconds spans about 60,000
// frames, so nearly all timed frames find them just waiting.
void BM_ThousandWaitingRoutinesOneFrame(benchmark::State& state) {
    engine::RuntimeConfig config;
    config.dataDir = BenchDir("vortana-bench-routines");
    engine::Runtime runtime(config);
    auto& holder = runtime.CreateObject("Holder");
    for (int i = 0; i < 1000; ++i) {
        auto& w = holder.AddComponent<Waiter>();
        w.StartCoroutine(w.Wait());
    }
    for (auto _ : state) runtime.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_ThousandWaitingRoutinesOneFrame);

struct Record {
    int Round = 3;
    std::string Puzzle;
    std::vector<std::string> Letters;
    std::vector<int> Scores;
    // One visitor function serves both writing and reading: the fields are passed by reference, so
    // a reader can fill them, and the names are the keys in the JSON text.
    template <class V>
    void Fields(V& v) {
        v("Round", Round);
        v("Puzzle", Puzzle);
        v("Letters", Letters);
        v("Scores", Scores);
    }
};

// Adds one letter and one score at a time until the JSON reaches 4096 bytes, so the result exceeds
// that by less than one such pair.
Record FourKilobytes() {
    Record r;
    r.Puzzle = "ΤΟ ΑΓΑΛΜΑ ΤΗΣ-ΕΛΕΥΘΕΡΙΑΣ";
    while (engine::json::Write(r).size() < 4096) {
        r.Letters.push_back("Ϊ");
        r.Scores.push_back(12345);
    }
    return r;
}

void BM_WriteAndReadFourKilobyteRecord(benchmark::State& state) {
    const auto dir = BenchDir("vortana-bench-record");
    engine::DataDirectory data(dir);
    const Record record = FourKilobytes();
    for (auto _ : state) {
        data.WriteAllText("PlayerSM.txt", engine::json::Write(record));
        Record back;
        const auto text = data.ReadAllText("PlayerSM.txt");
        benchmark::DoNotOptimize(engine::json::Read(*text, back));
    }
    // Counts the nominal 4096 bytes once per iteration, although the text is both written and
    // read.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_WriteAndReadFourKilobyteRecord);

// The same round trip without the files; the difference from the benchmark above shows what the
// disk access costs.
void BM_EncodeAndParseFourKilobyteRecord(benchmark::State& state) {
    const Record record = FourKilobytes();
    for (auto _ : state) {
        Record back;
        benchmark::DoNotOptimize(engine::json::Read(engine::json::Write(record), back));
    }
}
BENCHMARK(BM_EncodeAndParseFourKilobyteRecord);

}  // namespace
