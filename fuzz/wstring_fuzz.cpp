// Every WString operation on arbitrary code page 932 bytes, checked against what the
// operations promise each other: parts join up, case folding agrees with upper-casing.
#include "fuzzcheck.h"

#include "toolkit/text/wstring.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

WString Upper(const WString& text)
{
    WString upper = text;
    FUZZ_CHECK(upper.ToUpper());
    return upper;
}

void CheckParts(const WString& text, int n)
{
    const int length = text.GetLength();
    const std::string_view bytes = text.Bytes();
    const WString left = text.Left(n);
    const WString right = text.Right(n);
    FUZZ_CHECK(bytes.starts_with(left.Bytes()) && bytes.ends_with(right.Bytes()));
    FUZZ_CHECK(left.GetLength() == (n < 0 || n >= length ? length : n));
    FUZZ_CHECK(right.GetLength() == (n <= 0 ? 0 : n >= length ? length : n));
    FUZZ_CHECK(n != 0 || (left.IsEmpty() && right.IsEmpty() && left.IsNull() == text.IsNull()));
    // A lead byte that ends the text goes with the last character, so a text of no
    // characters has nothing to split.
    if (n >= 0 && n <= length && length > 0) {
        FUZZ_CHECK(std::string(text.Left(n).Bytes()) + std::string(text.Right(length - n).Bytes()) == bytes);
    }
}

void CheckSubstring(const WString& text, int start, int count)
{
    const int length = text.GetLength();
    const WString part = text.Substring(start, count);
    if (start < 0 || start >= length) {
        FUZZ_CHECK(part.IsNull());
        return;
    }
    const WString rest = text.Right(length - start);
    FUZZ_CHECK(part.Bytes() == (count < 0 ? rest : rest.Left(count)).Bytes());
}

// Byte offset of character index, walking lead bytes; the end for an index beyond it.
std::size_t OffsetOf(std::string_view bytes, int index)
{
    std::size_t offset = 0;
    for (int i = 0; i < index && offset < bytes.size(); ++i) {
        offset += WString::IsLeadByte(static_cast<unsigned char>(bytes[offset])) && offset + 1 < bytes.size() ? 2 : 1;
    }
    return offset;
}

void CheckFind(const WString& text, const WString& upperText, const std::string& pattern, int start)
{
    const int length = text.GetLength();
    const int exact = text.Find(pattern.c_str(), start);
    const int folded = text.Find(pattern.c_str(), start, true);
    if (text.IsNull() || start < 0 || start >= length) {
        FUZZ_CHECK(exact == -1 && folded == -1);
        return;
    }
    // A lead byte that ends the text is no character but may still be matched, after the
    // last character.
    const std::string_view bytes = text.Bytes();
    FUZZ_CHECK(exact == -1 || (exact >= start && exact <= length));
    std::size_t offset = OffsetOf(bytes, start);
    for (int earlier = start; earlier < (exact < 0 ? length : exact); ++earlier) {
        FUZZ_CHECK(!bytes.substr(offset).starts_with(pattern));
        offset = OffsetOf(bytes.substr(offset), 1) + offset;
    }
    // A match found exactly is found at the latest there without regard to case.
    if (exact >= 0) {
        FUZZ_CHECK(bytes.substr(OffsetOf(bytes, exact)).starts_with(pattern));
        FUZZ_CHECK(folded >= start && folded <= exact);
    }
    // A match without regard to case is an exact match once both are upper-cased.
    if (folded >= 0) {
        const int upper = upperText.Find(Upper(WString::FromBytes(pattern)).GetText(), start);
        FUZZ_CHECK(upper >= start && upper <= folded);
    }
}

void CheckCompare(const WString& a, const WString& upperA, const WString& b, int n)
{
    FUZZ_CHECK(a.Compare(a) == 0 && a.Compare(WString::FromBytes(a.Bytes())) == 0);
    FUZZ_CHECK(Sign(a.Compare(b, true, n)) == -Sign(b.Compare(a, true, n)));
    FUZZ_CHECK(Sign(a.Compare(b, false, n)) == -Sign(b.Compare(a, false, n)));
    FUZZ_CHECK((a.Compare(b) == 0) == (a.IsEmpty() && b.IsEmpty() ? true : a.Bytes() == b.Bytes()));
    // Folding case in the comparison agrees with upper-casing first.
    FUZZ_CHECK((a.Compare(b, false, n) == 0) == (upperA.Compare(Upper(b), true, n) == 0));
    FUZZ_CHECK(a.EqualsIgnoreCase(b.GetText()) == (a.Compare(b, false) == 0));
    FUZZ_CHECK((a == b.GetText()) == (a == b));
}

