// Reading a mail file's header block.
#include "forms/main/mailheaderreader.h"

#include "toolkit/charclass.h"
#include "toolkit/textlinereader.h"

bool ReadMailHeaders(const WString& path, std::vector<MailHeader>& headers)
{
    headers.clear();
    TextLineReader reader;
    if (!reader.Open(path)) {
        return false;
    }
    WString line;
    while (reader.Next(line)) {
        if (line.IsEmpty() || line.Find("--") == 0) {
            break;
        }
        if (!CharClass::IsAlphanumeric(line.GetChar(0))) {
            continue;
        }
        const int separator = line.Find(": ");
        // A line without ": " names no header; taking it would give an empty name.
        if (separator < 0) {
            continue;
        }
        MailHeader header{line.Left(separator + 1), line.Right(line.GetLength() - separator - 2)};
        header.name.ToUpper();
        headers.push_back(header);
    }
    return true;
}
