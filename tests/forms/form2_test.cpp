// The header list editor driven as a user drives it: opening, moving, adding, deleting,
// saving and cancelling, checked on the lists shown and the bytes of the list files.
#include "forms/headers/form2.h"

#include "formtest.h"

#include "toolkit/core/wresourceid.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace {

using formtest::Cp932Of;
using formtest::ExpectQuestion;
using formtest::ExpectRefusal;
using formtest::Items;
using guitest::PickItem;
using guitest::PressButton;
using guitest::WindowOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

const std::string kSelectDefaults = "TO:\r\nFROM:\r\nSUBJECT:\r\nRECOMMENDED-TO:\r\nCC:\r\nBCC:\r\n";
const std::string kNoselectDefaults =
    "DATE:\r\nREPLY-TO:\r\nRECOMMENDED-FROM:\r\nRECOMMENDED-SUBJECT:\r\nERRORS-TO:\r\n"
    "IN-REPLY-TO:\r\nREFERENCES:\r\nCONTENT-TYPE:\r\nCONTENT-TRANSFER-ENCODING:\r\nSENDER:\r\n";
const Lines kSortedSelectDefaults = {"BCC:", "CC:", "FROM:", "RECOMMENDED-TO:", "SUBJECT:", "TO:"};
const Lines kSortedNoselectDefaults = {
    "CONTENT-TRANSFER-ENCODING:", "CONTENT-TYPE:", "DATE:", "ERRORS-TO:", "IN-REPLY-TO:",
    "RECOMMENDED-FROM:", "RECOMMENDED-SUBJECT:", "REFERENCES:", "REPLY-TO:", "SENDER:",
};

const char8_t kEmptySelectList[] = u8"残すヘッダは最低一つ以上必要です";
const char8_t kNothingTyped[] = u8"ヘッダが記入されていません";
const char8_t kNothingSelected[] = u8"ヘッダが選択されていません。\r\n選択範囲外のヘッダのみ、\r\n削除できます。";
const char8_t kLastSelectEntry[] = u8"選択範囲内のヘッダを、\r\n全て削除することは、\r\nできません。";

// The bytes a list file holds for these entries; nullopt for no file at all.
std::optional<std::string> FileOf(const Lines& entries)
{
    if (entries.empty()) {
        return std::nullopt;
    }
    std::string bytes;
    for (const std::string& entry : entries) {
        bytes += entry + "\r\n";
    }
    return bytes;
}

class Form2Test : public ::testing::Test {
protected:
    // Writes the list files; null leaves a file out.
    void Files(const char* select, const char* noselect) const
    {
        if (select) {
            folder.Write("select.rdf", select);
        }
        if (noselect) {
            folder.Write("noselect.rdf", noselect);
        }
    }
    std::optional<std::string> File(const char* name) const
    {
        return folder.Exists(name) ? std::optional(folder.Read(name)) : std::nullopt;
    }

    // Shows the editor modally, act being what the user does; returns the dialog's result.
    int Run(std::function<void()> act)
    {
        const auto seen = guitest::ActOnNextDialog([act](guitest::Handle) { act(); });
        EXPECT_TRUE(form.LoadWindow(nullptr, WResourceID("ID_Form2")));
        EXPECT_EQ(seen->caption, guitest::Utf8(u8"ヘッダの選択・追加・削除"));
        EXPECT_FALSE(form.HasWindow());
        return form.GetResult();
    }

    void Press(WCommandButton* button) const { PressButton(WindowOf(*button)); }
    void Pick(WListBox* list, int index) const { PickItem(WindowOf(*list), index); }
    void Type(const std::string& text) const { guitest::TypeText(WindowOf(*form.textb_1), text); }
    // Answers the box that pressing button brings up.
    std::shared_ptr<const guitest::MessageBoxSeen> PressAndAnswer(WCommandButton* button, int answer) const
    {
        const auto box = guitest::AnswerNextMessageBox(answer);
        Press(button);
        return box;
    }

    TempFolder folder;
    Form2 form{folder.ProgramDirectory()};
};

struct OpeningCase {
    const char* name;
    const char* select;  // null: no file
    const char* noselect;
    Lines noselectShown;
    Lines selectShown;
};

void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << c.name;
}

class Form2OpeningTest : public Form2Test, public ::testing::WithParamInterface<OpeningCase> {};

