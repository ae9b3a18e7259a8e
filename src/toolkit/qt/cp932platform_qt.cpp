// Code page 932 on Linux: Qt Core's "windows-31j" codec (ICU).
#include "toolkit/text/cp932platform.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The codec name is handed to Qt on every conversion below.
constexpr const char* kCodecName = "windows-31j";

}  // namespace

namespace Cp932Platform {

std::u16string Decode(std::string_view bytes)
{
    // Stateless: each call stands alone, so no partial byte sequence is carried over to a later
    // call.
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // QString holds UTF-16 code units and size() counts them, so the copy has exactly the decoded
    // length.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

std::string Encode(std::u16string_view text)
{
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    // Encoding is the reverse path: UTF-16 in, code page 932 bytes out.
    const QByteArray bytes = encoder.encode(QStringView(text.data(), static_cast<qsizetype>(text.size())));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace Cp932Platform
