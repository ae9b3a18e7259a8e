// A rule line put in front of and taken from definition files of 4 KiB, 1 MiB and 64 MiB,
// against the least any safe rewrite does and against sed doing the same as a process.
#include "benchsupport.h"
#include "settings/recs.h"
#include "toolkit/text/wstring.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using bench::SecondsSince;

struct DefinitionFile {
    explicit DefinitionFile(std::size_t bytes) : path(folder.File("folders.def")), size(static_cast<long long>(bytes))
    {
        bench::WriteHostFile(path, bench::DefinitionFileContent(bytes), true);
    }
    bench::BenchFolder folder;
    std::string path;
    long long size;
};

// One file per size for the whole run: writing 64 MiB anew for each repetition would only
// add disk traffic.
DefinitionFile& FileOfSize(std::size_t size)
{
    static std::map<std::size_t, std::unique_ptr<DefinitionFile>> files;
    auto& file = files[size];
    if (!file) {
        file = std::make_unique<DefinitionFile>(size);
    }
    return *file;
}

// Each repetition runs every operation in turn, so that product and floors see the same
// moment of a noisy machine; the file ends each repetition as it began. Timed with
// Recs::InsertFirstLine, RemoveFirstLine and RemoveRegisteredLine; the rest are counters.
void DefinitionFileOperations(benchmark::State& state)
{
    DefinitionFile& file = FileOfSize(static_cast<std::size_t>(state.range(0)));
    const std::string line = bench::RuleLine();
    // sed ends the text with LF and reads a backslash as an escape: every 0x5C byte
    // (path separators, trail bytes of double-byte characters) is doubled.
    std::string sedLine;
    for (char c : line.substr(0, line.size() - 2)) {
        sedLine += c == '\\' ? std::string(2, c) : std::string(1, c);
    }
    const WString ruleLine = WString::FromBytes(line);
    const WString path = WString::FromBytes(file.path);
    const auto lineBytes = static_cast<long long>(line.size());
    Recs recs;

    int turn = 0;
    for (auto _ : state) {
        double floor = 0, insert = 0, removeFirst = 0, removeRegistered = 0, sedInsert = 0, sedRemove = 0;
        // Runs op, adds its time to total and checks the size the file must have afterwards.
        const auto measure = [&](double& total, long long sizeAfter, auto op) {
            const auto start = std::chrono::steady_clock::now();
            const bool done = op();
            total += SecondsSince(start);
            return done && bench::FileSize(file.path) == sizeAfter;
        };
        const auto floorOp = [&] { return bench::ReadOnceWriteOnce(file.path, file.folder.Path()); };
        const auto insertOp = [&] { return recs.InsertFirstLine(ruleLine, path); };
        const auto sed = [&](std::string command) {
            return bench::RunProcess({"sed", "-i", command, file.path}, {"LC_ALL=C"}).exitCode == 0;
        };
        // sed does not flush its file; the write-back must not land in the next measured
        // operation, nor in sed's own time.
        const auto flush = [&] {
            bench::FlushFileSystem(file.path);
            return true;
        };
        // Units that leave the file as they found it, started at a different one each time
        // so that no operation always follows the same one.
        const std::function<bool()> units[] = {
            [&] { return measure(floor, file.size, floorOp); },
            [&] {
                return measure(insert, file.size + lineBytes, insertOp) &&
                       measure(removeFirst, file.size,
                               [&] { return recs.RemoveFirstLine(path) == Recs::RemoveResult::Removed; });
            },
            [&] { return measure(floor, file.size, floorOp); },
            [&] {
                return measure(insert, file.size + lineBytes, insertOp) &&
                       measure(removeRegistered, file.size, [&] {
                           return recs.RemoveRegisteredLine(path, ruleLine) == Recs::RemoveResult::Removed;
                       });
            },
            [&] {
                return measure(sedInsert, file.size + lineBytes - 1, [&] { return sed("1i" + sedLine); }) &&
                       flush() && measure(sedRemove, file.size, [&] { return sed("1d"); }) && flush();
            },
        };
        constexpr int kUnits = sizeof units / sizeof units[0];
        bool ok = true;
        for (int i = 0; i < kUnits && ok; ++i) {
            ok = units[(turn + i) % kUnits]();
        }
        ++turn;
        if (!ok) {
            state.SkipWithError("an operation failed or left the file at the wrong size");
            break;
        }
        state.SetIterationTime(insert + removeFirst + removeRegistered);
        state.counters["floor_ms"] = floor / 2 * 1e3;
        state.counters["insert_ms"] = insert / 2 * 1e3;
        state.counters["remove_first_ms"] = removeFirst * 1e3;
        state.counters["remove_registered_ms"] = removeRegistered * 1e3;
        state.counters["sed_insert_ms"] = sedInsert * 1e3;
        state.counters["sed_remove_ms"] = sedRemove * 1e3;
    }
}

}  // namespace

BENCHMARK(DefinitionFileOperations)->Name("definition_file")->Arg(4 << 10)->Iterations(1)->Repetitions(31)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
BENCHMARK(DefinitionFileOperations)->Name("definition_file")->Arg(1 << 20)->Iterations(1)->Repetitions(21)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
BENCHMARK(DefinitionFileOperations)->Name("definition_file")->Arg(64 << 20)->Iterations(1)->Repetitions(11)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