// What each file state shows, with both move buttons off; saving it as it stands writes
// the lists in sorted order, and an empty noselect list as no file.
TEST_P(Form2OpeningTest, ShowsTheListsAndSavesThemSorted)
{
    const OpeningCase& c = GetParam();
    Files(c.select, c.noselect);
    const int result = Run([&] {
        EXPECT_EQ(Items(form.lb_1), c.noselectShown);
        EXPECT_EQ(Items(form.lb_2), c.selectShown);
        EXPECT_FALSE(form.cb_1->IsEnabled());
        EXPECT_FALSE(form.cb_2->IsEnabled());
        EXPECT_TRUE(form.textb_1->GetText().IsEmpty());
        Press(form.cb_3);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(File("select.rdf"), FileOf(c.selectShown));
    EXPECT_EQ(File("noselect.rdf"), FileOf(c.noselectShown));
}

INSTANTIATE_TEST_SUITE_P(
    FileStates, Form2OpeningTest,
    ::testing::Values(
        OpeningCase{"BothPresent", "TO:\r\nFROM:\r\n", "SENDER:\r\nDATE:\r\n", {"DATE:", "SENDER:"}, {"FROM:", "TO:"}},
        OpeningCase{"NoselectAbsent", "TO:\r\nFROM:\r\n", nullptr, {}, {"FROM:", "TO:"}},
        // The noselect file is left unread, so the save removes it.
        OpeningCase{"SelectAbsent", nullptr, "SENDER:\r\nDATE:\r\n", {}, kSortedSelectDefaults},
        OpeningCase{"BothAbsent", nullptr, nullptr, kSortedNoselectDefaults, kSortedSelectDefaults}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form2Test, OpeningWithBothFilesAbsentWritesTheDefaultsInTheirOwnOrder)
{
    Run([&] { Press(form.cb_4); });
    EXPECT_EQ(File("select.rdf"), kSelectDefaults);
    EXPECT_EQ(File("noselect.rdf"), kNoselectDefaults);
}

// Each move button comes on with a selection in its own list and goes off after its move;
// a moved entry lands at its sorted place, and the selection of the other list still
// names the same entry after the lists were re-sorted.
TEST_F(Form2Test, MovesFollowTheSelections)
{
    Files("FROM:\r\nTO:\r\n", "DATE:\r\nSENDER:\r\n");
    const int result = Run([&] {
        Pick(form.lb_1, 1);
        EXPECT_TRUE(form.cb_1->IsEnabled());
        EXPECT_FALSE(form.cb_2->IsEnabled());
        Pick(form.lb_2, 0);
        EXPECT_TRUE(form.cb_2->IsEnabled());

        Press(form.cb_1);
        EXPECT_THAT(Items(form.lb_1), ElementsAre("DATE:"));
        EXPECT_THAT(Items(form.lb_2), ElementsAre("FROM:", "SENDER:", "TO:"));
        EXPECT_FALSE(form.cb_1->IsEnabled());
        EXPECT_TRUE(form.cb_2->IsEnabled());

        Press(form.cb_2);
        EXPECT_THAT(Items(form.lb_1), ElementsAre("DATE:", "FROM:"));
        EXPECT_THAT(Items(form.lb_2), ElementsAre("SENDER:", "TO:"));
        EXPECT_FALSE(form.cb_2->IsEnabled());
        Press(form.cb_3);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(File("select.rdf"), "SENDER:\r\nTO:\r\n");
    EXPECT_EQ(File("noselect.rdf"), "DATE:\r\nFROM:\r\n");
}

TEST_F(Form2Test, MoveLeftKeepsTheLastSelectEntry)
{
    Files("TO:\r\n", "DATE:\r\n");
    Run([&] {
        Pick(form.lb_2, 0);
        const auto box = PressAndAnswer(form.cb_2, WMessageBox::AnswerOK);
        ExpectRefusal(*box, form.message_box, WString(kLastSelectEntry));
        EXPECT_THAT(Items(form.lb_1), ElementsAre("DATE:"));
        EXPECT_THAT(Items(form.lb_2), ElementsAre("TO:"));
        Press(form.cb_4);
    });
    EXPECT_EQ(File("select.rdf"), "TO:\r\n");
}

TEST_F(Form2Test, MovingEveryNoselectEntryAndSavingLeavesNoNoselectFile)
{
    Files("TO:\r\n", "DATE:\r\nSENDER:\r\n");
    const int result = Run([&] {
        for (int i = 0; i < 2; ++i) {
            Pick(form.lb_1, 0);
            Press(form.cb_1);
        }
        EXPECT_THAT(Items(form.lb_1), IsEmpty());
        Press(form.cb_3);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(File("select.rdf"), "DATE:\r\nSENDER:\r\nTO:\r\n");
    EXPECT_FALSE(folder.Exists("noselect.rdf"));
}

struct AddCase {
    const char* name;
    const char* typed;   // UTF-8
    int answer;          // to the confirmation; 0: no confirmation comes
    const char* header;  // the header asked about (UTF-8)
    const char8_t* error;  // the refusal instead of a confirmation
    Lines selectAfter;     // UTF-8
    const char* textAfter;  // what the text box still shows
};

void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.name;
}

class Form2AddTest : public Form2Test, public ::testing::WithParamInterface<AddCase> {};

// A typed header is upper-cased, ends in ":" and, on Yes, joins the select list at its
// sorted place, repeats included; the noselect list never changes.
TEST_P(Form2AddTest, AddsToTheSelectList)
{
    const AddCase& c = GetParam();
    Files("SUBJECT:\r\nTO:\r\n", "DATE:\r\n");
    Run([&] {
        Type(c.typed);
        const auto box = guitest::AnswerNextMessageBox(c.answer ? c.answer : WMessageBox::AnswerOK);
        Press(form.cb_5);
        if (c.answer) {
            ExpectQuestion(*box, form.message_box, u8"追加の確認",
                           WString::FromBytes(Cp932Of(c.header)) + u8"を\r\n追加しますか?\r\n");
        } else {
            ExpectRefusal(*box, form.message_box, WString(c.error));
        }
        Lines selectAfter;
        for (const std::string& entry : c.selectAfter) {
            selectAfter.push_back(Cp932Of(entry));
        }
        EXPECT_EQ(Items(form.lb_2), selectAfter);
        EXPECT_THAT(Items(form.lb_1), ElementsAre("DATE:"));
        EXPECT_EQ(guitest::ShownText(WindowOf(*form.textb_1)), c.textAfter);
        Press(form.cb_4);
    });
    EXPECT_EQ(File("select.rdf"), "SUBJECT:\r\nTO:\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Typed, Form2AddTest,
    ::testing::Values(
        AddCase{"Yes", "x-mailer", WMessageBox::AnswerYes, "X-MAILER:", nullptr, {"SUBJECT:", "TO:", "X-MAILER:"}, ""},
        AddCase{"No", "x-mailer", WMessageBox::AnswerNo, "X-MAILER:", nullptr, {"SUBJECT:", "TO:"}, ""},
        AddCase{"AlreadyPresent", "subject", WMessageBox::AnswerYes, "SUBJECT:", nullptr,
                {"SUBJECT:", "SUBJECT:", "TO:"}, ""},
        AddCase{"ColonTyped", "cc:", WMessageBox::AnswerYes, "CC:", nullptr, {"CC:", "SUBJECT:", "TO:"}, ""},
        // Kanji keep their bytes; full-width letters are upper-cased as a to z are.
        AddCase{"DoubleByte", "x-件名ｂ", WMessageBox::AnswerYes, "X-件名Ｂ:", nullptr,
                {"SUBJECT:", "TO:", "X-件名Ｂ:"}, ""},
        AddCase{"BlankIsText", " ", WMessageBox::AnswerYes, " :", nullptr, {" :", "SUBJECT:", "TO:"}, ""},
        AddCase{"NothingTyped", "", 0, nullptr, kNothingTyped, {"SUBJECT:", "TO:"}, ""},
        // Refused before anything changes, naming the character; the text stays to be mended.
        AddCase{"NotInCodePage932", "x-\U0001F600", 0, nullptr,
                u8"「追加するヘッダ」に、シフトJISで書けない文字 (U+1F600) があります。\r\n別の文字に直して下さい。",
                {"SUBJECT:", "TO:"}, "x-\U0001F600"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a selected noselect entry can be deleted, and only on Yes; the move button is off
// after every delete.
TEST_F(Form2Test, DeleteAsksAndNeedsASelectedNoselectEntry)
{
    Files("TO:\r\n", "DATE:\r\nSENDER:\r\n");
    const int result = Run([&] {
        Pick(form.lb_1, 1);
        auto box = PressAndAnswer(form.cb_6, WMessageBox::AnswerNo);
        ExpectQuestion(*box, form.message_box, u8"削除の確認", WString(u8"SENDER:を\r\n削除しますか?\r\n"));
        EXPECT_THAT(Items(form.lb_1), ElementsAre("DATE:", "SENDER:"));
        EXPECT_FALSE(form.cb_1->IsEnabled());

        box = PressAndAnswer(form.cb_6, WMessageBox::AnswerYes);  // still selected
        EXPECT_TRUE(box->shown);
        EXPECT_THAT(Items(form.lb_1), ElementsAre("DATE:"));
        EXPECT_FALSE(form.cb_1->IsEnabled());

        // The deleted entry's neighbour is not selected in its place.
        box = PressAndAnswer(form.cb_6, WMessageBox::AnswerOK);
        ExpectRefusal(*box, form.message_box, WString(kNothingSelected));

        Pick(form.lb_2, 0);
        box = PressAndAnswer(form.cb_6, WMessageBox::AnswerOK);
        ExpectRefusal(*box, form.message_box, WString(kNothingSelected));
        EXPECT_THAT(Items(form.lb_1), ElementsAre("DATE:"));
        EXPECT_THAT(Items(form.lb_2), ElementsAre("TO:"));
        Press(form.cb_3);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(File("noselect.rdf"), "DATE:\r\n");
}

// An empty select list (select.rdf of zero bytes) is not saved: no select.rdf would make
// the next start drop the noselect list.
TEST_F(Form2Test, SaveRefusesAnEmptySelectList)
{
    Files("", "SENDER:\r\nDATE:\r\n");
    const int result = Run([&] {
        EXPECT_THAT(Items(form.lb_2), IsEmpty());
        const auto box = PressAndAnswer(form.cb_3, WMessageBox::AnswerOK);
        ExpectRefusal(*box, form.message_box, WString(kEmptySelectList));
        EXPECT_TRUE(guitest::IsVisible(WindowOf(form)));
        EXPECT_EQ(File("select.rdf"), "");
        EXPECT_EQ(File("noselect.rdf"), "SENDER:\r\nDATE:\r\n");

        Pick(form.lb_1, 0);
        Press(form.cb_1);
        Press(form.cb_3);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(File("select.rdf"), "DATE:\r\n");
    EXPECT_EQ(File("noselect.rdf"), "SENDER:\r\n");
}

// A list file that cannot be written is named, and the dialog stays so nothing is lost.
TEST_F(Form2Test, UnwritableListFileKeepsTheDialog)
{
    Files("TO:\r\nFROM:\r\n", nullptr);
    ASSERT_TRUE(std::filesystem::create_directory(folder.Host("noselect.rdf")));
    const int result = Run([&] {
        Pick(form.lb_2, 0);
        Press(form.cb_2);
        const auto box = PressAndAnswer(form.cb_3, WMessageBox::AnswerOK);
        ExpectRefusal(*box, form.message_box,
                      WString(u8"ヘッダの一覧を保存できませんでした。\r\n") +
                          WString::FromBytes(Cp932Of(folder.Host("noselect.rdf"))));
        EXPECT_TRUE(guitest::IsVisible(WindowOf(form)));
        EXPECT_THAT(Items(form.lb_1), ElementsAre("FROM:"));
        Press(form.cb_4);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Host("noselect.rdf")));
}

enum class Ending { SaveButton, Enter, CancelButton, Escape, CloseBox };

void PrintTo(Ending ending, std::ostream* os)
{
    const char* const names[] = {"SaveButton", "Enter", "CancelButton", "Escape", "CloseBox"};
    *os << names[static_cast<int>(ending)];
}

class Form2EndingTest : public Form2Test, public ::testing::WithParamInterface<Ending> {};

// Saving (result 1) writes the changed lists sorted; every other way out (result 0) leaves
// both files byte for byte.
TEST_P(Form2EndingTest, OnlySavingWrites)
{
    const Ending ending = GetParam();
    const bool saves = ending == Ending::SaveButton || ending == Ending::Enter;
    Files("TO:\r\nFROM:\r\n", "SENDER:\r\nDATE:\r\n");
    const int result = Run([&] {
        Pick(form.lb_1, 0);
        Press(form.cb_1);
        Type("x-mailer");
        PressAndAnswer(form.cb_5, WMessageBox::AnswerYes);
        const guitest::Handle textBox = WindowOf(*form.textb_1);
        switch (ending) {
        case Ending::SaveButton:
            Press(form.cb_3);
            break;
        case Ending::Enter:
            guitest::PressKey(textBox, guitest::Key::Return);
            break;
        case Ending::CancelButton:
            Press(form.cb_4);
            break;
        case Ending::Escape:
            guitest::PressKey(textBox, guitest::Key::Escape);
            break;
        case Ending::CloseBox:
            guitest::Close(WindowOf(form));
            break;
        }
    });
    EXPECT_EQ(result, saves ? 1 : 0);
    EXPECT_EQ(File("select.rdf"), saves ? "DATE:\r\nFROM:\r\nTO:\r\nX-MAILER:\r\n" : "TO:\r\nFROM:\r\n");
    EXPECT_EQ(File("noselect.rdf"), saves ? "SENDER:\r\n" : "SENDER:\r\nDATE:\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, Form2EndingTest,
                         ::testing::Values(Ending::SaveButton, Ending::Enter, Ending::CancelButton, Ending::Escape,
                                           Ending::CloseBox),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
