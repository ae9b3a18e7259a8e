// Code page 932 conversion through Qt Core's "windows-31j" codec.
#include "toolkit/cp932.h"

#include "toolkit/wstring.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* kCodecName = "windows-31j";

// Unicode characters that Japanese systems treat as the code page 932 character the codec
// knows under another code point; without this an input method's 〜 (WAVE DASH) could not
// be saved.
constexpr struct {
    char16_t variant;
    char16_t known;
} kVariants[] = {
    {u'\u301C', u'\uFF5E'},  // WAVE DASH → FULLWIDTH TILDE (0x8160)
    {u'\u2212', u'\uFF0D'},  // MINUS SIGN → FULLWIDTH HYPHEN-MINUS (0x817C)
    {u'\u2016', u'\u2225'},  // DOUBLE VERTICAL LINE → PARALLEL TO (0x8161)
    {u'\u00A2', u'\uFFE0'},  // CENT SIGN → FULLWIDTH CENT SIGN (0x8191)
    {u'\u00A3', u'\uFFE1'},  // POUND SIGN → FULLWIDTH POUND SIGN (0x8192)
    {u'\u00AC', u'\uFFE2'},  // NOT SIGN → FULLWIDTH NOT SIGN (0x81CA)
    {u'\u2014', u'\u2015'},  // EM DASH → HORIZONTAL BAR (0x815C)
};

char16_t KnownForm(char16_t ch)
{
    for (const auto& v : kVariants) {
        if (v.variant == ch) {
            return v.known;
        }
    }
    return ch;
}

// The codec reports an unmappable character only by a flag (and writes 0xFC 0xFC for it),
// so a failed text is walked once more, character by character, to find the culprit.
UnmappableCharacter FindUnmappable(const QString& text)
{
    int index = 0;
    for (qsizetype i = 0; i < text.size(); ++index) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
        // encode() is lazy: only the conversion to bytes runs the codec.
        const QByteArray bytes = encoder.encode(QStringView(text).mid(i, width));
        if (encoder.hasError()) {
            return {width == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode(), index};
        }
        i += width;
    }
    return {};
}

bool EndsInLoneLeadByte(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (WString::IsLeadByte(static_cast<unsigned char>(bytes[i]))) {
            if (i + 1 == bytes.size()) {
                return true;
            }
            ++i;
        }
    }
    return false;
}

}  // namespace

bool Cp932::FromUtf8(std::string_view utf8, std::string& out, UnmappableCharacter* bad)
{
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (QChar& ch : text) {
        ch = QChar(KnownForm(ch.unicode()));
    }
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        if (bad) {
            *bad = FindUnmappable(text);
        }
        return false;
    }
    out.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

std::string Cp932::FromUtf8LeavingOut(std::string_view utf8)
{
    std::string out;
    if (FromUtf8(utf8, out)) {
        return out;
    }
    // Rare: convert one character at a time and skip the ones that fail.
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) {
            ++n;
        }
        std::string piece;
        if (FromUtf8(utf8.substr(i, n), piece)) {
            out += piece;
        }
        i += n;
    }
    return out;
}

std::string Cp932::ToUtf8(std::string_view cp932)
{
    // Opening the codec costs several times a short conversion, and every item of a list
    // comes through here: each thread keeps one decoder. Stateless, it carries nothing from
    // one text to the next; its error flag, which outlives resetState, is never asked here.
    thread_local QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    decoder.resetState();
    QString text = decoder.decode(QByteArrayView(cp932.data(), static_cast<qsizetype>(cp932.size())));
    // The codec drops a lead byte that ends the text; show that something was there.
    if (EndsInLoneLeadByte(cp932)) {
        text.append(QChar::ReplacementCharacter);
    }
    return text.toUtf8().toStdString();
}
