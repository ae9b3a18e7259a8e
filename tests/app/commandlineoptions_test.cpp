// --help and --version answer and end the program; any other command line starts it.
#include "app/commandlineoptions.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLineOptionsTest, HelpIsBilingualAndVersionNamesTheProgram)
{
    // Help must hold both the Japanese and the English usage lines and mention .eml. Version is
    // the program name, the project version macro and a newline.
    const auto help = AnswerForOption({"--help"});
    ASSERT_TRUE(help.has_value());
    EXPECT_NE(help->find("使い方: mok"), std::string::npos) << *help;
    EXPECT_NE(help->find("Usage: mok"), std::string::npos) << *help;
    EXPECT_NE(help->find(".eml"), std::string::npos) << *help;
    EXPECT_TRUE(help->ends_with("\n"));

    EXPECT_EQ(AnswerForOption({"--version"}), std::string("mok " MOK_PROJECT_VERSION "\n"));
}

TEST(CommandLineOptionsTest, AnythingElseStartsTheProgram)
{
    // An option counts only when it stands alone and is spelled exactly. Extra arguments, other
    // case, short forms, near spellings and an empty argument all give no answer, so the program
    // starts.
    for (const Arguments& arguments : {Arguments{}, Arguments{"/home/aki/mail.txt"}, Arguments{"--help", "x"},
                                       Arguments{"x", "--version"}, Arguments{"--HELP"}, Arguments{"-h"},
                                       Arguments{"--versions"}, Arguments{""}}) {
        EXPECT_FALSE(AnswerForOption(arguments).has_value()) << ::testing::PrintToString(arguments);
    }
}

}  // namespace
