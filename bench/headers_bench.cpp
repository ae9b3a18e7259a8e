// Header lines into the main form's boxes: a mail's header block into both combo boxes, and
// a header list with sorted insertion into a combo box. Each at n and 2n lines, so that the
// ratio shows how the time grows, and beside Qt alone adding the same items, already in its
// own text form and in their final order, to plain widgets. And the header list editor opened
// on a list of n entries, as a user meets it: a process of its own per opening, beside Qt
// alone filling a freshly shown dialog of the same controls.
#include "benchsupport.h"
#include "forms/main/form1.h"
#include "headers/headerlistfiles.h"
#include "mail/mailheaderreader.h"
#include "toolkit/text/cp932.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using bench::SecondsSince;

constexpr int kLines = 10000;

QString ToQt(const WString& text)
{
    return QString::fromStdString(Cp932::ToUtf8(text.Bytes()));
}

// The items one input gives, in Qt's text form and in their final order.
struct QtItems {
    std::vector<QString> first, second;  // mail: names and values; header list: entries
};

QtItems MailItems(const std::string& path)
{
    std::vector<MailHeader> headers;
    ReadMailHeaders(WString::FromBytes(path), headers);
    QtItems items;
    for (const MailHeader& header : headers) {
        items.first.push_back(ToQt(header.name));
        items.second.push_back(ToQt(header.value));
    }
    return items;
}

QtItems ListItems(const std::string& path)
{
    std::vector<WString> entries = HeaderListFiles::ReadEntries(WString::FromBytes(path));
    // The entries are upper-case ASCII, where the controls' order is the bytes' order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const WString& a, const WString& b) { return a.Bytes() < b.Bytes(); });
    QtItems items;
    for (const WString& entry : entries) {
        items.first.push_back(ToQt(entry));
    }
    return items;
}

// The main form over its own program folder, plain Qt widgets for the floors,
// and the input files at n and 2n.
struct HeaderForms {
    HeaderForms()
    {
        bench::PrepareProgramFolder(folder);
        for (int i = 0; i < 2; ++i) {
            const int lines = kLines << i;
            const std::string mail = bench::MailText(lines);
            mailPath[i] = folder.File("mail" + std::to_string(lines) + ".txt");
            bench::WriteHostFile(mailPath[i], mail);
            mailBytes[i] = static_cast<double>(bench::MailHeaderBlockSize(mail));
            const std::string list = bench::HeaderListText(lines);
            listPath[i] = folder.File("list" + std::to_string(lines) + ".rdf");
            bench::WriteHostFile(listPath[i], list);
            listBytes[i] = static_cast<double>(list.size());
        }
        mailItems = MailItems(mailPath[0]);
        listItems = ListItems(listPath[0]);
        form = std::make_unique<Form1>(WString::FromBytes(folder.Path() + "/"));
        main_form = form.get();
        loaded = form->LoadWindow(nullptr, "ID_Form1");
        auto* layout = new QVBoxLayout(&qtWindow);
        for (QWidget* widget : std::initializer_list<QWidget*>{qtCombo1, qtCombo2}) {
            layout->addWidget(widget);
        }
        qtCombo2->hide();  // as the main form's value box
        qtWindow.show();
    }
    ~HeaderForms()
    {
        main_form = nullptr;
        if (form->HasWindow()) {
            form->Destroy();
        }
    }

    bench::BenchFolder folder;
    std::string mailPath[2], listPath[2];
    double mailBytes[2] = {}, listBytes[2] = {};
    QtItems mailItems, listItems;
    std::unique_ptr<Form1> form;
    bool loaded = false;
    QWidget qtWindow;
    QComboBox* qtCombo1 = new QComboBox(&qtWindow);
    QComboBox* qtCombo2 = new QComboBox(&qtWindow);
};

std::unique_ptr<HeaderForms>& Forms()
{
    static std::unique_ptr<HeaderForms> forms;
    return forms;
}

HeaderForms& OpenForms()
{
    if (!Forms()) {
        Forms() = std::make_unique<HeaderForms>();
    }
    return *Forms();
}

template <class ItemBox>
void RemoveAll(ItemBox* box)
{
    for (int i = box->GetCount() - 1; i >= 0; --i) {
        box->DeleteItem(i);
    }
}

// Whether the box holds count items in sort order (the entries are upper-case ASCII).
template <class ItemBox>
bool HoldsSorted(const ItemBox* box, int count)
{
    if (box->GetCount() != count) {
        return false;
    }
    for (int i = 1; i < count; ++i) {
        if (box->GetItemText(i - 1).Bytes() > box->GetItemText(i).Bytes()) {
            return false;
        }
    }
    return true;
}

// Times something on empty boxes with no event pending; clear empties them.
template <class Clear, class Fill>
double TimeFill(Clear clear, Fill fill, bool& done)
{
    clear();
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    done = fill();
    return SecondsSince(start);
}

