// Code page 932 text and fonts to and from their Qt forms.
#include "toolkit/qt/qtbridge.h"

#include "toolkit/text/cp932.h"
#include "toolkit/widgets/wfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

std::u16string_view View(const QString& text)
{
    // A view over the QString's own UTF-16 storage, with no copy; it holds only while text lives
    // unchanged.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

namespace QtBridge {

QString ToQString(const WString& text)
{
    return BytesToQString(text.Bytes());
}

QString BytesToQString(std::string_view bytes)
{
    // Room for one UTF-16 unit per byte is handed to ToDisplayText, and truncate then cuts the
    // string to the length it wrote.
    QString result(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    const std::size_t length = Cp932::ToDisplayText(bytes, reinterpret_cast<char16_t*>(result.data()));
    result.truncate(static_cast<qsizetype>(length));
    return result;
}

QString ToQString(const char8_t* utf8)
{
    // A null pointer gives an empty QString instead of reaching fromUtf8.
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

WString FromQString(const QString& text)
{
    return WString::FromBytes(Cp932::FromDisplayTextLeavingOut(View(text)));
}

bool FindUnmappable(const QString& text, UnmappableCharacter& bad)
{
    // The converted bytes are thrown away; only the failure, and what it writes into bad, matter.
    std::string bytes;
    return !Cp932::FromDisplayText(View(text), bytes, &bad);
}

QString JapaneseFallbackFamily()
{
    // Worked out once, at the first call, from the fonts installed at that moment.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
        // Earlier names win. A match ignores case, and the name comes back with its spelling from
        // this list.
        for (const char* preferred : {"Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", "IPAPGothic",
                                      "IPAexGothic", "VL PGothic", "TakaoPGothic", "Yu Gothic UI", "Meiryo UI"}) {
            if (installed.contains(QString::fromLatin1(preferred), Qt::CaseInsensitive)) {
                return QString::fromLatin1(preferred);
            }
        }
        // With none of these installed, the first family listed for Japanese is used. The result
        // is empty when there is no such family, and ToQFont then leaves the family as it is.
        return installed.isEmpty() ? QString() : installed.first();
    }();
    return family;
}

QFont ToQFont(const WFont& font)
{
    QFont result;
    const QString face = ToQString(font.GetFaceName());
    // The face is set only when it is installed, so a missing face falls back to the Japanese
    // family and not to Qt's default.
    if (!face.isEmpty() && QFontDatabase::families().contains(face, Qt::CaseInsensitive)) {
        result.setFamilies({face});
    } else if (!JapaneseFallbackFamily().isEmpty()) {
        result.setFamilies({JapaneseFallbackFamily()});
    }
    // A point size of zero or less keeps QFont's default size.
    if (font.GetPointSize() > 0) {
        result.setPointSize(font.GetPointSize());
    }
    result.setWeight(static_cast<QFont::Weight>(font.GetWeight()));
    result.setItalic(font.IsItalic());
    result.setUnderline(font.IsUnderline());
    result.setStrikeOut(font.IsStrikeOut());
    return result;
}

}  // namespace QtBridge
