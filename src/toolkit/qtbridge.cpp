// Code page 932 text and fonts to and from their Qt forms.
#include "toolkit/qtbridge.h"

#include "toolkit/cp932.h"
#include "toolkit/wfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace QtBridge {

QString ToQString(const WString& text)
{
    // A byte or pair without a character becomes U+FFFD in Cp932::ToUtf8.
    return QString::fromStdString(Cp932::ToUtf8(text.Bytes()));
}

QString ToQString(const char8_t* utf8)
{
    // A null pointer gives a null QString.
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

WString FromQString(const QString& text)
{
    // Characters without code page 932 bytes are dropped, not replaced.
    return WString::FromBytes(Cp932::FromUtf8LeavingOut(text.toStdString()));
}

bool IsCp932Text(const QString& text)
{
    std::string bytes;
    // True only when every character has code page 932 bytes. The bytes themselves are discarded.
    return Cp932::FromUtf8(text.toStdString(), bytes);
}

QString JapaneseFallbackFamily()
{
    // Computed once, on the first call. The first family in the listed order that is installed,
    // compared without case, wins. Otherwise the first installed Japanese family is used, and with
    // none at all the result is an empty string.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
        for (const char* preferred : {"Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", "IPAPGothic",
                                      "IPAexGothic", "VL PGothic", "TakaoPGothic", "Yu Gothic UI", "Meiryo UI"}) {
            if (installed.contains(QString::fromLatin1(preferred), Qt::CaseInsensitive)) {
                return QString::fromLatin1(preferred);
            }
        }
        return installed.isEmpty() ? QString() : installed.first();
    }();
    return family;
}

QFont ToQFont(const WFont& font)
{
    QFont result;
    const QString face = ToQString(font.GetFaceName());
    // The face is used only when it is installed. Otherwise the Japanese fallback is used, and
    // with neither the QFont keeps its default family.
    if (!face.isEmpty() && QFontDatabase::families().contains(face, Qt::CaseInsensitive)) {
        result.setFamilies({face});
    } else if (!JapaneseFallbackFamily().isEmpty()) {
        result.setFamilies({JapaneseFallbackFamily()});
    }
    // A point size of 0 or less keeps Qt's default size.
    if (font.GetPointSize() > 0) {
        result.setPointSize(font.GetPointSize());
    }
    // GetWeight's number is passed unchanged as Qt's weight value.
    result.setWeight(static_cast<QFont::Weight>(font.GetWeight()));
    result.setItalic(font.IsItalic());
    result.setUnderline(font.IsUnderline());
    result.setStrikeOut(font.IsStrikeOut());
    return result;
}

}  // namespace QtBridge
