// Definition files that must not be written, and a link that must be written through.
#include "reliability/writerprotocol.h"
#include "settings/recs.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace writerprotocol;
namespace fs = std::filesystem;

// Every entry under the folder with its kind, permissions, link target and content.
std::string Snapshot(const TempFolder& folder)
{
    // Uses lstat, so a link is recorded as a link with its target and is never followed; a loop of
    // links or a link to nothing is listed like any other entry.
    std::string snapshot;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        const std::string path = entry.path().string();
        struct stat st {};
        // An entry that cannot be examined replaces the whole listing with a message naming it.
        if (::lstat(path.c_str(), &st) != 0) {
            return "cannot examine " + path;
        }
        // The whole st_mode, type bits included, so a change of kind or of permissions changes the
        // line; paths are kept relative to the folder.
        snapshot += path.substr(folder.Path().size()) + " mode " + std::to_string(st.st_mode);
        if (S_ISLNK(st.st_mode)) {
            snapshot += " -> " + fs::read_symlink(entry.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            // Read takes a name relative to the folder; the extra 1 skips the separator after the
            // folder's path.
            snapshot += " holding " + folder.Read(path.substr(folder.Path().size() + 1));
        }
        snapshot += "\n";
    }
    return snapshot;
}

// For each case all three Recs operations must refuse, and the folder, links and modes included,
// must look exactly as it did before.
TEST(HostileFilesTest, FilesThatMustNotBeWrittenAreRefusedAndNothingChanges)
{
    const std::string line = RuleLines()[0];
    const std::string registered = line + FirstContent();
    const struct {
        const char* what;
        const char* file;
        std::function<void(const TempFolder&)> make;
    } cases[] = {
        // No write permission bit: read-only for whoever runs the program, the superuser
        // included, as a file marked read-only is on the mail client's own system.
        {"a read-only file", "rules.def",
         [&](const TempFolder& f) {
             f.Write("rules.def", registered);
             ASSERT_EQ(::chmod(f.Host("rules.def").c_str(), 0444), 0);
         }},
        {"a link to a read-only file", "link.def",
         [&](const TempFolder& f) {
             f.Write("real.def", registered);
             ASSERT_EQ(::chmod(f.Host("real.def").c_str(), 0444), 0);
             ASSERT_EQ(::symlink("real.def", f.Host("link.def").c_str()), 0);
         }},
        {"a folder", "rules.def", [](const TempFolder& f) { fs::create_directory(f.Host("rules.def")); }},
        {"missing, in a missing folder", "gone/rules.def", [](const TempFolder&) {}},
        // Following it would create a file the user never named.
        {"a link to nothing", "rules.def",
         [](const TempFolder& f) { ASSERT_EQ(::symlink("later.def", f.Host("rules.def").c_str()), 0); }},
        {"a link into a missing folder", "rules.def",
         [](const TempFolder& f) { ASSERT_EQ(::symlink("gone/rules.def", f.Host("rules.def").c_str()), 0); }},
        {"a loop of links", "a.def",
         [](const TempFolder& f) {
             ASSERT_EQ(::symlink("b.def", f.Host("a.def").c_str()), 0);
             ASSERT_EQ(::symlink("a.def", f.Host("b.def").c_str()), 0);
         }},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        c.make(folder);
        // Taken after the case is built and before any operation, so only the operations' own
        // changes could make it differ.
        const std::string before = Snapshot(folder);
        const WString file = folder.Program(c.file);
        const WString rule = WString::FromBytes(line);
        Recs recs;
        // The operations run one after another on the same file; since each must fail without
        // writing, each finds what the case built.
        EXPECT_FALSE(recs.InsertFirstLine(rule, file)) << c.what;
        EXPECT_EQ(recs.RemoveRegisteredLine(file, rule), Recs::RemoveResult::Failed) << c.what;
        EXPECT_EQ(recs.RemoveFirstLine(file), Recs::RemoveResult::Failed) << c.what;
        EXPECT_EQ(Snapshot(folder), before) << c.what;
    }
}

// A link to a file in another folder: the rule goes into the linked file, and the link, the file's
// mode and the folders stay as they were.
TEST(HostileFilesTest, ALinkToADefinitionFileIsWrittenThroughAndStays)
{
    TempFolder folder;
    fs::create_directory(folder.Host("real"));
    const std::string user = FirstContent();
    folder.Write("real/folders.def", user);
    ASSERT_EQ(::chmod(folder.Host("real/folders.def").c_str(), 0640), 0);
    // The target is relative, resolved from the link's own folder.
    ASSERT_EQ(::symlink("real/folders.def", folder.Host("folders.def").c_str()), 0);
    const WString rule = WString::FromBytes(RuleLines()[1]);
    const WString link = folder.Program("folders.def");
    Recs recs;

    ASSERT_TRUE(recs.InsertFirstLine(rule, link));
    // The inserted line comes first, before the user's bytes, which are unchanged.
    EXPECT_TRUE(folder.Read("real/folders.def") == rule.GetText() + user);
    ASSERT_EQ(recs.RemoveRegisteredLine(link, rule), Recs::RemoveResult::Removed);
    EXPECT_TRUE(folder.Read("real/folders.def") == user);

    // Still a link with the same target, not replaced by a regular file.
    EXPECT_EQ(fs::read_symlink(folder.Host("folders.def")), "real/folders.def");
    struct stat st {};
    ASSERT_EQ(::stat(folder.Host("real/folders.def").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Only the link and the folder: no lock file and no temporary file beside the link.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"folders.def", "real"}));
    std::vector<std::string> real;
    for (const auto& entry : fs::directory_iterator(folder.Host("real"))) {
        real.push_back(entry.path().filename().string());
    }
    // The writers' lock lies beside the file itself, so the link and the file share it.
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{".folders.def.mok.lock", "folders.def"}));
}

}  // namespace
