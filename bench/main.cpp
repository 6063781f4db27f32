/*
 * Runs the registered benchmarks with the console log level at Error; an unrecognised argument
 * ends it with 1.
 */
#include <benchmark/benchmark.h>

#include "engine/Log.h"

int main(int argc, char** argv) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
