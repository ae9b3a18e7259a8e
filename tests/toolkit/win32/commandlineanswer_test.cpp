// The answer to --help or --version on Windows, where a program with windows has no console
// of its own: a redirected output takes it, else a message box shows it.
#include "support/guitest.h"
#include "support/tempfolder.h"
#include "toolkit/files/processservices.h"
#include "toolkit/win32/widetext.h"
#include "toolkit/widgets/wmessagebox.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using guitest::Utf8;

// Sets the process's standard output until the object goes.
class ScopedStandardOutput {
public:
    explicit ScopedStandardOutput(HANDLE handle) : saved_(::GetStdHandle(STD_OUTPUT_HANDLE))
    {
        ::SetStdHandle(STD_OUTPUT_HANDLE, handle);
    }
    ~ScopedStandardOutput() { ::SetStdHandle(STD_OUTPUT_HANDLE, saved_); }

private:
    HANDLE saved_;
};

const std::string kAnswer = Utf8(u8"使い方: mok\n  --help\n");

TEST(CommandLineAnswerTest, ARedirectedOutputTakesTheTextWithWindowsLineEnds)
{
    TempFolder folder;
    const HANDLE file = ::CreateFileW(WideText::FromUtf8(folder.Host("answer.txt")).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    {
        const ScopedStandardOutput output(file);
        ProcessServices::ShowCommandLineAnswer(kAnswer);
    }
    ::CloseHandle(file);
    EXPECT_EQ(folder.Read("answer.txt"), Utf8(u8"使い方: mok\r\n  --help\r\n"));
}

// Started from the desktop there is no output and no console to write to.
TEST(CommandLineAnswerTest, WithoutOutputOrConsoleAMessageBoxShowsTheText)
{
    const ScopedStandardOutput none(nullptr);
    const auto box = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    ProcessServices::ShowCommandLineAnswer(kAnswer);
    ASSERT_TRUE(box->shown);
    EXPECT_EQ(box->caption, "Mok");
    EXPECT_EQ(box->text, Utf8(u8"使い方: mok\n  --help"));
    EXPECT_EQ(box->icon, 0x40u);
}

}  // namespace
