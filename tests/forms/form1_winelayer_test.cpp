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
    EXPECT_EQ(RuleLine(), "/^TO:.*x/ C:\\kori\\folder\\inbox.fld");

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
    EXPECT_EQ(RuleLine(), "/^.*x/ C:\\kori\\box.fld");
    EXPECT_EQ(Note(), Utf8(u8"※「返信テンプレート」のファイルはWindowsのドライブの上にありません"));

    // A message for that target, naming the path, and nothing written for it; the other
    // target goes on as with any refused target.
    const auto accepted = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kDecide);
    EXPECT_NE(accepted->text.find("C:\\kori\\box.fld"), std::string::npos) << accepted->text;
    formtest::ExpectSeenRefusal(*refusal, Utf8(u8"このファイルはWindowsのドライブ (C: など) の上にないため、"
                                                u8"メールソフトが開けません。\n") +
                                              folder.Host("elsewhere/r.cmp"));
    EXPECT_EQ(folder.Read("mnt/windows/kori/rules.def"), "/^.*x/ C:\\kori\\box.fld\r\n" + kOldFolders);
    EXPECT_FALSE(folder.Exists("mnt/windows/kori/reply.def"));
    EXPECT_TRUE(Enabled(form1::kRows[2].tick)) << "target 3 stays open";
}

// What the client could not open, or would find elsewhere, is refused in the line and at
// "決定", one chain for both: a definition file on a drive no one named, a name the layer
// reads otherwise, a path from no root, and a folder link that puts a line feed into the
// path written.
TEST_F(WindowsLayerTest, WhatTheClientCannotOpenIsRefusedInTheLineAndAtDecide)
{
    folder.Write(Utf8(u8"prefix/drive_c/kori/x\u301Cy.fld"), "");
    std::filesystem::create_directories(prefix.DriveC("a\nb"));
    folder.Write("prefix/drive_c/a\nb/box.fld", "");
    std::filesystem::create_directory_symlink(prefix.DriveC("a\nb"), folder.Host("link"));
    const std::string relative = std::filesystem::relative(prefix.DriveC("kori/folder/inbox.fld")).string();
    ASSERT_FALSE(relative.starts_with('/'));
    const std::string readOtherwise =
        Utf8(u8"「振り分け先」のファイル名の文字 (U+301C) は、メールソフトからは別の文字に読まれるため、"
             u8"このファイルは開けません。\nC:\\kori\\x\uFF5Ey.fld\nファイルの名前を変えて下さい。");
    const struct {
        const char* what;
        std::string parameters;  // of KORIMAIL.ini
        std::string browsed;     // a host file chosen in the file dialog, else
        std::string typed;       // a path typed
        const char8_t* note;
        std::string message;
    } cases[] = {
        {"a definition file on a drive no one named", "FolderDefFile=D:\\mail\\folders.def\r\n",
         prefix.DriveC("kori/folder/inbox.fld"), "", u8"※定義ファイルのドライブ D: がどのフォルダか分かりません",
         Utf8(u8"「D:\\mail\\folders.def」のドライブ D: がどのフォルダか分かりません。\n"
              u8"mokxxx.ini の [Drives] に D=フォルダ を書いて下さい。")},
        {"a name the layer reads otherwise, chosen", "", prefix.DriveC(Utf8(u8"kori/x\u301Cy.fld")), "",
         u8"※「振り分け先」のファイル名の文字 (U+301C) をメールソフトが読めません", readOtherwise},
        {"the same, typed", "", "", Utf8(u8"C:\\kori\\x\u301Cy.fld"),
         u8"※「振り分け先」のファイル名の文字 (U+301C) をメールソフトが読めません", readOtherwise},
        {"a path from no root", "", "", relative, u8"※「振り分け先」のファイルは完全なパスで書いて下さい",
         Utf8(u8"「振り分け先」のファイル「") + relative +
             Utf8(u8"」が、どのフォルダから見た位置か分かりません。\n完全なパス (C:\\… や /…) を書いて下さい。")},
        {"a line feed from a folder link", "", "", folder.Host("link/box.fld"),
         u8"※「振り分け先」に書けない制御文字があります",
         Utf8(u8"「振り分け先」に、定義ファイルに書けない制御文字 (U+000A) があります。\n別の文字に直して下さい。")},
    };
    WriteIni("prefix/drive_c/kori/KORIMAIL.ini", "");
    Open();
    Type(form1::kText, "x");
    Press(form1::kRows[0].tick);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteIni("prefix/drive_c/kori/KORIMAIL.ini", c.parameters);
        if (!c.browsed.empty()) {
            guitest::ChooseFileInNextDialog(c.browsed);
            Press(form1::kRows[0].browse);
        } else {
            Type(form1::kRows[0].path, c.typed);
        }
        EXPECT_EQ(RuleLine(), "");
        EXPECT_EQ(Note(), Utf8(c.note));
        EXPECT_TRUE(guitest::ShowsWholeText(Control(form1::kNote))) << Note();
        DecideExpecting(c.message);
    }
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/folders.def"), kOldFolders);

    // The name as the layer spells it is the file the client opens.
    folder.Write(Utf8(u8"prefix/drive_c/kori/x\uFF5Ey.fld"), "");
    Type(form1::kRows[0].path, Utf8(u8"C:\\kori\\x\u301Cy.fld"));
    EXPECT_EQ(Note(), "");
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/folders.def"), "/^.*x/ C:\\kori\\x\x81\x60y.fld\r\n" + kOldFolders);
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
