// Runs the benchmarks (Google Benchmark's flags apply) with progress on stderr, then prints
// the table of figures against their floors on stdout.
#include "benchsupport.h"
#include "tablereporter.h"
#include "toolkit/widgets/wapplication.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    // The header benchmarks and the start-up probes need no display; Qt wants a private
    // runtime folder, and says so in every process that lacks one.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static const bench::BenchFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !WApplication::InitializeGui(argc, argv)) {
        return 1;
    }
    bench::TableReporter reporter(std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::CloseHeaderBenchForms();
    WApplication::ShutdownGui();
    benchmark::Shutdown();
    reporter.PrintTable(std::cout);
    return 0;
}