void CheckToUpper(const WString& text, const WString& upper)
{
    FUZZ_CHECK(upper.GetByteLength() == text.GetByteLength());
    FUZZ_CHECK(upper.GetLength() == text.GetLength());
    FUZZ_CHECK(Upper(upper).Bytes() == upper.Bytes());
    FUZZ_CHECK(upper.Compare(text, false) == 0);
    for (const std::uint16_t ch : fuzzcheck::Characters(upper.Bytes())) {
        FUZZ_CHECK(!(ch >= 'a' && ch <= 'z') && !(ch >= 0x8281 && ch <= 0x829A));
    }
}

void CheckChop(const WString& text, int n)
{
    const int length = text.GetLength();
    WString chopped = text;
    const bool done = chopped.Chop(n);
    if (n > 0) {
        FUZZ_CHECK(done && chopped.Bytes() == (n >= length ? WString("") : text.Right(length - n)).Bytes());
    } else if (n < 0 && -n > length) {
        FUZZ_CHECK(!done && chopped.Bytes() == text.Bytes());
    } else if (n < 0) {
        FUZZ_CHECK(done && chopped.Bytes() == text.Bytes().substr(0, text.Left(length + n).GetByteLength()));
        FUZZ_CHECK(chopped.GetLength() == length + n);
    } else {
        FUZZ_CHECK(done && chopped.Bytes() == text.Bytes());
    }
}

void CheckAppend(const WString& a, const WString& b, std::uint16_t ch)
{
    const std::string joined = std::string(a.Bytes()) + std::string(b.Bytes());
    FUZZ_CHECK((a + b).Bytes() == joined && (a + b.GetText()).Bytes() == joined);
    WString appended = a;
    FUZZ_CHECK(appended.Append(b) && appended.Bytes() == joined);
    appended = a;
    FUZZ_CHECK(appended.Append(static_cast<const char*>(nullptr)) && appended.IsNull() == a.IsNull());
    appended = a;
    FUZZ_CHECK(appended.AppendChar(ch));
    std::string expected(a.Bytes());
    if (ch > 0xFF) {
        expected += static_cast<char>(ch >> 8);
    }
    if ((ch & 0xFF) != 0) {
        expected += static_cast<char>(ch & 0xFF);
    }
    FUZZ_CHECK(appended.Bytes() == expected);
}

}  // namespace

// Input: text, NUL, second text (at most 64 bytes count), NUL, then the numbers: which
// group of operations to check, and what they take. One group per input keeps each run
// short, so the fuzzer tries more texts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest = fuzzcheck::Bytes(data, size);
    const std::string first(fuzzcheck::TakeField(rest));
    // The second text is a search pattern: the program's are a few bytes long.
    const std::string second(fuzzcheck::TakeField(rest).substr(0, 64));
    FuzzedDataProvider numbers(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
    const WString a(first.c_str());
    const WString b = WString::FromBytes(second);
    const int length = a.GetLength();
    const auto index = [&] { return numbers.ConsumeIntegralInRange<int>(-2, length + 2); };

    FUZZ_CHECK(!a.IsNull() && WString().IsNull() && WString(static_cast<const char*>(nullptr)).IsNull());
    switch (numbers.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
        CheckParts(a, index());
        CheckSubstring(a, index(), index());
        break;
    case 1:
        CheckFind(a, Upper(a), second, index());
        break;
    case 2:
        CheckCompare(a, Upper(a), b, numbers.ConsumeIntegralInRange<int>(-1, length + 1));
        break;
    case 3:
        CheckToUpper(a, Upper(a));
        break;
    case 4:
        CheckChop(a, index());
        break;
    default:
        CheckAppend(a, b, numbers.ConsumeIntegral<std::uint16_t>());
        break;
    }
    return 0;
}
