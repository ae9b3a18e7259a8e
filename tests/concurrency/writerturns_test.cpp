// A line operation while someone else has the file: another Mok holding the writers' lock
// (waited for, then refused), one that died holding it (never in the way), and on Windows
// a program holding the file open (tried again, then refused). Nothing is lost either way.
#include "settings/recs.h"
#include "toolkit/files/safefilewriter.h"
#include "toolkit/files/writerlock.h"

#include "concurrency/childtest.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using std::chrono::milliseconds;

const std::string kOld = "/^FROM:.*a/ C:\\kori\\a.fld\r\n";
const WString kLine("/^TO:.*b/ C:\\kori\\b.fld\r\n");

milliseconds Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
}

// What the children do with the file MOK_TEST_FILE: say "ready" once they have it, then hold
// it until the file "release" appears (or for ever, to be killed).
void HoldUntilReleased(const std::string& folder)
{
    Signal(folder + "/ready");
    if (!WaitForFile(folder + "/release", std::chrono::seconds(ChildSetting("MOK_TEST_FOREVER").empty() ? 60 : 3600))) {
        std::_Exit(3);
    }
}

TEST(WriterChild, DISABLED_HoldTheWritersLock)
{
    WriterLock lock;
    ASSERT_EQ(lock.Take(ChildSetting("MOK_TEST_FILE"), milliseconds(0)), WriterLock::Result::taken);
    HoldUntilReleased(ChildSetting("MOK_TEST_FOLDER"));
}

#ifdef _WIN32
// As a mail client does while it reads or writes its file: open, sharing reading and writing.
TEST(WriterChild, DISABLED_HoldTheFileOpen)
{
    HANDLE file = ::CreateFileW(TempFolder::FsPath(ChildSetting("MOK_TEST_FILE")).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    HoldUntilReleased(ChildSetting("MOK_TEST_FOLDER"));
    ::CloseHandle(file);
}
#endif

class WriterTurnsTest : public ::testing::Test {
protected:
    void SetUp() override { folder_.Write("folders.def", kOld); }

    std::unique_ptr<StartedProgram> StartHolder(const char* test, bool forever = false)
    {
        auto child = StartChildTest(test, {{"MOK_TEST_FILE", folder_.Host("folders.def")},
                                           {"MOK_TEST_FOLDER", folder_.Path()},
                                           {"MOK_TEST_FOREVER", forever ? "1" : ""}});
        EXPECT_TRUE(WaitForFile(folder_.Host("ready"))) << test << " never took the file";
        return child;
    }
    // Lets the holder go after delay, from a thread of the test's, while Recs waits.
    std::thread ReleaseAfter(milliseconds delay)
    {
        return std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            Signal(folder_.Host("release"));
        });
    }
    // The definition file and its lock file, and nothing else of a writer's.
    void ExpectNoLeftover()
    {
        EXPECT_EQ(folder_.Names(), (std::vector<std::string>{".folders.def.mok.lock", "folders.def", "ready", "release"}));
    }

    // The holder lets go after 600 ms: the line goes in then.
    void ExpectWrittenOnceLetGo(const char* holderTest)
    {
        const auto holder = StartHolder(holderTest);
        std::thread release = ReleaseAfter(milliseconds(600));
        const auto start = std::chrono::steady_clock::now();
        Recs recs;
        EXPECT_TRUE(recs.InsertFirstLine(kLine, folder_.Program("folders.def")));
        EXPECT_GE(Since(start), milliseconds(500));
        release.join();
        EXPECT_EQ(holder->Wait(), 0);
        EXPECT_EQ(folder_.Read("folders.def"), std::string(kLine.Bytes()) + kOld);
        ExpectNoLeftover();
    }

    // The holder keeps the file past the wait: both line operations give up, for cause.
    void ExpectRefusedAllTheWhile(const char* holderTest, Recs::FailureCause cause, milliseconds wait)
    {
        const auto holder = StartHolder(holderTest);
        const auto start = std::chrono::steady_clock::now();
        Recs recs;
        EXPECT_FALSE(recs.InsertFirstLine(kLine, folder_.Program("folders.def")));
        EXPECT_EQ(recs.failure_cause, cause);
        EXPECT_GE(Since(start), wait - milliseconds(100));
        EXPECT_EQ(recs.RemoveFirstLine(folder_.Program("folders.def")), Recs::RemoveResult::Failed);
        EXPECT_EQ(recs.failure_cause, cause);
        Signal(folder_.Host("release"));
        EXPECT_EQ(holder->Wait(), 0);
        EXPECT_EQ(folder_.Read("folders.def"), kOld);
        ExpectNoLeftover();
    }

    TempFolder folder_;
};

TEST_F(WriterTurnsTest, AnotherMoksTurnIsWaitedFor)
{
    ExpectWrittenOnceLetGo("WriterChild.DISABLED_HoldTheWritersLock");
}

TEST_F(WriterTurnsTest, AnotherMokHoldingTheFileTooLongIsReportedAndNothingIsWritten)
{
    ExpectRefusedAllTheWhile("WriterChild.DISABLED_HoldTheWritersLock", Recs::FailureCause::OtherMokWriting,
                             WriterLock::defaultWait);
}

TEST_F(WriterTurnsTest, AMokKilledHoldingTheLockIsNeverInTheWay)
{
    const auto holder = StartHolder("WriterChild.DISABLED_HoldTheWritersLock", true);
    holder->Kill();
    holder->Wait();
    const auto start = std::chrono::steady_clock::now();
    Recs recs;
    EXPECT_TRUE(recs.InsertFirstLine(kLine, folder_.Program("folders.def")));
    EXPECT_LT(Since(start), milliseconds(1000));
    EXPECT_EQ(folder_.Read("folders.def"), std::string(kLine.Bytes()) + kOld);
}

#ifdef _WIN32
TEST_F(WriterTurnsTest, AFileHeldOpenShortlyIsWrittenOnceFree)
{
    ExpectWrittenOnceLetGo("WriterChild.DISABLED_HoldTheFileOpen");
}

TEST_F(WriterTurnsTest, AFileHeldOpenAllTheWhileIsReportedAndNothingIsLost)
{
    ExpectRefusedAllTheWhile("WriterChild.DISABLED_HoldTheFileOpen", Recs::FailureCause::InUse,
                             SafeFileWriter::inUseWait);
}
#endif

}  // namespace
