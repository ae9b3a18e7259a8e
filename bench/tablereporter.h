// Collects the medians of the benchmark runs while showing progress, and composes the one
// table of figures against their floors.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace bench {

class TableReporter : public benchmark::ConsoleReporter {
public:
    // Progress goes to progress; the table is printed by PrintTable.
    explicit TableReporter(std::ostream& progress);

    void ReportRuns(const std::vector<Run>& runs) override;
    // A Markdown table: figure, value, floor, and the value as a multiple of the floor.
    void PrintTable(std::ostream& out) const;

private:
    // Median counters by "name/argument".
    std::map<std::string, benchmark::UserCounters> medians_;
};

}  // namespace bench
