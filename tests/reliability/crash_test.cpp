// Writers killed at random moments: the definition file must hold the content from before
// or from after the operation in progress, and killed writers' leftovers must not pile up.
#include "reliability/writerprocess.h"
#include "reliability/writerprotocol.h"
#include "rules/rulelist.h"
#include "settings/recs.h"
#include "toolkit/files/safefilewriter.h"
#include "toolkit/files/writerlock.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace writerprotocol;

constexpr int kKills = 400;
// A kill lands this long at most after the writer starts its first operation; one
// operation takes about a millisecond here, so kills fall before, inside and between them.
constexpr int kMaxKillDelayMicroseconds = 4000;
// Used unless --gtest_random_seed gives another.
constexpr std::uint32_t kDefaultSeed = 20240611;

std::uint32_t Seed()
{
    const auto flag = GTEST_FLAG_GET(random_seed);
    return flag != 0 ? static_cast<std::uint32_t>(flag) : kDefaultSeed;
}

// Where the registered line starts: the first line that is exactly it.
std::size_t FindRegistered(const std::string& content, const std::string& line)
{
    for (std::size_t at = 0;;) {
        if (content.compare(at, line.size(), line) == 0) {
            return at;
        }
        const std::size_t lf = content.find('\n', at);
        if (lf == std::string::npos) {
            return std::string::npos;
        }
        at = lf + 1;
    }
}

// What an operation must make of content, and the result it must report.
struct Outcome {
    std::string content;
    std::uint8_t result;
};

// The content without the given lines (from 1), each line ended by CR LF, LF or CR.
std::string WithoutLines(const std::string& content, const std::vector<int>& numbers)
{
    std::string kept;
    int number = 1;
    for (std::size_t at = 0; at < content.size(); ++number) {
        std::size_t end = content.find_first_of("\r\n", at);
        end = end == std::string::npos ? content.size()
                                        : end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            kept += content.substr(at, end - at);
        }
        at = end;
    }
    return kept;
}

Outcome Expected(const std::string& content, const Report& report)
{
    if (report.operation == Operation::RemoveRows) {
        const std::string removed = WithoutLines(content, RemovedLines(report.line));
        return {removed, static_cast<std::uint8_t>(removed == content ? RuleList::EditResult::nothing
                                                                      : RuleList::EditResult::done)};
    }
    const std::string& line = RuleLines()[report.line];
    if (report.operation == Operation::Insert) {
        return {line + content, 1};
    }
    const std::size_t at = FindRegistered(content, line);
    if (at == std::string::npos) {
        return {content, static_cast<std::uint8_t>(Recs::RemoveResult::LineNotFound)};
    }
    std::string removed = content;
    removed.erase(at, line.size());
    return {removed, static_cast<std::uint8_t>(Recs::RemoveResult::Removed)};
}

std::string Describe(const Report& report)
{
    if (report.operation == Operation::RemoveRows) {
        return "removal of rows " + std::to_string(RemovedLines(report.line)[0]) + " and " +
               std::to_string(RemovedLines(report.line)[1]) + " (operation " + std::to_string(report.sequence) + ")";
    }
    return std::string(report.operation == Operation::Insert ? "insert" : "remove") + " of line " +
           std::to_string(report.line) + " (operation " + std::to_string(report.sequence) + ")";
}

