// The writer process of the fault tests: puts rule lines into a definition file and takes
// them back through Recs, either until it is killed or once under a file-size limit.
#include "reliability/writerprotocol.h"
#include "rules/rulelist.h"
#include "settings/recs.h"
#include "toolkit/text/cp932.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace writerprotocol;

// The program's form of a host path: code page 932 with backslashes.
WString ProgramPath(std::string_view host)
{
    std::string cp932;
    if (!Cp932::FromUtf8(host, cp932)) {
        std::_Exit(kUsage);
    }
    std::replace(cp932.begin(), cp932.end(), '/', '\\');
    return WString::FromBytes(cp932);
}

void Send(const Report& report)
{
    if (::write(kReportDescriptor, &report, sizeof report) != sizeof report) {
        std::_Exit(kReportLost);
    }
}

// Removes the rows of the definition file's lines through the list, as 削除 of several rows.
std::uint8_t RemoveRows(const WString& ini, std::uint8_t which)
{
    RuleEditHistory history;
    RuleList list(history);
    list.Load(ini);
    std::vector<int> rows;
    for (const int line : RemovedLines(which)) {
        const int row = list.RowOf(1, line);
        if (row >= 0) {
            rows.push_back(row);
        }
    }
    return static_cast<std::uint8_t>(list.Remove(rows));
}

std::uint8_t Run(Recs& recs, Operation operation, const WString& line, const WString& file)
{
    if (operation == Operation::Insert) {
        return recs.InsertFirstLine(line, file) ? 1 : 0;
    }
    return static_cast<std::uint8_t>(recs.RemoveRegisteredLine(file, line));
}

// Inserts and removes random rule lines for ever, reporting each operation before it
// starts and after it ends; no operation may fail on a healthy file.
// With ini (whose sorting-folder file is file), removals of several rows through the list
// come in between.
int Loop(const WString& file, std::uint32_t seed, const WString& ini)
{
    std::mt19937 random(seed);
    const std::vector<std::string>& lines = RuleLines();
    Recs recs;
    for (std::uint32_t sequence = 0;; ++sequence) {
        Report report;
        report.sequence = sequence;
        report.operation = static_cast<Operation>(random() % (ini.IsEmpty() ? 2 : 3));
        report.line = static_cast<std::uint8_t>(random() % lines.size());
        Send(report);
        report.result = report.operation == Operation::RemoveRows
                            ? RemoveRows(ini, report.line)
                            : Run(recs, report.operation, WString::FromBytes(lines[report.line]), file);
        report.phase = Phase::Done;
        Send(report);
        bool failed = false;
        switch (report.operation) {
        case Operation::Insert:
            failed = report.result == 0;
            break;
        case Operation::RemoveRegistered:
            failed = report.result == static_cast<std::uint8_t>(Recs::RemoveResult::Failed);
            break;
        case Operation::RemoveRows:
            failed = report.result != static_cast<std::uint8_t>(RuleList::EditResult::done) &&
                     report.result != static_cast<std::uint8_t>(RuleList::EditResult::nothing);
            break;
        }
        if (failed) {
            return kOperationFailed;
        }
    }
}

// One operation with writes limited to limit bytes, as on a full disk; the exit code is
// its result.
int Limited(std::string_view what, const WString& file, rlim_t limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit sizeLimit{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &sizeLimit) != 0) {
        return kNoLimit;
    }
    Recs recs;
    const WString line = WString::FromBytes(RuleLines()[0]);
    if (what == "insert") {
        return Run(recs, Operation::Insert, line, file);
    }
    if (what == "registered") {
        return Run(recs, Operation::RemoveRegistered, line, file);
    }
    if (what == "first") {
        return static_cast<int>(recs.RemoveFirstLine(file));
    }
    return kUsage;
}

}  // namespace

// rulewriter loop FILE SEED [INI]
// rulewriter limited insert|registered|first FILE BYTES
int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "loop") {
        return Loop(ProgramPath(args[1]), static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)),
                    args.size() == 4 ? ProgramPath(args[3]) : WString(""));
    }
    if (args.size() == 4 && args[0] == "limited") {
        return Limited(args[1], ProgramPath(args[2]), std::strtoull(argv[4], nullptr, 10));
    }
    return kUsage;
}
