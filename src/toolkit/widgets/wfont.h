// A font made from a description text such as "9.ＭＳ Ｐゴシック.CharSet=128".
#pragma once

#include "toolkit/core/wobject.h"
#include "toolkit/text/wstring.h"

class WFont : public WObject {
public:
    // The toolkit's default font: no face, no size.
    WFont() = default;
    // Point size, a dot, the face name, then attributes each after a dot: a weight name
    // (Thin, ExtraLight, Light, Normal, Medium, SemiBold, Bold, ExtraBold, Heavy, ...),
    // Italic, Underline, StrikeOut, CharSet=n. Unknown attributes are ignored.
    WFont(const WString& description);

    // False when the description had no point size or no face.
    bool IsValid() const { return pointSize_ > 0 && !face_.IsEmpty(); }
    int GetPointSize() const { return pointSize_; }
    WString GetFaceName() const { return face_; }
    // 100 (thin) to 900 (heavy); 400 is normal, 700 bold.
    int GetWeight() const { return weight_; }
    bool IsItalic() const { return italic_; }
    bool IsUnderline() const { return underline_; }
    bool IsStrikeOut() const { return strikeOut_; }
    // 128 is the Shift-JIS character set; 1 (the default) means any.
    int GetCharSet() const { return charSet_; }

private:
    int pointSize_ = 0;
    WString face_;
    int weight_ = 400;
    bool italic_ = false;
    bool underline_ = false;
    bool strikeOut_ = false;
    int charSet_ = 1;
};
