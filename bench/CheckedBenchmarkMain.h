#pragma once
// The main() of a benchmark whose baselines must first be shown to do the
// same work as what they are timed against: `check` runs before anything is
// timed; when it fails, `failure` is printed and nothing is timed. With the
// one argument --check (run by the tests) only the check runs and `success`
// is printed.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace tintory::bench {

template <typename Check>
int RunCheckedBenchmarks(int argc, char** argv, Check check, const char* failure,
                         const char* success) {
    const bool checkOnly = argc == 2 && std::strcmp(argv[1], "--check") == 0;
    if (!check()) {
        std::fprintf(stderr, "%s\n", failure);
        return 1;
    }
    if (checkOnly) {
        std::printf("%s\n", success);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tintory::bench
