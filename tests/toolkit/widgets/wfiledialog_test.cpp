// The file-open dialog: settings shown, a chosen or cancelled file, paths as code page 932.
#include "toolkit/widgets/wfiledialog.h"

#include "support/guitest.h"
#include "support/tempfolder.h"
#include "toolkit/text/cp932.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ::testing::ElementsAre;
using guitest::Utf8;

// Converts UTF-8 to code page 932 bytes. A failed conversion fails the current test, naming the
// text.
WString Cp932Text(const std::string& utf8)
{
    std::string bytes;
    EXPECT_TRUE(Cp932::FromUtf8(utf8, bytes)) << utf8;
    return WString::FromBytes(bytes);
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty file with a non-ASCII name, so the chosen path must come back through code page
        // 932.
        folder.Write(Utf8(u8"振分け.fld"), "");
        // Pairs of description and pattern, ended by two nullptrs. There is one pair here.
        static const char8_t* const filter[] = {u8"振分け先(*.fld)", u8"*.fld", nullptr, nullptr};
        dialog.SetFlags(0x8000C);
        dialog.SetFilter(filter);
        dialog.SetTitle(WString(u8"ファイル選択"));
        dialog.SetOKButtonText(WString(u8"選択"));
        // A folder written the program's way, with backslashes.
        std::string windowsStyle = folder.Path();
        std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
        dialog.SetInitialDirectory(Cp932Text(windowsStyle));
    }

    TempFolder folder;
    WFileDialog dialog;
};

TEST_F(FileDialogTest, ChosenFileComesBackAsCodePage932PathAndTheSettingsWereShown)
{
    EXPECT_EQ(dialog.GetFlags(), 0x8002Cu) << "the hook flag is always there";
    // The host form of the file's path, as the native dialog is given it.
    const std::string file = folder.Host(Utf8(u8"振分け.fld"));
    const auto seen = guitest::ChooseFileInNextDialog(file);
    ASSERT_TRUE(dialog.Prompt());

    EXPECT_EQ(seen->title, Utf8(u8"ファイル選択"));
    EXPECT_EQ(seen->acceptButton, Utf8(u8"選択"));
    EXPECT_THAT(seen->filters, ElementsAre(Utf8(u8"振分け先(*.fld)")));
    // The initial folder was set with backslashes, but the dialog shows it the way folder.Path()
    // writes it.
    EXPECT_EQ(seen->directory, folder.Path());
    EXPECT_EQ(dialog.GetFileCount(), 1);
    const WFilePath chosen = dialog.GetFileName(0);
    EXPECT_EQ(chosen.Bytes(), Cp932Text(TempFolder::DesktopName(file)).Bytes());
    EXPECT_EQ(chosen.GetExtension(), WString(".fld"));
    // Index 1 is past the single chosen file and gives an empty path.
    EXPECT_TRUE(dialog.GetFileName(1).IsEmpty());
}

TEST_F(FileDialogTest, CancelChoosesNothing)
{
    const auto seen = guitest::CancelNextFileDialog();
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_TRUE(seen->shown);
    // A cancelled prompt returns false and leaves no file chosen.
    EXPECT_EQ(dialog.GetFileCount(), 0);
    EXPECT_TRUE(dialog.GetFileName(0).IsEmpty());
}

}  // namespace