// Per repetition: the product at n and at 2n lines, and Qt alone at n, in turn.
template <class Clear, class Fill, class Check, class QtClear, class QtFill>
void TimeSizesAndFloor(benchmark::State& state, const double (&bytes)[2], Clear clear, Fill fill, Check check,
                       QtClear qtClear, QtFill qtFill)
{
    if (!OpenForms().loaded) {
        state.SkipWithError("the forms could not be made");
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        double seconds[3];  // product at n, at 2n; Qt at n
        for (int k = 0; k < 3; ++k) {
            const int i = (turn + k) % 3;
            bool done = false;
            if (i == 2) {
                seconds[i] = TimeFill(qtClear, qtFill, done);
            } else {
                seconds[i] = TimeFill(clear, [&] { return fill(i); }, done);
                done = done && check(i);
            }
            if (!done) {
                state.SkipWithError("the boxes do not hold what the file says");
                return;
            }
        }
        ++turn;
        state.SetIterationTime(seconds[0]);
        state.counters["n_ms"] = seconds[0] * 1e3;
        state.counters["2n_ms"] = seconds[1] * 1e3;
        state.counters["qt_ms"] = seconds[2] * 1e3;
        state.counters["n_bytes"] = bytes[0];
        state.counters["2n_bytes"] = bytes[1];
    }
    clear();
    qtClear();
    QCoreApplication::processEvents();
}

void MailHeadersIntoComboBoxes(benchmark::State& state)
{
    HeaderForms& forms = OpenForms();
    Form1& form = *forms.form;
    int headers[2] = {};
    for (int i = 0; i < 2; ++i) {
        std::vector<MailHeader> read;
        ReadMailHeaders(WString::FromBytes(forms.mailPath[i]), read);
        headers[i] = static_cast<int>(read.size());
    }
    const QtItems& items = forms.mailItems;
    TimeSizesAndFloor(
        state, forms.mailBytes,
        [&] {
            RemoveAll(form.combo_1);
            RemoveAll(form.combo_2);
        },
        [&](int i) { return form.ReadMailHeaders(WString::FromBytes(forms.mailPath[i])); },
        [&](int i) {
            return headers[i] > (kLines << i) / 2 && form.combo_1->GetCount() == headers[i] &&
                   form.combo_2->GetCount() == headers[i];
        },
        [&] {
            forms.qtCombo1->clear();
            forms.qtCombo2->clear();
        },
        [&] {
            for (std::size_t j = 0; j < items.first.size(); ++j) {
                forms.qtCombo1->addItem(items.first[j]);
                forms.qtCombo2->addItem(items.second[j]);
            }
            return forms.qtCombo2->count() == headers[0];
        });
}

void HeaderListIntoComboBox(benchmark::State& state)
{
    HeaderForms& forms = OpenForms();
    WComboBox* combo = forms.form->combo_1;
    const QtItems& items = forms.listItems;
    TimeSizesAndFloor(
        state, forms.listBytes, [&] { RemoveAll(combo); },
        [&](int i) {
            HeaderListFiles::ReadHeaderList(WString::FromBytes(forms.listPath[i]), combo, HeaderInsertion::Sorted);
            return true;
        },
        [&](int i) { return HoldsSorted(combo, kLines << i); }, [&] { forms.qtCombo1->clear(); },
        [&] {
            for (const QString& entry : items.first) {
                forms.qtCombo1->addItem(entry);
            }
            return forms.qtCombo1->count() == kLines;
        });
}

// The seconds a probe wrote to its report file, or -1 when it did not show every entry.
double ReportedSeconds(const std::string& path, int entries)
{
    std::FILE* in = std::fopen(path.c_str(), "r");
    double seconds = -1;
    int shown = 0;
    if (in != nullptr) {
        if (std::fscanf(in, "%lf %d", &seconds, &shown) != 2 || shown != entries) {
            seconds = -1;
        }
        std::fclose(in);
    }
    return seconds;
}

// The editor opened from the main form in a process of its own, beside Qt alone, in turn.
void HeaderListEditor(benchmark::State& state)
{
    static bench::BenchFolder program;
    static bool warmedUp = false;
    static int turn = 0;
    const std::string report = program.File("report.txt");
    const std::vector<std::string> probes[] = {{MOK_EDITOR_PROBE}, {MOK_EDITOR_FLOOR}};
    const std::vector<std::string> environment{"MOK_PROBE_FOLDER=" + program.Path(), "MOK_PROBE_REPORT=" + report};
    const auto run = [&](int probe) {
        std::remove(report.c_str());
        return bench::RunProcess(probes[probe], environment).exitCode == 0 ? ReportedSeconds(report, kLines) : -1;
    };
    if (!warmedUp) {
        bench::PrepareProgramFolder(program);
        bench::WriteHostFile(program.File("select.rdf"), bench::HeaderListText(kLines));
        warmedUp = run(0) > 0 && run(1) > 0;
    }
    if (!warmedUp) {
        state.SkipWithError("an editor probe failed");
        return;
    }
    for (auto _ : state) {
        double seconds[2];
        for (int i = 0; i < 2; ++i) {
            const int probe = (turn + i) % 2;
            seconds[probe] = run(probe);
        }
        ++turn;
        if (seconds[0] < 0 || seconds[1] < 0) {
            state.SkipWithError("an editor probe failed");
            break;
        }
        state.SetIterationTime(seconds[0]);
        state.counters["editor_ms"] = seconds[0] * 1e3;
        state.counters["qt_ms"] = seconds[1] * 1e3;
    }
}

}  // namespace

void bench::CloseHeaderBenchForms()
{
    Forms().reset();
}

BENCHMARK(MailHeadersIntoComboBoxes)->Name("mail_headers")->Iterations(1)->Repetitions(21)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
BENCHMARK(HeaderListIntoComboBox)->Name("header_list_combo")->Iterations(1)->Repetitions(21)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
BENCHMARK(HeaderListEditor)->Name("header_list_editor")->Iterations(1)->Repetitions(21)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();
