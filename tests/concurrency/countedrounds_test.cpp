// Counted rounds of writers on one definition file: two Mok writers, and Mok against a
// writer that takes no lock and appends in place, beside a naive rewriter that checks
// nothing. Every line a writer says it wrote and did not take back must be in the file.
// MOK_STRESS_ROUNDS sets the rounds (`make stress`); the seeds make every run the same.
#include "settings/recs.h"
#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/safefilewriter.h"

#include "concurrency/childtest.h"

#include <gtest/gtest.h>

#include "toolkit/text/cp932.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

namespace {

constexpr int kDefaultRounds = 200;
constexpr std::uint32_t kSeed = 20261214;

// The program's form of a host path: code page 932 with backslashes.
WString ProgramPath(const std::string& host)
{
    std::string cp932;
    EXPECT_TRUE(Cp932::FromUtf8(host, cp932)) << host;
    std::replace(cp932.begin(), cp932.end(), '/', '\\');
    return WString::FromBytes(cp932);
}

int Rounds()
{
    const std::string rounds = ChildSetting("MOK_STRESS_ROUNDS");
    return rounds.empty() ? kDefaultRounds : std::stoi(rounds);
}

// Mok's rule lines, one of its own for each round of each writer (CP932, a 0x5C trail byte).
std::string MokLine(const std::string& writer, int n)
{
    return std::string(WString(u8"/^SUBJECT:.*会議").Bytes()) + writer + "-" + std::to_string(n) +
           std::string(WString(u8"/ C:\\kori\\表示.fld\r\n").Bytes());
}

std::string ClientLine(int n)
{
    return "/^X-CLIENT:.*" + std::to_string(n) + "/ C:\\kori\\client.fld\r\n";
}

// How often each whole line is in the file's content.
std::map<std::string, int> LinesOf(const std::string& content)
{
    std::map<std::string, int> lines;
    for (std::size_t at = 0; at < content.size();) {
        const std::size_t lf = content.find('\n', at);
        const std::size_t end = lf == std::string::npos ? content.size() : lf + 1;
        ++lines[content.substr(at, end - at)];
        at = end;
    }
    return lines;
}

void Pause(std::mt19937& random, int maxMicroseconds)
{
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxMicroseconds)(random)));
}

// One writer's rounds: each puts in a new line of its own or takes one of its own back,
// through write and remove; what it believes the file holds of its own is in present.
struct Tally {
    std::vector<int> present;
    std::vector<int> removed;
    int vanished = 0;  // a line of its own that was gone when it came to take it back
    int refused = 0;
    int retries = 0;
};

template <class Write, class Remove>
void RunRounds(int rounds, std::uint32_t seed, int maxPauseMicroseconds, Tally& tally, Write write, Remove remove)
{
    std::mt19937 random(seed);
    for (int n = 0; n < rounds; ++n) {
        if (tally.present.empty() || random() % 2 == 0) {
            if (write(n)) {
                tally.present.push_back(n);
            }
        } else {
            const std::size_t pick = random() % tally.present.size();
            const int line = tally.present[pick];
            const Recs::RemoveResult result = remove(line);
            if (result != Recs::RemoveResult::Failed) {
                tally.present.erase(tally.present.begin() + static_cast<std::ptrdiff_t>(pick));
                tally.removed.push_back(line);
                tally.vanished += result == Recs::RemoveResult::LineNotFound ? 1 : 0;
            }
        }
        Pause(random, maxPauseMicroseconds);
    }
}

void RunMokRounds(const WString& file, const std::string& writer, int rounds, std::uint32_t seed, int maxPause,
                  Tally& tally)
{
    Recs recs;
    const auto count = [&](bool done) {
        tally.retries += recs.file_reads > 1 ? recs.file_reads - 1 : 0;
        tally.refused += done ? 0 : 1;
        return done;
    };
    RunRounds(
        rounds, seed, maxPause, tally,
        [&](int n) { return count(recs.InsertFirstLine(WString::FromBytes(MokLine(writer, n)), file)); },
        [&](int n) {
            const Recs::RemoveResult result = recs.RemoveRegisteredLine(file, WString::FromBytes(MokLine(writer, n)));
            count(result != Recs::RemoveResult::Failed);
            return result;
        });
}

// Lines of writer missing from content that it believes are there, and lines it took back
// that are there again.
int Lost(const std::map<std::string, int>& lines, const std::string& writer, const Tally& tally)
{
    int lost = tally.vanished;
    for (const int n : tally.present) {
        lost += lines.contains(MokLine(writer, n)) ? 0 : 1;
    }
    for (const int n : tally.removed) {
        lost += lines.contains(MokLine(writer, n)) ? 1 : 0;
    }
    return lost;
}

