// What the dialog tests share: a program folder per test, list contents and the look of
// the forms' message boxes.
#pragma once

#include "support/guitest.h"
#include "support/tempfolder.h"

#include "toolkit/text/cp932.h"
#include "toolkit/text/wstring.h"
#include "toolkit/windows/wlistbox.h"
#include "toolkit/windows/wmessagebox.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace formtest {

// Code page 932 bytes of a UTF-8 text: what the program holds for it.
inline std::string Cp932Of(std::string_view utf8)
{
    std::string bytes;
    EXPECT_TRUE(Cp932::FromUtf8(utf8, bytes)) << utf8;
    return bytes;
}

// The folder as the forms take their program directory: code page 932, ending in its separator.
inline WString ProgramDirectory(const TempFolder& folder)
{
    return WString::FromBytes(Cp932Of(folder.Path() + "/"));
}

inline std::vector<std::string> Items(const WListBox* list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list->GetCount(); ++i) {
        items.emplace_back(list->GetItemText(i).Bytes());
    }
    return items;
}

// A text as a message box shows it: UTF-8, line ends as "\n".
inline std::string AsShown(const WString& text)
{
    std::string shown = Cp932::ToUtf8(text.Bytes());
    for (std::size_t at = shown.find("\r\n"); at != std::string::npos; at = shown.find("\r\n", at)) {
        shown.erase(at, 1);
    }
    return shown;
}

// The box the user saw, and the exact bytes the form gave it.
inline void ExpectBox(const guitest::MessageBoxSeen& seen, const WMessageBox* box, const char8_t* caption,
                      const WString& text, unsigned icon, const std::vector<std::string>& buttons)
{
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, guitest::Utf8(caption));
    EXPECT_EQ(seen.text, AsShown(text));
    EXPECT_EQ(seen.icon, icon);
    EXPECT_EQ(seen.buttons, buttons);
    EXPECT_EQ(box->GetMessage().Bytes(), text.Bytes());
}

// "実行不可能", OK, stop icon.
inline void ExpectRefusal(const guitest::MessageBoxSeen& seen, const WMessageBox* box, const WString& text)
{
    ExpectBox(seen, box, u8"実行不可能", text, 0x10, {"OK"});
}

// Yes and No, exclamation icon.
inline void ExpectQuestion(const guitest::MessageBoxSeen& seen, const WMessageBox* box, const char8_t* caption,
                           const WString& text)
{
    ExpectBox(seen, box, caption, text, 0x30, {guitest::Utf8(u8"はい(&Y)"), guitest::Utf8(u8"いいえ(&N)")});
}

}  // namespace formtest
