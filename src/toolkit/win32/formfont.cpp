// The fonts of forms and controls: the template's face when the system has it, else an
// installed Japanese face, as the Qt backend falls back.
#include "toolkit/win32/formfont.h"

#include "toolkit/win32/widgettext.h"

#include <map>
#include <string>

namespace {

// Returning 0 stops the enumeration at the first match, since one match is all Installed needs.
int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Returning 1 skips vertical faces and goes on. The first horizontal face is kept, and returning 0
// stops the enumeration.
int CALLBACK NoteFirstFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM first)
{
    auto* face = reinterpret_cast<std::wstring*>(first);
    // Faces for vertical writing start with '@'.
    if (font->lfFaceName[0] == L'@') {
        return 1;
    }
    *face = font->lfFaceName;
    return 0;
}

bool Installed(HDC dc, const std::wstring& face, BYTE charSet)
{
    // lfFaceName holds at most LF_FACESIZE - 1 characters plus a zero, so a longer face could
    // never match and counts as not installed.
    if (face.empty() || face.size() >= LF_FACESIZE) {
        return false;
    }
    LOGFONTW query{};
    query.lfCharSet = charSet;
    face.copy(query.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    ::EnumFontFamiliesExW(dc, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

std::wstring JapaneseFallbackFace(HDC dc)
{
    for (const wchar_t* preferred : {L"Meiryo UI", L"Yu Gothic UI", L"MS UI Gothic", L"Noto Sans CJK JP",
                                     L"Noto Sans JP", L"Source Han Sans JP", L"IPAPGothic", L"IPAexGothic",
                                     L"VL PGothic", L"TakaoPGothic"}) {
        // The list is tried in order, each face first with Shift JIS and then with any character
        // set.
        if (Installed(dc, preferred, SHIFTJIS_CHARSET) || Installed(dc, preferred, DEFAULT_CHARSET)) {
            return preferred;
        }
    }
    LOGFONTW query{};
    query.lfCharSet = SHIFTJIS_CHARSET;
    std::wstring first;
    ::EnumFontFamiliesExW(dc, &query, NoteFirstFace, reinterpret_cast<LPARAM>(&first), 0);
    // The result is empty when no Shift JIS face exists at all.
    return first;
}

}  // namespace

std::wstring FormFont::InstalledFace(const WFont& font)
{
    // The map is keyed by the requested face, so each face is looked up once per program run.
    static std::map<std::wstring, std::wstring> known;
    const std::wstring face = WidgetText::ToWide(font.GetFaceName());
    if (const auto found = known.find(face); found != known.end()) {
        return found->second;
    }
    HDC dc = ::GetDC(nullptr);
    std::wstring chosen = Installed(dc, face, DEFAULT_CHARSET) ? face : JapaneseFallbackFace(dc);
    ::ReleaseDC(nullptr, dc);
    // When no Japanese face is found either, the requested face is kept and the system chooses.
    if (chosen.empty()) {
        chosen = face;
    }
    known.emplace(face, chosen);
    return chosen;
}

HFONT FormFont::Handle(const WFont& font)
{
    // Example key: a face of "Meiryo UI", size 9, weight 400 and italic only gives "Meiryo
    // UI/9/400/100".
    static std::map<std::string, HFONT> made;
    const std::wstring face = InstalledFace(font);
    std::string key = WidgetText::FromWide(face).GetText();
    key += '/' + std::to_string(font.GetPointSize()) + '/' + std::to_string(font.GetWeight()) + '/' +
           std::to_string(font.IsItalic()) + std::to_string(font.IsUnderline()) + std::to_string(font.IsStrikeOut());
    if (const auto found = made.find(key); found != made.end()) {
        return found->second;
    }
    HDC dc = ::GetDC(nullptr);
    const int pixelsPerInch = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(nullptr, dc);
    LOGFONTW description{};
    // A negative height asks for character height. For example, 9 points at 96 pixels per inch
    // gives MulDiv(9, 96, 72) = 12, so the height is -12. The screen's DPI is used, not the
    // window's.
    description.lfHeight = -::MulDiv(font.GetPointSize() > 0 ? font.GetPointSize() : 9, pixelsPerInch, 72);
    description.lfWeight = font.GetWeight();
    description.lfItalic = font.IsItalic();
    description.lfUnderline = font.IsUnderline();
    description.lfStrikeOut = font.IsStrikeOut();
    description.lfCharSet = static_cast<BYTE>(font.GetCharSet());
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    HFONT handle = ::CreateFontIndirectW(&description);
    // A null handle from a failed CreateFontIndirectW is kept and returned in the same way.
    made.emplace(key, handle);
    return handle;
}
