// Rule-line operations on a full disk, stood in for by a file-size limit in a writer
// process: they fail, and the old bytes stay with no temporary file left behind.
#include "reliability/writerprocess.h"
#include "reliability/writerprotocol.h"
#include "settings/recs.h"
#include "toolkit/files/writerlock.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using namespace writerprotocol;

// Each case runs the writer's one limited operation in its own process and compares its exit code
// with the expected result: 0 or 1 for an insertion, the Recs::RemoveResult value for a removal.
TEST(FullDiskTest, OperationsFailCleanlyAtTheLimitAndSucceedWithinIt)
{
    const std::string line = RuleLines()[0];
    const std::string user = FirstContent();
    const std::string registered = line + user;  // the line put in front earlier
    constexpr int kFalse = 0;
    constexpr int kTrue = 1;
    const int removed = static_cast<int>(Recs::RemoveResult::Removed);
    const int failed = static_cast<int>(Recs::RemoveResult::Failed);
    // limit is the file-size limit in bytes that the writer sets before it writes. For insert,
    // just enough is user.size() plus line.size(), exactly the size of registered, and one byte
    // less must fail. For the removals the new content is user, so user.size() is just enough.
    const struct {
        const char* operation;
        const char* what;
        std::string before;  // nothing: no file
        std::size_t limit;
        int result;
        std::string after;
    } cases[] = {
        {"insert", "nothing can be written", user, 0, kFalse, user},
        {"insert", "one byte short", user, user.size() + line.size() - 1, kFalse, user},
        {"insert", "just enough", user, user.size() + line.size(), kTrue, registered},
        {"insert", "a new file", "", 0, kFalse, ""},
        {"registered", "nothing can be written", registered, 0, failed, registered},
        {"registered", "one byte short", registered, user.size() - 1, failed, registered},
        {"registered", "just enough", registered, user.size(), removed, user},
        {"first", "one byte short", registered, user.size() - 1, failed, registered},
        {"first", "just enough", registered, user.size(), removed, user},
    };
    for (const auto& c : cases) {
        const std::string context = std::string(c.operation) + ", " + c.what;
        TempFolder folder;
        // A non-ASCII name, so the writer's conversion of the host path to code page 932 is
        // exercised too.
        const std::string name = reinterpret_cast<const char*>(u8"送信.def");
        const bool existed = !c.before.empty();
        if (existed) {
            folder.Write(name, c.before);
            // An uncommon mode, so that the check at the end shows the rewritten file keeps it.
            ASSERT_EQ(::chmod(folder.Host(name).c_str(), 0604), 0);
        }
        WriterProcess writer({"limited", c.operation, folder.Host(name), std::to_string(c.limit)});
        ASSERT_TRUE(writer.Started()) << context;
        const int status = writer.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << context << ": " << WriterProcess::Describe(status);
        EXPECT_EQ(WEXITSTATUS(status), c.result) << context;
        // Beside the file, only the writers' lock file, which stays.
        const std::string lock = WriterLock::LockFileName(name);
        // With no file to start from, the failed insertion must leave no file and no temporary
        // file.
        if (!existed) {
            EXPECT_EQ(folder.Names(), std::vector<std::string>{lock}) << context;
            continue;
        }
        EXPECT_TRUE(folder.Read(name) == c.after) << context;
        // Exactly these two names: nothing temporary is left beside them, whether the operation
        // failed or succeeded.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{lock, name})) << context;
        struct stat st {};
        ASSERT_EQ(::stat(folder.Host(name).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u) << context;
    }
}

}  // namespace
