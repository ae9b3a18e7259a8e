// A Japanese face on Qt when the named one is missing.
#include "toolkit/widgets/wfont.h"

#include "toolkit/qt/qtbridge.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>

namespace {

TEST(QtFontTest, AMissingFaceFallsBackToAJapaneseCapableFont)
{
    const QFont font = QtBridge::ToQFont(WFont(WString(u8"9.ＭＳ Ｐゴシック.CharSet=128")));
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) << family.toStdString();
    EXPECT_EQ(font.pointSize(), 9);
}

}  // namespace
