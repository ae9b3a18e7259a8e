// The table of figures: each value beside the floor measured in the same run.
#include "tablereporter.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace bench {

namespace {

// One line of the table; the ratio is the value divided by the floor, both taken from the same
// median counters, so a figure of 2.00 means twice the floor's time or memory.
struct Row {
    std::string figure;
    std::string value;
    std::string floor;
    double ratio = NAN;
};

// The number of decimals shrinks as the value grows, so each figure keeps about three significant
// digits: 3.456 gives "3.46 ms", 42.17 gives "42.2 ms" and 512.6 gives "513 ms". A negative value
// counts as below 10 and keeps two decimals.
std::string Number(double value, const char* unit)
{
    char text[64];
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

// The time together with the rate it implies: bytes over a million, divided by the seconds. For
// example, 25,000,000 bytes in 50 ms is 25 MB over 0.05 s, which gives "50.0 ms, 500 MB/s".
std::string Throughput(double ms, double bytes)
{
    return Number(ms, "ms") + ", " + Number(bytes / 1e6 / (ms / 1e3), "MB/s");
}

}  // namespace

// Without colours: the progress goes to a stream that is rarely a terminal.
TableReporter::TableReporter(std::ostream& progress) : ConsoleReporter(OO_Tabular)
{
    // Both the normal and the error output of the console reporter go to the one progress stream,
    // so the table printed later can go to a stream of its own.
    SetOutputStream(&progress);
    SetErrorStream(&progress);
}

void TableReporter::ReportRuns(const std::vector<Run>& runs)
{
    // The base class still prints each run as progress. Only after that are the medians kept for
    // the table.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Only the median aggregate of a run without an error is kept. Single repetitions, means
        // and other statistics are left out, so the table needs the benchmarks to report
        // aggregates.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
            // The key is the function name with "/argument" appended when there is one, as in
            // "definition_file/4096". It is the same form that PrintTable looks up.
            std::string key = run.run_name.function_name;
            if (!run.run_name.args.empty()) {
                key += "/" + run.run_name.args;
            }
            // A later median with the same key replaces the earlier one.
            medians_[key] = run.counters;
        }
    }
}

