// The file-open dialog: settings shown, a chosen or cancelled file, paths as code page 932.
#include "toolkit/widgets/wfiledialog.h"

#include "support/qt/qtwidget.h"

#include "toolkit/qt/qtbridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using ::testing::ElementsAre;
using guitest::Utf8;

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        file = folder.filePath(QStringLiteral("振分け.fld"));
        QFile touch(file);
        ASSERT_TRUE(touch.open(QIODevice::WriteOnly));

        static const char8_t* const filter[] = {u8"振分け先(*.fld)", u8"*.fld", nullptr, nullptr};
        dialog.SetFlags(0x8000C);
        dialog.SetFilter(filter);
        dialog.SetTitle(WString(u8"ファイル選択"));
        dialog.SetOKButtonText(WString(u8"選択"));
        // A folder written the program's way, with backslashes.
        QString windowsStyle = folder.path();
        windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
        dialog.SetInitialDirectory(QtBridge::FromQString(windowsStyle));
    }

    QTemporaryDir folder;
    QString file;
    WFileDialog dialog;
};

TEST_F(FileDialogTest, ChosenFileComesBackAsCodePage932PathAndTheSettingsWereShown)
{
    EXPECT_EQ(dialog.GetFlags(), 0x8002Cu) << "the hook flag is always there";
    const auto seen = guitest::ChooseFileInNextDialog(file);
    ASSERT_TRUE(dialog.Prompt());

    EXPECT_EQ(seen->title, Utf8(u8"ファイル選択"));
    EXPECT_EQ(seen->acceptButton, Utf8(u8"選択"));
    EXPECT_THAT(seen->filters, ElementsAre(Utf8(u8"振分け先(*.fld)")));
    EXPECT_EQ(seen->directory, folder.path().toStdString());
    EXPECT_EQ(dialog.GetFileCount(), 1);
    const WFilePath chosen = dialog.GetFileName(0);
    EXPECT_EQ(chosen.Bytes(), QtBridge::FromQString(file).Bytes());
    EXPECT_EQ(chosen.GetExtension(), WString(".fld"));
    EXPECT_TRUE(dialog.GetFileName(1).IsEmpty());
}

TEST_F(FileDialogTest, CancelChoosesNothingAndQtsOwnTextsAreJapanese)
{
    const auto seen = guitest::CancelNextFileDialog();
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_EQ(seen->cancelButton, Utf8(u8"キャンセル"));
    EXPECT_EQ(dialog.GetFileCount(), 0);
    EXPECT_TRUE(dialog.GetFileName(0).IsEmpty());
}

}  // namespace
