// Opening the list of rules (設定の一覧) on four files of 10,000 lines, every note included,
// to its first painted rows; beside it, in the same run, the floor: the same four files read
// and Qt alone showing the same rows, already converted, in a plain table view. And the
// window on twice the lines, which should cost about twice as much; and a keystroke in its
// filter, against one scan of the same texts.
#include "benchsupport.h"
#include "forms/rules/form4.h"
#include "rules/rulelist.h"
#include "toolkit/files/filesnapshot.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/text/cp932.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>
#include <QTimer>

#include <array>
#include <sys/stat.h>

namespace {

using bench::SecondsSince;

const char* const kFileNames[] = {"folders.def", "send.def", "reply.def", "Forward.def"};

// Four definition files of lines lines each: rules of four headers to files in 40 folders
// (every fourth file missing), the same rule again now and then, shadowing texts, and a
// hand-written line every twelfth.
struct WindowFolder {
    explicit WindowFolder(int lines)
    {
        bench::WriteHostFile(folder.File("KORIMAIL.ini"), "[Global Parameters]\r\n");
        for (int dir = 0; dir < 40; ++dir) {
            const std::string path = folder.File("box" + std::to_string(dir));
            ::mkdir(path.c_str(), 0700);
            for (int file = 0; file < 200; file += 4) {
                for (int present = 0; present < 3; ++present) {
                    bench::WriteHostFile(path + "/m" + std::to_string(file + present) + ".fld", "");
                }
            }
        }
        const char* const headers[] = {"FROM:", "TO:", "SUBJECT:", "CC:"};
        for (int target = 1; target <= 4; ++target) {
            std::string content;
            for (int i = 0; i < lines; ++i) {
                if (i % 12 == 11) {
                    content += "# by hand " + std::to_string(i) + "\r\n";
                    continue;
                }
                // Every 100th rule names a short text that the rules after it hold.
                const std::string text = i % 100 == 0 ? "news" : "news" + std::to_string(i % 5000);
                content += std::string("/^") + headers[i % 4] + ".*" + text + (target == 1 ? "/ " : "/  ") +
                           folder.File("box" + std::to_string(i % 40) + "/m" + std::to_string(i % 200) + ".fld") +
                           "\r\n";
            }
            bench::WriteHostFile(folder.File(kFileNames[target - 1]), content, true);
        }
        HostPath::ToWString(folder.File("KORIMAIL.ini"), ini);
    }

    bench::BenchFolder folder;
    WString ini;
};

const std::vector<WString>& Mail()
{
    static const std::vector<WString> mail = {"From: news@example.com", "To: me@example.com", "Subject: news42"};
    return mail;
}

void PaintModalWindow()
{
    if (QWidget* window = QApplication::activeModalWidget()) {
        window->repaint();
        for (QTableView* table : window->findChildren<QTableView*>()) {
            table->viewport()->repaint();
        }
    }
}

// The text typed into the filter: on a few rows of every file.
constexpr const char* kTyped = "news4999";

// Opens the window, runs its loop until its first rows are painted; then, with keystroke,
// the filter typed and its rows painted; and closes it.
double OpenListWindow(const WindowFolder& files, int& rows, double* keystroke = nullptr, int* kept = nullptr)
{
    Form4 form(files.ini, &Mail(), nullptr);
    double seconds = 0;
    const auto start = std::chrono::steady_clock::now();
    QTimer::singleShot(0, [&] {
        PaintModalWindow();
        seconds = SecondsSince(start);
        rows = static_cast<int>(form.List().RowCount());
        if (keystroke) {
            const auto typed = std::chrono::steady_clock::now();
            form.textb_1->SetText(kTyped);
            PaintModalWindow();
            *keystroke = SecondsSince(typed);
            *kept = form.lv_1->GetRowCount();
        }
        form.EndDialog(0);
    });
    form.LoadWindow(nullptr, "ID_Form4");
    return seconds;
}

// The floor of a keystroke: one scan of the rows' texts for the typed text.
double ScanTexts(const std::string& texts, std::size_t& found)
{
    const auto start = std::chrono::steady_clock::now();
    found = 0;
    for (std::size_t at = texts.find(kTyped); at != std::string::npos; at = texts.find(kTyped, at + 1)) {
        ++found;
    }
    return SecondsSince(start);
}

class PlainRows : public QAbstractTableModel {
public:
    explicit PlainRows(const std::vector<std::array<QString, 6>>& rows) : rows_(rows) {}
    int rowCount(const QModelIndex&) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex&) const override { return 6; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows_[index.row()][index.column()]) : QVariant();
    }