void TableReporter::PrintTable(std::ostream& out) const
{
    // This returns nothing when the benchmark was not run or did not set that counter. Each group
    // of rows below is added only when all of its counters are present, so a partial run gives a
    // shorter table, or just the header.
    const auto counter = [this](const std::string& key, const char* name) -> std::optional<double> {
        const auto found = medians_.find(key);
        if (found == medians_.end() || !found->second.count(name)) {
            return std::nullopt;
        }
        return found->second.at(name).value;
    };
    std::vector<Row> rows;

    // Start-up rows need the application's time and both Qt floors. Each floor gets a row of its
    // own, with the same value beside it.
    const auto app = counter("startup", "app_ms");
    const auto appFloor = counter("startup", "floor_ms");
    const auto appText = counter("startup", "text_ms");
    if (app && appFloor && appText) {
        rows.push_back({"start-up to the painted main form (vs an empty Qt dialog)", Number(*app, "ms"),
                        Number(*appFloor, "ms"), *app / *appFloor});
        rows.push_back({"start-up to the painted main form (vs a Qt dialog with one line of Japanese)",
                        Number(*app, "ms"), Number(*appText, "ms"), *app / *appText});
    }
    // The controls floor is checked apart from the other two, so its row appears whenever the
    // application's time and this counter exist.
    if (const auto appControls = counter("startup", "controls_ms"); app && appControls) {
        rows.push_back({"start-up to the painted main form (vs a Qt dialog with the main form's controls as plain widgets)",
                        Number(*app, "ms"), Number(*appControls, "ms"), *app / *appControls});
    }
    // The Wine figures come from their own benchmark and need all three counters before either row
    // is written.
    const auto wine = counter("startup_wine", "app_ms");
    const auto wineFloor = counter("startup_wine", "floor_ms");
    const auto wineControls = counter("startup_wine", "controls_ms");
    if (wine && wineFloor && wineControls) {
        rows.push_back({"start-up of the Windows program under Wine to the painted main form (vs a Win32 dialog with one line of Japanese)",
                        Number(*wine, "ms"), Number(*wineFloor, "ms"), *wine / *wineFloor});
        rows.push_back({"start-up of the Windows program under Wine to the painted main form (vs a Win32 dialog with the main form's controls)",
                        Number(*wine, "ms"), Number(*wineControls, "ms"), *wine / *wineControls});
    }
    const auto memory = counter("startup", "app_MiB");
    const auto memoryFloor = counter("startup", "floor_MiB");
    const auto memoryText = counter("startup", "text_MiB");
    if (memory && memoryFloor && memoryText) {
        rows.push_back({"peak resident memory at start-up (vs the empty dialog)", Number(*memory, "MiB"),
                        Number(*memoryFloor, "MiB"), *memory / *memoryFloor});
        rows.push_back({"peak resident memory at start-up (vs the dialog with Japanese)", Number(*memory, "MiB"),
                        Number(*memoryText, "MiB"), *memory / *memoryText});
    }
    if (const auto memoryControls = counter("startup", "controls_MiB"); memory && memoryControls) {
        rows.push_back({"peak resident memory at start-up (vs the dialog with the main form's controls)",
                        Number(*memory, "MiB"), Number(*memoryControls, "MiB"), *memory / *memoryControls});
    }

    // The argument strings must match the benchmark arguments exactly, since they form the key.
    // The second string of each pair is the size as the row shows it.
    const std::pair<const char*, const char*> sizes[] = {{"4096", "4 KiB"}, {"1048576", "1 MiB"}, {"67108864", "64 MiB"}};
    const struct {
        const char* figure;
        const char* value;
        const char* floor;
        const char* floorName;
    } operations[] = {
        {"InsertFirstLine", "insert_ms", "floor_ms", "read once, write once"},
        {"RemoveFirstLine", "remove_first_ms", "floor_ms", "read once, write once"},
        {"RemoveRegisteredLine", "remove_registered_ms", "floor_ms", "read once, write once"},
        {"InsertFirstLine", "insert_ms", "sed_insert_ms", "sed -i '1i ...'"},
        {"RemoveFirstLine", "remove_first_ms", "sed_remove_ms", "sed -i 1d"},
    };
    // The operation is the outer loop and the size the inner one, so the rows are grouped by
    // operation. Five operations over three sizes give at most fifteen rows, and a missing size is
    // skipped alone.
    for (const auto& operation : operations) {
        for (const auto& [argument, label] : sizes) {
            const std::string key = std::string("definition_file/") + argument;
            const auto value = counter(key, operation.value);
            const auto floor = counter(key, operation.floor);
            if (!value || !floor) {
                continue;
            }
            rows.push_back({std::string(operation.figure) + ", " + label + " (vs " + operation.floorName + ")",
                            Number(*value, "ms"), Number(*floor, "ms"), *value / *floor});
        }
    }

    const struct {
        const char* key;
        const char* what;
    } headerFigures[] = {
        {"mail_headers", "mail header block into both combo boxes"},
        {"header_list_combo", "header list, sorted into a combo box"},
    };
    // Each figure needs its times and byte counts for both n and 2n. The throughput uses the bytes
    // of the same size as the time.
    for (const auto& figure : headerFigures) {
        const auto n = counter(figure.key, "n_ms");
        const auto n2 = counter(figure.key, "2n_ms");
        const auto qt = counter(figure.key, "qt_ms");
        const auto bytes = counter(figure.key, "n_bytes");
        const auto bytes2 = counter(figure.key, "2n_bytes");
        if (!n || !n2 || !qt || !bytes || !bytes2) {
            continue;
        }
        const std::string what = figure.what;
        // The comparison with start-up appears only when the start-up median exists. Its ratio is
        // the time for 10,000 lines divided by the start-up time.
        if (app) {
            rows.push_back({what + ", 10,000 lines (vs start-up)", Throughput(*n, *bytes), Number(*app, "ms"),
                            *n / *app});
        }
        rows.push_back({what + ", 10,000 lines (vs Qt alone adding the same items in order)", Number(*n, "ms"),
                        Number(*qt, "ms"), *n / *qt});
        // Linear work doubles; a sorted list is n log n at best, 2.15 times at these sizes.
        rows.push_back({what + ", 20,000 vs 10,000 lines", Throughput(*n2, *bytes2), Number(*n, "ms"), *n2 / *n});
    }
    const auto editor = counter("header_list_editor", "editor_ms");
    const auto editorFloor = counter("header_list_editor", "qt_ms");
    if (editor && editorFloor) {
        rows.push_back({"header list editor opened on a list of 10,000 entries, to its first paint (vs Qt alone "
                        "showing its controls in a fresh dialog, the same lists filled in)",
                        Number(*editor, "ms"), Number(*editorFloor, "ms"), *editor / *editorFloor});
    }

    const auto load = counter("rule_list_load", "n_ms");
    const auto load2 = counter("rule_list_load", "2n_ms");
    const auto loadFloor = counter("rule_list_load", "floor_ms");
    // The second row compares the 20,000-line load with the 10,000-line one, not with the floor.
    if (load && load2 && loadFloor) {
        rows.push_back({"list of rules, four files of 10,000 lines with every note (vs reading and splitting them)",
                        Number(*load, "ms"), Number(*loadFloor, "ms"), *load / *loadFloor});
        rows.push_back({"list of rules, four files of 20,000 vs 10,000 lines", Number(*load2, "ms"), Number(*load, "ms"),
                        *load2 / *load});
    }
    const std::pair<const char*, const char*> filters[] = {
        {"rule_list_filter/0", "a text on one row"}, {"rule_list_filter/1", "a text on many rows, other case"}};
    // Each filter case needs its own time and scan floor, and is skipped on its own when either is
    // missing.
    for (const auto& [key, what] : filters) {
        const auto filter = counter(key, "filter_ms");
        const auto floor = counter(key, "floor_ms");
        if (filter && floor) {
            rows.push_back({std::string("filter keystroke over 40,000 rows, ") + what + " (vs one scan of the same texts)",
                            Number(*filter, "ms"), Number(*floor, "ms"), *filter / *floor});
            const auto first = counter(key, "first_ms");
            // Only case 0 reports the first keystroke after loading, even when case 1 also has a
            // first_ms counter.
            if (first && std::string_view(key) == "rule_list_filter/0") {
                rows.push_back({"filter, the first keystroke after loading 40,000 rows (vs one scan of the same texts)",
                                Number(*first, "ms"), Number(*floor, "ms"), *first / *floor});
            }
        }
    }
    const auto window = counter("rule_list_window", "window_ms");
    const auto window2 = counter("rule_list_window", "window2_ms");
    const auto windowFloor = counter("rule_list_window", "floor_ms");
    if (window && window2 && windowFloor) {
        rows.push_back({"opening the list of rules on four files of 10,000 lines with every note, to its painted rows (vs reading them and Qt alone showing the converted rows in a table view)",
                        Number(*window, "ms"), Number(*windowFloor, "ms"), *window / *windowFloor});
        rows.push_back({"opening the list of rules, four files of 20,000 vs 10,000 lines", Number(*window2, "ms"),
                        Number(*window, "ms"), *window2 / *window});
        // The keystroke row and the rows-alone row are added only inside the window group. Each
        // one also needs its own counters.
        const auto key = counter("rule_list_window", "key_ms");
        const auto keyFloor = counter("rule_list_window", "key_floor_ms");
        if (key && keyFloor) {
            rows.push_back({"a keystroke in the list's filter over 40,000 rows, to its painted rows (vs one scan of the same texts)",
                            Number(*key, "ms"), Number(*keyFloor, "ms"), *key / *keyFloor});
        }
        if (const auto rowsAlone = counter("rule_list_window", "rows_ms")) {
            rows.push_back({"opening the list of rules, 10,000 lines a file (vs the same rows with every note read without a window)",
                            Number(*window, "ms"), Number(*rowsAlone, "ms"), *window / *rowsAlone});
        }
    }
    const auto remove = counter("rule_list_remove", "remove_ms");
    const auto relist = counter("rule_list_remove", "relist_ms");
    const auto removeFloor = counter("rule_list_remove", "floor_ms");
    // The 64 MiB removal and the relisting share one floor, so both ratios are measured against
    // the same read-once, write-once time.
    if (remove && relist && removeFloor) {
        rows.push_back({"list of rules, removing one row of 64 MiB, its rows mended (vs read once, write once)",
                        Number(*remove, "ms"), Number(*removeFloor, "ms"), *remove / *removeFloor});
        rows.push_back({"list of rules, reading a 64 MiB file again into rows with every note (vs read once, write once)",
                        Number(*relist, "ms"), Number(*removeFloor, "ms"), *relist / *removeFloor});
    }

    // A Markdown table whose three number columns are aligned right.
    out << "| figure | value | floor | ratio |\n";
    out << "|---|--:|--:|--:|\n";
    for (const Row& row : rows) {
        char ratio[32];
        // The ratio always has two decimals, whatever the size of the value and floor it comes
        // from.
        std::snprintf(ratio, sizeof ratio, "%.2f", row.ratio);
        out << "| " << row.figure << " | " << row.value << " | " << row.floor << " | " << ratio << " |\n";
    }
}

}  // namespace bench
