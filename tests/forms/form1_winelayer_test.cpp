// The mail client under a Windows layer: its INI file and definition files named by Windows
// paths, rule lines that name targets as the client opens them, and drives set by hand.
#include "formtest.h"

#include "support/fakeprefix.h"
#include "toolkit/widgets/wmessagebox.h"

#include <filesystem>

namespace {

using guitest::Utf8;

const std::string kOldFolders = "/^FROM:.*boss/ C:\\kori\\boss.fld\r\nlast rule without line end";
const std::string kOldSend = "/^TO:.*list/  C:\\kori\\list.cmp\r\n";

// A host path as the client writes it after its drive letter.
std::string Backslashed(std::string path)
{
    for (char& c : path) {
        c = c == '/' ? '\\' : c;
    }
    return path;
}

// A fake prefix beside the program folder; the locator names the INI file on its drive C:.
class WindowsLayerTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MOK_SKIP_WITHOUT_WINDOWS_LAYER();
        MainFormTest::SetUp();
        std::filesystem::create_directories(prefix.DriveC("kori/folder"));
        folder.Write("prefix/drive_c/kori/folder/inbox.fld", "");
        folder.Write("prefix/drive_c/kori/folders.def", kOldFolders);
        folder.Write("prefix/drive_c/kori/send.def", kOldSend);
        UseIni(prefix.DriveC("kori/KORIMAIL.ini"));
    }

    // The locator names iniPath (code page 932 bytes), with more sections after it.
    void UseIni(const std::string& iniPath, const std::string& more = "")
    {
        folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=" + iniPath + "\r\n" + more);
    }

    void WriteIni(const std::string& name, const std::string& parameters)
    {
        folder.Write(name, "[Global Parameters]\r\n" + parameters);
    }

    // Ticks target n (1 to 4) and fills its path box from the file dialog; what the dialog
    // showed first.
    std::string Browse(int n, const std::string& hostPath)
    {
        Press(form1::kRows[n - 1].tick);
        const auto seen = guitest::ChooseFileInNextDialog(hostPath);
        Press(form1::kRows[n - 1].browse);
        EXPECT_TRUE(seen->shown);
        return seen->directory;
    }

    std::string PathBox(int n) { return std::string((form.get()->*kPathBoxes[n - 1])->GetText().Bytes()); }

    static constexpr WTextBox* Form1::*kPathBoxes[] = {&Form1::textb_3, &Form1::textb_4, &Form1::textb_5,
                                                        &Form1::textb_6};

    FakePrefix prefix{folder};
};

// The INI file names a definition file in another case than on disk, and one by a bare
// name; one target is browsed on drive C:, one typed outside it (drive Z:, the root).
TEST_F(WindowsLayerTest, RuleLinesNameTargetsAsTheClientOpensThemAndDeleteRestoresTheFiles)
{
    WriteIni("prefix/drive_c/kori/KORIMAIL.ini", "FolderDefFile=C:\\KORI\\Folders.def\r\nCompsDefFile=send.def\r\n");
    std::filesystem::create_directory(folder.Host("outside"));
    folder.Write("outside/x.cmp", "");
    const std::string outside = "Z:" + Backslashed(folder.Host("outside/x.cmp"));
    Open();

    EXPECT_EQ(Browse(1, prefix.DriveC("kori/folder/inbox.fld")), prefix.DriveC("kori")) << "the INI file's folder";
    EXPECT_EQ(PathBox(1), "C:\\kori\\folder\\inbox.fld");
    PickHeader("TO:");
    Type(form1::kText, "x");
    Press(form1::kRows[1].tick);
    Type(form1::kRows[1].path, folder.Host("outside/x.cmp"));
    EXPECT_EQ(form->textb_7->GetText(), WString("/^TO:.*x/ C:\\kori\\folder\\inbox.fld")) << "the preview line";

    const auto folderRule = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    const auto sendRule = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_NE(folderRule->text.find("C:\\kori\\folder\\inbox.fld"), std::string::npos) << folderRule->text;
    EXPECT_NE(sendRule->text.find(outside), std::string::npos) << sendRule->text;
    EXPECT_EQ(PathBox(2), outside) << "the box shows what was written";
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/folders.def"), "/^TO:.*x/ C:\\kori\\folder\\inbox.fld\r\n" + kOldFolders);
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/send.def"), "/^TO:.*x/  " + outside + "\r\n" + kOldSend);
    EXPECT_FALSE(folder.Exists("prefix/drive_c/KORI")) << "the folder on disk was used, no new one made";

    const auto deleteFolders = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kRows[0].remove);
    EXPECT_EQ(deleteFolders->text, Utf8(u8"C:\\KORI\\Folders.defに書き込まれた\nxの設定を\n削除しますか?"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kRows[1].remove);
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/folders.def"), kOldFolders);
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/send.def"), kOldSend);
}