private:
    const std::vector<std::array<QString, 6>>& rows_;
};

// The floor: the four files read, and the converted rows shown by a plain table view.
double ShowPlainTable(const WindowFolder& files, const std::vector<std::array<QString, 6>>& rows)
{
    const auto start = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    for (const char* name : kFileNames) {
        FileSnapshot snapshot;
        snapshot.Read(files.folder.File(name));
        bytes += snapshot.Bytes().size();
    }
    benchmark::DoNotOptimize(bytes);
    PlainRows model(rows);
    QTableView view;
    view.setModel(&model);
    view.resize(540, 330);
    view.show();
    view.repaint();
    view.viewport()->repaint();
    return SecondsSince(start);
}

QString Shown(const WString& text)
{
    return QString::fromStdString(Cp932::ToUtf8(text.Bytes()));
}

void RuleListWindow(benchmark::State& state)
{
    static const WindowFolder n(10000);
    static const WindowFolder n2(20000);
    static std::vector<std::array<QString, 6>> converted;
    // Each row's header, text, path and line, as the filter looks through them.
    static std::string texts;
    if (converted.empty()) {
        RuleList list;
        list.Load(n.ini, &Mail());
        for (const RuleRow& row : list.AllRows()) {
            converted.push_back({Shown(row.kind), QString::number(row.line), Shown(row.header), Shown(row.text),
                                 Shown(row.path), Shown(row.notes)});
            for (const std::string_view field : {row.header.Bytes(), row.text.Bytes(), row.path.Bytes(), std::string_view(row.raw)}) {
                texts.append(field).push_back('\0');
            }
        }
    }
    int turn = 0;
    for (auto _ : state) {
        double seconds[4];  // the window at n, at 2n; the floor at n; the rows alone at n
        int rows[2] = {};
        double keystroke = 0;
        int kept = 0;
        for (int k = 0; k < 4; ++k) {
            const int i = (turn + k) % 4;
            if (i == 3) {
                // What of the window is the list's own reading and noting, without a window.
                const auto start = std::chrono::steady_clock::now();
                RuleList list;
                list.Load(n.ini, &Mail());
                seconds[i] = SecondsSince(start);
                continue;
            }
            seconds[i] = i == 2   ? ShowPlainTable(n, converted)
                         : i == 0 ? OpenListWindow(n, rows[i], &keystroke, &kept)
                                  : OpenListWindow(n2, rows[i]);
            QCoreApplication::processEvents();
        }
        ++turn;
        std::size_t found = 0;
        const double scan = ScanTexts(texts, found);
        if (rows[0] != 40000 || rows[1] != 80000 || converted.size() != 40000 || kept == 0 || found == 0) {
            state.SkipWithError("the rows are not all there");
            break;
        }
        state.SetIterationTime(seconds[0]);
        state.counters["window_ms"] = seconds[0] * 1e3;
        state.counters["window2_ms"] = seconds[1] * 1e3;
        state.counters["floor_ms"] = seconds[2] * 1e3;
        state.counters["rows_ms"] = seconds[3] * 1e3;
        state.counters["key_ms"] = keystroke * 1e3;
        state.counters["key_floor_ms"] = scan * 1e3;
    }
}

}  // namespace

BENCHMARK(RuleListWindow)->Name("rule_list_window")->Iterations(1)->Repetitions(7)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
