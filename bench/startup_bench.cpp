// Start-up of the real program to its shown main form against Qt showing one empty dialog,
// one showing a line of Japanese, and one showing the main form's controls as plain widgets:
// wall time and peak resident memory of whole processes, the four started in turn. Where bench/run built the Windows probes, the same
// for the Windows program under Wine against a bare Win32 dialog with a line of Japanese,
// and one with the main form's controls as plain system controls.
#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

void Startup(benchmark::State& state)
{
    static bench::BenchFolder program;
    static bool warmedUp = false;
    static int turn = 0;
    const std::vector<std::string> probes[] = {
        {MOK_STARTUP_PROBE},
        {MOK_STARTUP_FLOOR},
        {MOK_STARTUP_FLOOR, "text"},
        {MOK_STARTUP_FLOOR, "controls"},
    };
    const std::vector<std::string> environment{"MOK_PROBE_FOLDER=" + program.Path()};
    if (!warmedUp) {
        // The first start writes the header lists; later ones find them, as a user's do.
        bench::PrepareProgramFolder(program);
        bool started = true;
        for (const auto& probe : probes) {
            started = started && bench::RunProcess(probe, environment).exitCode == 0;
        }
        warmedUp = started && bench::FileSize(program.File("select.rdf")) > 0;
    }
    if (!warmedUp) {
        state.SkipWithError("a probe failed");
        return;
    }
    for (auto _ : state) {
        bench::ProcessRun runs[4];
        for (int i = 0; i < 4; ++i) {
            const int probe = (turn + i) % 4;
            runs[probe] = bench::RunProcess(probes[probe], environment);
        }
        ++turn;
        if (std::any_of(std::begin(runs), std::end(runs), [](const bench::ProcessRun& run) { return run.exitCode != 0; })) {
            state.SkipWithError("a probe failed");
            break;
        }
        state.SetIterationTime(runs[0].seconds);
        state.counters["app_ms"] = runs[0].seconds * 1e3;
        state.counters["floor_ms"] = runs[1].seconds * 1e3;
        state.counters["text_ms"] = runs[2].seconds * 1e3;
        state.counters["controls_ms"] = runs[3].seconds * 1e3;
        state.counters["app_MiB"] = runs[0].peakMiB;
        state.counters["floor_MiB"] = runs[1].peakMiB;
        state.counters["text_MiB"] = runs[2].peakMiB;
        state.counters["controls_MiB"] = runs[3].peakMiB;
    }
}

// The Windows probes run under Wine with its server kept running between starts (bench/run
// starts it), as on a desktop where Wine is already up.
void StartupUnderWine(benchmark::State& state)
{
    const char* probe = std::getenv("MOK_WINDOWS_STARTUP_PROBE");
    const char* floor = std::getenv("MOK_WINDOWS_STARTUP_FLOOR");
    if (!probe || !floor) {
        state.SkipWithError("the Windows probes are not built (bench/run builds them where Wine is installed)");
        return;
    }
    static bench::BenchFolder program;
    static bool warmedUp = false;
    static int turn = 0;
    const std::vector<std::string> probes[] = {{"wine", probe}, {"wine", floor}, {"wine", floor, "controls"}};
    const std::vector<std::string> environment{"MOK_PROBE_FOLDER=" + bench::WineZPath(program.Path()),
                                               "WINEDEBUG=-all"};
    if (!warmedUp) {
        bench::PrepareProgramFolder(program, true);
        bool started = true;
        for (const auto& p : probes) {
            started = started && bench::RunProcess(p, environment).exitCode == 0;
        }
        warmedUp = started && bench::FileSize(program.File("select.rdf")) > 0;
    }
    if (!warmedUp) {
        state.SkipWithError("a Windows probe failed");
        return;
    }
    for (auto _ : state) {
        bench::ProcessRun runs[3];
        for (int i = 0; i < 3; ++i) {
            const int which = (turn + i) % 3;
            runs[which] = bench::RunProcess(probes[which], environment);
        }
        ++turn;
        if (runs[0].exitCode != 0 || runs[1].exitCode != 0 || runs[2].exitCode != 0) {
            state.SkipWithError("a Windows probe failed");
            break;
        }
        state.SetIterationTime(runs[0].seconds);
        state.counters["app_ms"] = runs[0].seconds * 1e3;
        state.counters["floor_ms"] = runs[1].seconds * 1e3;
        state.counters["controls_ms"] = runs[2].seconds * 1e3;
    }
}

}  // namespace

BENCHMARK(StartupUnderWine)->Name("startup_wine")->Iterations(1)->Repetitions(21)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
BENCHMARK(Startup)->Name("startup")->Iterations(1)->Repetitions(21)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