// 表 is 0x95 0x5C: its trail byte is the backslash's, and must not split the name, neither
// in the INI file's Windows path nor in the path written into the rule line.
TEST_F(WindowsLayerTest, ANameWithTheTrailByteOfABackslashBothWays)
{
    std::filesystem::create_directories(prefix.DriveC(Utf8(u8"表")));
    folder.Write(Utf8(u8"prefix/drive_c/表/x.fld"), "");
    folder.Write(Utf8(u8"prefix/drive_c/表/folders.def"), kOldFolders);
    WriteIni("prefix/drive_c/kori/KORIMAIL.ini", "FolderDefFile=C:\\\x95\x5C\\folders.def\r\n");
    Open();

    Browse(1, prefix.DriveC(Utf8(u8"表/x.fld")));
    EXPECT_EQ(PathBox(1), "C:\\\x95\x5C\\x.fld");
    Type(form1::kText, "x");
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(folder.Read(Utf8(u8"prefix/drive_c/表/folders.def")), "/^.*x/ C:\\\x95\x5C\\x.fld\r\n" + kOldFolders);
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/folders.def"), kOldFolders);

    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kRows[0].remove);
    EXPECT_EQ(folder.Read(Utf8(u8"prefix/drive_c/表/folders.def")), kOldFolders);
}

// A disk mounted from Windows, no prefix: the locator's [Drives] says where C: is, and the INI
// file and the definition file it names are read through it.
TEST_F(WindowsLayerTest, DrivesNamedInTheLocatorAndATargetOnNoDriveRefused)
{
    std::filesystem::create_directories(folder.Host("mnt/windows/kori"));
    WriteIni("mnt/windows/kori/KORIMAIL.ini", "FolderDefFile=c:\\KORI\\Rules.def\r\n");
    folder.Write("mnt/windows/kori/rules.def", kOldFolders);
    folder.Write("mnt/windows/kori/box.fld", "");
    std::filesystem::create_directory(folder.Host("elsewhere"));
    folder.Write("elsewhere/r.cmp", "");
    UseIni("C:\\kori\\KORIMAIL.ini", "[Drives]\r\nC=" + folder.Host("mnt/windows") + "\r\n");
    Open();  // the INI file is found: no dialog
    EXPECT_STREQ(form->ini_path.GetText(), "C:\\kori\\KORIMAIL.ini");

    EXPECT_EQ(Browse(1, folder.Host("mnt/windows/kori/box.fld")), folder.Host("mnt/windows/kori"));
    EXPECT_EQ(PathBox(1), "C:\\kori\\box.fld");
    Type(form1::kText, "x");
    Press(form1::kRows[2].tick);
    Type(form1::kRows[2].path, folder.Host("elsewhere/r.cmp"));
    EXPECT_EQ(guitest::ShownText(Control(form1::kPreview)),
              Utf8(u8"※「返信テンプレート」のファイルはWindowsのドライブの上にありません"));

    // One message, naming the path; nothing written for any target.
    const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kDecide);
    formtest::ExpectSeenRefusal(*refusal, Utf8(u8"このファイルはWindowsのドライブ (C: など) の上にないため、"
                                                u8"メールソフトが開けません。\n") +
                                              folder.Host("elsewhere/r.cmp"));
    EXPECT_EQ(folder.Read("mnt/windows/kori/rules.def"), kOldFolders);
    EXPECT_FALSE(folder.Exists("mnt/windows/kori/reply.def"));
    EXPECT_TRUE(form->checkbox_1->IsEnabled()) << "target 1 stays open";

    Press(form1::kRows[2].tick);
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(folder.Read("mnt/windows/kori/rules.def"), "/^.*x/ C:\\kori\\box.fld\r\n" + kOldFolders);
}

