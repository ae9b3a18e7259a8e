// What the fault tests and the writer process they start share: the rule lines, the
// definition file's first content, and the reports the writer sends through its pipe.
#pragma once

#include "toolkit/text/wstring.h"

#include <cstdint>
#include <string>
#include <vector>

namespace writerprotocol {

// The writer reports through this descriptor, inherited from the test.
constexpr int kReportDescriptor = 3;

// Rule lines as the main form composes them. 表, 能 and ソ end in the byte 0x5C, which
// looks like a backslash, and ァ in 0x40, which looks like '@'.
inline const std::vector<std::string>& RuleLines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> bytes;
        for (const char8_t* line : {
                 u8"/^SUBJECT:.*会議\\.資料/ C:\\kori\\表示.fld\r\n",
                 u8"/^FROM:.*能力@example\\.jp/  C:\\kori\\返信.cmp\r\n",
                 u8"/^TO:.*\\[宛先\\]/  C:\\kori\\転送.fwd\r\n",
                 u8"/^X-ML-NAME:.*ソフトァ/ C:\\kori\\ml\\ソフト表.fld\r\n",
             }) {
            bytes.emplace_back(WString(line).Bytes());
        }
        return bytes;
    }();
    return lines;
}

// A user's definition file: rules of their own, a lone LF, and no line end at the end.
inline std::string FirstContent()
{
    return std::string(WString(u8"/^FROM:.*上司/ C:\\kori\\上司.fld\r\n"
                               u8"/^SUBJECT:.*[至急]/ C:\\kori\\至急表.fld\r\n"
                               u8"# 手で書いた行\n"
                               u8"/^TO:.*me/ C:\\kori\\me.fld")
                           .Bytes());
}

// Exit codes of the writer other than a Recs result.
constexpr int kUsage = 100;
constexpr int kNoLimit = 101;
constexpr int kReportLost = 102;
constexpr int kOperationFailed = 103;

// RemoveRows removes lines through the list of rules: those of RemovedLines(line).
enum class Operation : std::uint8_t { Insert, RemoveRegistered, RemoveRows };

// The lines (numbered from 1) a removal of several rows takes, chosen by a report's line.
inline std::vector<int> RemovedLines(std::uint8_t line)
{
    return {line % 3 + 1, line % 3 + 3};
}
enum class Phase : std::uint8_t { Starting, Done };

// One report, written with one write(2) so that a kill never leaves half of it.
struct Report {
    std::uint32_t sequence = 0;
    Phase phase = Phase::Starting;
    Operation operation = Operation::Insert;
    std::uint8_t line = 0;    // index into RuleLines()
    std::uint8_t result = 0;  // Done: 1 inserted, or the Recs::RemoveResult value
};

}  // namespace writerprotocol
