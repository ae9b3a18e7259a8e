// The whole program in-process: start, run until the main form closes, end; and a mail
// file named on the command line, in a program started for the purpose.
#include "app/applicationclass.h"

#include "forms/formcontrols.h"
#include "forms/main/form1.h"
#include "support/guitest.h"
#include "support/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(folder.Host("kori"));
        folder.Write("kori/KORIMAIL.ini", "[Global Parameters]\r\n");
        folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=" + folder.Host("kori/KORIMAIL.ini") + "\r\n");
    }

    TempFolder folder;
};

TEST_F(ApplicationTest, RunsUntilTheMainFormIsClosedAndEndsWithStatusZero)
{
    bool formWasUp = false;
    const guitest::Later closing([&] {
        formWasUp = main_form != nullptr && main_form->IsVisible();
        guitest::PressButton(guitest::FindControl(guitest::WindowOf(*main_form), form1::kQuit));
    });
    ApplicationClass application(folder.ProgramDirectory());
    EXPECT_EQ(RunApplication(0, nullptr, application), 0);
    EXPECT_TRUE(formWasUp);
    EXPECT_EQ(main_form, nullptr) << "destroyed at the end";
}

TEST_F(ApplicationTest, QuittingInTheIniDialogEndsWithStatusZeroBeforeTheFormIsUsed)
{
    std::filesystem::remove(folder.Host("mokxxx.ini"));
    bool formSeenByALoop = false;
    std::unique_ptr<guitest::Later> later;  // a timer that never ran goes with it when the test ends
    guitest::ActOnNextDialog([&](guitest::Handle dialog) {
        guitest::PressButton(guitest::FindControl(dialog, form3::kQuit));
        // The timer may still run in the tail of the dialog's own loop, where the main form is
        // not shown yet; in the main form's loop it would be.
        later = std::make_unique<guitest::Later>([&] {
            formSeenByALoop = main_form != nullptr && guitest::IsVisible(guitest::WindowOf(*main_form));
        });
    });
    ApplicationClass application(folder.ProgramDirectory());
    EXPECT_EQ(RunApplication(0, nullptr, application), 0);
    EXPECT_FALSE(formSeenByALoop) << "no message loop ran with the main form";
    EXPECT_EQ(main_form, nullptr);
}

// Started by the test below as a program of its own, with a mail file argument: records
// what the header box offers.
TEST(CommandLineMail, DISABLED_Child)
{
    const char* dir = std::getenv("MOK_TEST_FOLDER");
    ASSERT_NE(dir, nullptr);
    Form1 form(WString::FromBytes(std::string(dir) + "/"));
    main_form = &form;
    ASSERT_TRUE(form.LoadWindow(nullptr, "ID_Form1"));
    std::ofstream out(std::string(dir) + "/headers.out", std::ios::binary);
    for (int i = 0; i < form.combo_1->GetCount(); ++i) {
        out << form.combo_1->GetItemText(i).GetText() << "|" << form.combo_2->GetItemText(i).GetText() << "\n";
    }
    main_form = nullptr;
    form.Destroy();
}

std::string HeadersSeenWithArgument(const TempFolder& folder, const std::string& argument)
{
    std::filesystem::remove(folder.Host("headers.out"));
    const pid_t child = fork();
    if (child == 0) {
        setenv("MOK_TEST_FOLDER", folder.Path().c_str(), 1);
        setenv("GTEST_FILTER", "CommandLineMail.DISABLED_Child", 1);
        setenv("GTEST_ALSO_RUN_DISABLED_TESTS", "1", 1);
        execl("/proc/self/exe", "app_tests", argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << argument;
    return folder.Read("headers.out");
}

TEST_F(ApplicationTest, ATxtOrEmlArgumentFillsTheHeaderBoxWithThatMailsHeaders)
{
    folder.Write("kori/KORIMAIL.ini", "[Global Parameters]\r\n");
    folder.Write("mail.txt", "To: a\r\nSubject: Hello World\r\n\r\nCc: not a header\r\n");
    folder.Write("MAIL.TXT", "To: a\r\n");
    folder.Write("saved.eml", "From: b\r\nSubject: Saved whole\r\n\r\nbody\r\n");
    folder.Write("SAVED.EML", "From: b\r\n");
    folder.Write("saved.msg", "From: b\r\n");
    const std::string defaults = "BCC:|\nCC:|\nFROM:|\nRECOMMENDED-TO:|\nSUBJECT:|\nTO:|\n";
    const struct {
        std::string argument;
        std::string headers;
    } cases[] = {
        {folder.Host("mail.txt"), "TO:|a\nSUBJECT:|Hello World\n"},
        {folder.Host("MAIL.TXT"), defaults},                    // ".TXT" is not ".txt"
        {"\"" + folder.Host("mail.txt") + "\"", defaults},       // quotes stay part of the name
        {folder.Host("missing.txt"), defaults},
        {folder.Host("saved.eml"), "FROM:|b\nSUBJECT:|Saved whole\n"},  // a mail saved whole reads alike
        {folder.Host("SAVED.EML"), defaults},
        {folder.Host("saved.msg"), defaults},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeadersSeenWithArgument(folder, c.argument), c.headers) << c.argument;
    }
}

}  // namespace
