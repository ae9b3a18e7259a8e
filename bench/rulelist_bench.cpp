// The list of rules: loading four definition files with every note, a keystroke in the
// filter, and removing one row of a 64 MiB file, each beside its floor in the same run.
#include "benchsupport.h"
#include "rules/definitionlines.h"
#include "rules/rulelist.h"
#include "toolkit/files/filesnapshot.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/text/asciicase.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using bench::SecondsSince;

const char* const kFiles[] = {"folders.def", "send.def", "reply.def", "Forward.def"};

// Rule lines of lines each to files in 50 folders, a third of them missing, with shadowed
// and duplicated rules among them; every tenth line hand-written.
std::string ListFileContent(const bench::BenchFolder& folder, int target, int lines)
{
    const char* const headers[] = {"SUBJECT:", "FROM:", "TO:", "CC:"};
    std::string content;
    for (int i = 0; i < lines; ++i) {
        if (i % 10 == 9) {
            content += "; hand-written " + std::to_string(i) + "\r\n";
            continue;
        }
        const std::string sub = std::to_string(i % 50);
        content += std::string("/^") + headers[i % 4] + ".*report" + std::to_string(i % 7000) + (target == 1 ? "/ " : "/  ") +
                   folder.File("fld" + sub + "/x" + std::to_string(i % 300) + ".fld") + "\r\n";
    }
    return content;
}

struct ListFolder {
    explicit ListFolder(int lines)
    {
        bench::WriteHostFile(folder.File("KORIMAIL.ini"), "[Global Parameters]\r\n");
        for (int sub = 0; sub < 50; ++sub) {
            const std::string dir = folder.File("fld" + std::to_string(sub));
            ::mkdir(dir.c_str(), 0700);
            for (int i = sub; i < 300; i += 50 * 3) {
                bench::WriteHostFile(dir + "/x" + std::to_string(i) + ".fld", "");
            }
        }
        for (int target = 1; target <= 4; ++target) {
            bench::WriteHostFile(folder.File(kFiles[target - 1]), ListFileContent(folder, target, lines), true);
        }
        HostPath::ToWString(folder.File("KORIMAIL.ini"), ini);
    }
    bench::BenchFolder folder;
    WString ini;
};

// The floor of loading: each file read once and split into its lines.
std::size_t ReadAndSplit(const ListFolder& list)
{
    std::size_t lines = 0;
    for (const char* name : kFiles) {
        FileSnapshot snapshot;
        snapshot.Read(list.folder.File(name));
        lines += DefinitionLines::Split(snapshot.Bytes()).size();
    }
    return lines;
}

// Loads and asks for the last row of each file: its notes need every line before it.
void LoadEveryNote(RuleList& list, const WString& ini, int lines)
{
    list.Load(ini);
    for (int target = 1; target <= 4; ++target) {
        benchmark::DoNotOptimize(list.Row(list.RowOf(target, lines)));
    }
}

void RuleListLoad(benchmark::State& state)
{
    static ListFolder n(10000);
    static ListFolder n2(20000);
    for (auto _ : state) {
        RuleList list;
        auto start = std::chrono::steady_clock::now();
        LoadEveryNote(list, n.ini, 10000);
        const double load = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        RuleList list2;
        LoadEveryNote(list2, n2.ini, 20000);
        const double load2 = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadAndSplit(n));
        const double floor = SecondsSince(start);
        if (list.RowCount() != 40000 || list2.RowCount() != 80000) {
            state.SkipWithError("the rows are not all there");
            break;
        }
        state.SetIterationTime(load);
        state.counters["n_ms"] = load * 1e3;
        state.counters["2n_ms"] = load2 * 1e3;
        state.counters["floor_ms"] = floor * 1e3;
    }
}

// A keystroke: the rows holding the typed text, against one scan of the same texts.
void RuleListFilter(benchmark::State& state)
{
    static ListFolder n(10000);
    static RuleList list;
    static double first = 0;
    if (list.RowCount() == 0) {
        list.Load(n.ini);
        // The first keystroke after a load or an edit folds the files' letters once.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(list.Filter("x"));
        first = SecondsSince(start);
    }
    std::string texts;
    for (const RuleRow& row : list.AllRows()) {
        for (const std::string_view field : {row.header.Bytes(), row.text.Bytes(), row.path.Bytes(), std::string_view(row.raw)}) {
            texts.append(field).push_back('\0');
        }
    }
    const char* typed = state.range(0) == 0 ? "report6998" : "REPORT1";
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const std::vector<int> rows = list.Filter(typed);
        const double filter = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        std::size_t found = 0;
        const std::string_view needle = state.range(0) == 0 ? "report6998" : "report1";
        for (std::size_t at = texts.find(needle); at != std::string::npos; at = texts.find(needle, at + 1)) {
            ++found;
        }
        const double floor = SecondsSince(start);
        benchmark::DoNotOptimize(found);
        if (rows.empty()) {
            state.SkipWithError("no row found");
            break;
        }
        state.SetIterationTime(filter);
        state.counters["filter_ms"] = filter * 1e3;
        state.counters["first_ms"] = first * 1e3;
        state.counters["floor_ms"] = floor * 1e3;
    }
}

// Removing one row of a 64 MiB file, and putting it back, against reading and writing it.
void RuleListRemove(benchmark::State& state)
{
    static bench::BenchFolder folder;
    static WString ini;
    if (ini.IsEmpty()) {
        bench::WriteHostFile(folder.File("KORIMAIL.ini"), "[Global Parameters]\r\n");
        bench::WriteHostFile(folder.File("folders.def"), bench::DefinitionFileContent(64 << 20), true);
        HostPath::ToWString(folder.File("KORIMAIL.ini"), ini);
    }
    RuleList list;
    list.Load(ini);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const RuleList::EditResult removed = list.Remove({1000});
        const double remove = SecondsSince(start);
        // What reading the file again into rows would cost, beside the removal that mends them.
        start = std::chrono::steady_clock::now();
        list.Reload();
        const double relist = SecondsSince(start);
        const RuleList::EditResult undone = list.Undo();
        bench::FlushFileSystem(folder.File("folders.def"));
        start = std::chrono::steady_clock::now();
        const bool floorDone = bench::ReadOnceWriteOnce(folder.File("folders.def"), folder.Path());
        const double floor = SecondsSince(start);
        list.Reload();
        if (removed != RuleList::EditResult::done || undone != RuleList::EditResult::done || !floorDone) {
            state.SkipWithError("an edit failed");
            break;
        }
        state.SetIterationTime(remove);
        state.counters["remove_ms"] = remove * 1e3;
        state.counters["relist_ms"] = relist * 1e3;
        state.counters["floor_ms"] = floor * 1e3;
    }
}

}  // namespace

BENCHMARK(RuleListLoad)->Name("rule_list_load")->Iterations(1)->Repetitions(5)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
BENCHMARK(RuleListFilter)->Name("rule_list_filter")->Arg(0)->Arg(1)->Iterations(1)->Repetitions(21)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
BENCHMARK(RuleListRemove)->Name("rule_list_remove")->Iterations(1)->Repetitions(5)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
