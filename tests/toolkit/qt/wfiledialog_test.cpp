// The file-open dialog on Qt is Qt's own: its own texts come from Qt's Japanese translation.
#include "toolkit/widgets/wfiledialog.h"

#include "support/guitest.h"

#include <gtest/gtest.h>

namespace {

TEST(QtFileDialogTest, QtsOwnTextsAreJapanese)
{
    WFileDialog dialog;
    const auto seen = guitest::CancelNextFileDialog();
    EXPECT_FALSE(dialog.Prompt());
    EXPECT_EQ(seen->cancelButton, guitest::Utf8(u8"キャンセル"));
}

}  // namespace