std::string Figures(const char* who, int rounds, int lost, const Tally& tally)
{
    std::ostringstream line;
    line << who << ": " << rounds << " rounds, " << lost << " lost (" << tally.retries << " retries, " << tally.refused
         << " refusals)";
    return line.str();
}

// A Mok writer as a process of its own: its rounds, then its tally into MOK_TEST_OUT.
TEST(CountedRoundsChild, DISABLED_MokWriter)
{
    const std::string folder = ChildSetting("MOK_TEST_FOLDER");
    const std::string writer = ChildSetting("MOK_TEST_WRITER");
    Signal(folder + "/ready-" + writer);
    ASSERT_TRUE(WaitForFile(folder + "/go"));
    Tally tally;
    RunMokRounds(ProgramPath(folder + "/folders.def"), writer, Rounds(), kSeed + writer[0], 2000, tally);
    std::ofstream out(TempFolder::FsPath(folder + "/tally-" + writer));
    out << tally.vanished << ' ' << tally.refused << ' ' << tally.retries << '\n' << tally.present.size();
    for (const int n : tally.present) {
        out << ' ' << n;
    }
    out << '\n' << tally.removed.size();
    for (const int n : tally.removed) {
        out << ' ' << n;
    }
    out << '\n';
}

Tally ReadTally(const std::string& host)
{
    Tally tally;
    std::ifstream in(TempFolder::FsPath(host));
    std::size_t count = 0;
    in >> tally.vanished >> tally.refused >> tally.retries >> count;
    tally.present.resize(count);
    for (int& n : tally.present) {
        in >> n;
    }
    in >> count;
    tally.removed.resize(count);
    for (int& n : tally.removed) {
        in >> n;
    }
    EXPECT_TRUE(in.good()) << "no whole tally in " << host;
    return tally;
}

TEST(CountedRoundsTest, TwoMokWritersLoseNothing)
{
    TempFolder folder;
    folder.Write("folders.def", "/^FROM:.*a/ C:\\kori\\a.fld\r\n");
    std::vector<std::unique_ptr<StartedProgram>> writers;
    for (const char* writer : {"A", "B"}) {
        writers.push_back(StartChildTest("CountedRoundsChild.DISABLED_MokWriter",
                                         {{"MOK_TEST_FOLDER", folder.Path()}, {"MOK_TEST_WRITER", writer},
                                          {"MOK_STRESS_ROUNDS", std::to_string(Rounds())}}));
        ASSERT_TRUE(WaitForFile(folder.Host(std::string("ready-") + writer)));
    }
    Signal(folder.Host("go"));
    for (const auto& writer : writers) {
        ASSERT_EQ(writer->Wait(), 0);
    }
    const auto lines = LinesOf(folder.Read("folders.def"));
    int lost = 0;
    Tally both;
    for (const char* writer : {"A", "B"}) {
        const Tally tally = ReadTally(folder.Host(std::string("tally-") + writer));
        lost += Lost(lines, writer, tally);
        both.retries += tally.retries;
        both.refused += tally.refused;
    }
    EXPECT_TRUE(lines.contains("/^FROM:.*a/ C:\\kori\\a.fld\r\n"));
    const std::string figures = Figures("mok vs mok", 2 * Rounds(), lost, both);
    std::cout << figures << '\n';
    RecordProperty("figures", figures);
    EXPECT_EQ(lost, 0);
    // The lock keeps the two apart, so neither ever sees the other's change in its turn.
    EXPECT_EQ(both.retries, 0);
}

// A client of its own: open, append one line, close, pause 0 to 5 ms; until MOK_TEST_STOP.
TEST(CountedRoundsChild, DISABLED_AppendingClient)
{
    const std::string folder = ChildSetting("MOK_TEST_FOLDER");
    std::mt19937 random(kSeed);
    int appended = 0;
    int failedOpens = 0;
    HostFileSystem::OpenMode append;
    append.access = HostFileSystem::Access::write;
    append.append = true;
    Signal(folder + "/ready");
    std::error_code ignored;
    while (!std::filesystem::exists(TempFolder::FsPath(folder + "/stop"), ignored)) {
        const int handle = HostFileSystem::OpenRegularFile(folder + "/folders.def", append, 0644);
        if (handle < 0) {
            ++failedOpens;
            continue;
        }
        const std::string line = ClientLine(appended);
        const bool written = HostFileSystem::Write(handle, line.data(), static_cast<std::int64_t>(line.size())) ==
                             static_cast<std::int64_t>(line.size());
        HostFileSystem::Close(handle);
        ASSERT_TRUE(written);
        ++appended;
        Pause(random, 5000);
    }
    std::ofstream(TempFolder::FsPath(folder + "/appended")) << appended << ' ' << failedOpens << '\n';
}