// Only a Windows path is known (the default path, or one typed into the INI dialog): the
// prefix is the one WINEPREFIX names.
TEST_F(WindowsLayerTest, WindowsIniPathsAreFoundInWineprefix)
{
    const ScopedEnvironment named("WINEPREFIX", prefix.Path());
    WriteIni("prefix/drive_c/kori/KORIMAIL.ini", "");
    folder.Write("mokxxx.ini", "[Global]\r\n");  // no value: the default path
    Open();  // "\kori\KORIMAIL.ini" is drive C: of the prefix: no dialog
    EXPECT_STREQ(form->ini_path.GetText(), "\\kori\\KORIMAIL.ini");
    EXPECT_EQ(Browse(1, prefix.DriveC("kori/folder/inbox.fld")), prefix.DriveC("kori"));
    CloseForm();

    std::filesystem::create_directories(prefix.DriveC("mail"));
    WriteIni("prefix/drive_c/mail/KORIMAIL.ini", "");
    UseIni("C:\\nowhere\\KORIMAIL.ini");
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        guitest::TypeText(guitest::FindControl(dialog, form1::kText), "c:\\MAIL\\KORIMAIL.ini");
        guitest::PressButton(guitest::FindControl(dialog, form1::kRows[0].browse));
    });
    Open();
    EXPECT_STREQ(form->ini_path.GetText(), "c:\\MAIL\\KORIMAIL.ini") << "kept as typed";
}

// The INI dialog browses from the prefix's drive C:; the host path chosen there finds its
// prefix again at the next start, whatever WINEPREFIX says then.
TEST_F(WindowsLayerTest, TheIniDialogBrowsesFromDriveCAndTheChosenPathKeepsItsPrefix)
{
    std::filesystem::create_directories(prefix.DriveC("mail"));
    WriteIni("prefix/drive_c/mail/KORIMAIL.ini", "FolderDefFile=C:\\kori\\folders.def\r\n");
    std::filesystem::remove(folder.Host("mokxxx.ini"));
    {
        const ScopedEnvironment named("WINEPREFIX", prefix.Path());
        std::shared_ptr<const guitest::FileDialogSeen> browse;
        guitest::ActOnNextDialog([&](guitest::Handle dialog) {
            browse = guitest::ChooseFileInNextDialog(prefix.DriveC("mail/KORIMAIL.ini"));
            guitest::PressButton(guitest::FindControl(dialog, form1::kDecide));
            guitest::PressButton(guitest::FindControl(dialog, form1::kRows[0].browse));
        });
        Open();
        ASSERT_TRUE(browse && browse->shown);
        EXPECT_EQ(browse->directory, prefix.DriveC());
        EXPECT_EQ(form->ini_path.Bytes(), prefix.DriveC("mail/KORIMAIL.ini"));
        CloseForm();
    }

    Open();  // WINEPREFIX names no prefix now
    Browse(1, prefix.DriveC("kori/folder/inbox.fld"));
    EXPECT_EQ(PathBox(1), "C:\\kori\\folder\\inbox.fld");
    Type(form1::kText, "x");
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/folders.def"), "/^.*x/ C:\\kori\\folder\\inbox.fld\r\n" + kOldFolders);
}

}  // namespace