TEST(CrashTest, KilledWritersLeaveOldOrNewContentAndNoPileOfLeftovers)
{
    const std::uint32_t seed = Seed();
    std::cout << "seed " << seed << " (run again with --gtest_random_seed=" << seed << ")\n";
    RecordProperty("seed", static_cast<int>(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);

    TempFolder folder;
    const std::string name = reinterpret_cast<const char*>(u8"振り分け.def");
    const std::string prefix = SafeFileWriter::TemporaryPrefix(name);
    std::string expected = FirstContent();
    folder.Write(name, expected);
    ASSERT_EQ(::chmod(folder.Host(name).c_str(), 0640), 0);
    // The list of rules finds the file through the mail client's INI file.
    const std::string ini = "KORIMAIL.ini";
    folder.Write(ini, std::string("[Global Parameters]\r\nFolderDefFile=") + std::string(folder.Program(name).Bytes()) + "\r\n");

    int operationsDone = 0;
    int killsInsideAnOperation = 0;
    int killsAfterTheChange = 0;
    int killsLeavingATemporary = 0;
    int rowRemovals = 0;
    int killsInsideARemoval = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= kKills; ++kill) {
        const std::string context = "kill " + std::to_string(kill) + ", seed " + std::to_string(seed);
        WriterProcess writer({"loop", folder.Host(name), std::to_string(seed + kill), folder.Host(ini)});
        ASSERT_TRUE(writer.Started()) << context;
        ASSERT_TRUE(writer.WaitForReport(std::chrono::seconds(20))) << context;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        const int status = writer.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << context << ": the writer ended by itself, " << WriterProcess::Describe(status);

        std::optional<Report> inProgress;
        for (const Report& report : writer.Reports()) {
            if (report.phase == Phase::Starting) {
                inProgress = report;
                continue;
            }
            ASSERT_TRUE(inProgress && inProgress->sequence == report.sequence) << context;
            const Outcome outcome = Expected(expected, report);
            ASSERT_EQ(report.result, outcome.result) << context << ", " << Describe(report);
            rowRemovals += report.operation == Operation::RemoveRows && outcome.content != expected;
            expected = outcome.content;
            inProgress.reset();
            ++operationsDone;
        }

        const std::string now = folder.Read(name);
        if (inProgress) {
            ++killsInsideAnOperation;
            killsInsideARemoval += inProgress->operation == Operation::RemoveRows;
            const std::string after = Expected(expected, *inProgress).content;
            if (now != expected && now == after) {
                expected = after;
                ++killsAfterTheChange;
            }
        }
        ASSERT_TRUE(now == expected)
            << context << ": the file holds " << now.size() << " bytes, neither the "
            << expected.size() << " from before nor those from after "
            << (inProgress ? Describe(*inProgress) : std::string("(no operation in progress)"));

        // The next writer removes a killed one's leftover before it makes its own, so one
        // leftover at most is ever there.
        std::vector<std::string> others = folder.Names();
        std::erase(others, name);
        std::erase(others, ini);
        // The writers' lock file stays, and the next writer takes the lock past a dead one.
        std::erase(others, WriterLock::LockFileName(name));
        ASSERT_LE(others.size(), 1u) << context;
        for (const std::string& other : others) {
            ASSERT_TRUE(other.starts_with(prefix)) << context << ": " << other;
        }
        killsLeavingATemporary += static_cast<int>(others.size());
        struct stat st {};
        ASSERT_EQ(::stat(folder.Host(name).c_str(), &st), 0);
        ASSERT_EQ(st.st_mode & 07777, 0640u) << context;
    }

    // The next write clears the last leftover too.
    Recs recs;
    const std::string& line = RuleLines()[0];
    ASSERT_TRUE(recs.InsertFirstLine(WString::FromBytes(line), folder.Program(name)));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{WriterLock::LockFileName(name), ini, name}));
    EXPECT_TRUE(folder.Read(name) == line + expected);

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << kKills << " kills in " << seconds << " s: " << operationsDone
              << " operations completed, " << killsInsideAnOperation << " kills inside an operation ("
              << killsAfterTheChange << " after its rename), " << killsLeavingATemporary
              << " left a temporary file, " << rowRemovals << " removals of several rows done and "
              << killsInsideARemoval << " killed; 0 files corrupted\n";
    // Without these the kills would not have hit what the test is about.
    EXPECT_GT(killsInsideAnOperation, kKills / 10);
    EXPECT_GT(killsLeavingATemporary, 0);
    // A slow build (the sanitizers, a loaded machine) may see every removal killed before
    // its end; a kill inside one tests it as well as a finished one does.
    EXPECT_GT(rowRemovals + killsInsideARemoval, 0);
}

}  // namespace