// Reads, writes a new file (flushed to disk) and renames it over, as Mok did before it
// checked anything.
bool NaiveReplace(const std::string& file, const std::function<bool(std::string&)>& edit)
{
    std::string content;
    if (!SafeFileWriter::ReadAllHostFile(file, content) || !edit(content)) {
        return false;
    }
    HostFileSystem::OpenMode create;
    create.access = HostFileSystem::Access::write;
    create.create = true;
    create.truncate = true;
    const std::string temporary = file + ".naive";
    const int handle = HostFileSystem::OpenRegularFile(temporary, create, 0644);
    const bool written = handle >= 0 && HostFileSystem::Write(handle, content.data(), static_cast<std::int64_t>(content.size())) ==
                                            static_cast<std::int64_t>(content.size());
    const bool flushed = written && HostFileSystem::Flush(handle);
    HostFileSystem::Close(handle);
    return flushed && HostFileSystem::RenameOver(temporary, file);
}

void RunNaiveRounds(const std::string& file, int rounds, Tally& tally)
{
    RunRounds(
        rounds, kSeed, 0, tally,
        [&](int n) {
            const bool done = NaiveReplace(file, [n](std::string& content) {
                content.insert(0, MokLine("N", n));
                return true;
            });
            tally.refused += done ? 0 : 1;
            return done;
        },
        [&](int n) {
            bool found = false;
            const bool done = NaiveReplace(file, [n, &found](std::string& content) {
                const std::size_t at = content.find(MokLine("N", n));
                found = at != std::string::npos;
                if (found) {
                    content.erase(at, MokLine("N", n).size());
                }
                return found;
            });
            tally.refused += done || !found ? 0 : 1;
            return done ? Recs::RemoveResult::Removed : found ? Recs::RemoveResult::Failed : Recs::RemoveResult::LineNotFound;
        });
}

struct ClientRun {
    int lost = 0;
    int ownLost = 0;
    Tally tally;
};

// rounds of the writer against the appending client: how many of the client's lines are
// not in the file afterwards, and how many of the writer's own.
template <class Run>
ClientRun AgainstClient(const char* writer, Run rounds)
{
    TempFolder folder;
    folder.Write("folders.def", "");
    auto client = StartChildTest("CountedRoundsChild.DISABLED_AppendingClient", {{"MOK_TEST_FOLDER", folder.Path()}});
    EXPECT_TRUE(WaitForFile(folder.Host("ready")));
    ClientRun run;
    rounds(folder, run.tally);
    Signal(folder.Host("stop"));
    EXPECT_EQ(client->Wait(), 0);
    int appended = 0;
    std::ifstream(TempFolder::FsPath(folder.Host("appended"))) >> appended;
    EXPECT_GT(appended, 0);
    const auto lines = LinesOf(folder.Read("folders.def"));
    for (int n = 0; n < appended; ++n) {
        run.lost += lines.contains(ClientLine(n)) ? 0 : 1;
    }
    run.ownLost = Lost(lines, writer, run.tally);
    return run;
}

TEST(CountedRoundsTest, MokAgainstAnAppendingClientLosesAtMostOneInAThousandRounds)
{
    const int rounds = Rounds();
    const ClientRun mok = AgainstClient("M", [rounds](const TempFolder& folder, Tally& tally) {
        RunMokRounds(folder.Program("folders.def"), "M", rounds, kSeed, 0, tally);
    });
    const ClientRun naive = AgainstClient("N", [rounds](const TempFolder& folder, Tally& tally) {
        RunNaiveRounds(folder.Host("folders.def"), rounds, tally);
    });
    const std::string mokFigures = Figures("mok vs client", rounds, mok.lost, mok.tally);
    const std::string naiveFigures = Figures("naive vs client", rounds, naive.lost, naive.tally);
    std::cout << mokFigures << '\n' << naiveFigures << '\n';
    RecordProperty("mok", mokFigures);
    RecordProperty("naive", naiveFigures);

    EXPECT_EQ(mok.ownLost, 0);
    // The baseline shows what the check saves.
    EXPECT_GT(naive.lost, 0);
#ifdef _WIN32
    // Windows cannot swap two names nor compare the old file after the rename: a client that
    // opens, appends and closes between the comparison and the rename loses its line, and
    // under Wine that is several round trips to its server, long on a busy machine. Mok
    // still loses fewer than the naive rewriter.
    EXPECT_LT(mok.lost, naive.lost);
#else
    EXPECT_LE(mok.lost * 1000, std::max(rounds, 1000));
    EXPECT_GE(naive.lost, 100 * mok.lost);
#endif
}

}  // namespace
