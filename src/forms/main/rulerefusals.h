// Why "決定" writes nothing, for the whole rule or for one of its targets: one chain of
// checks, which "決定" and the line under the buttons both read, so that the line always
// says what "決定" will do.
#pragma once

#include "forms/common/formmessage.h"
#include "forms/main/rulefilefacts.h"
#include "toolkit/text/wstring.h"

#include <array>
#include <optional>
#include <vector>

// In the order "決定" meets them.
enum class RuleRefusalCode {
    // The whole rule: "決定" says so and writes nothing.
    NoText,
    Unmappable,
    ControlCharacter,
    IniMissing,
    DefinitionDriveUnknown,
    DefinitionNotFull,
    // One target: "決定" says so where a message is due, and goes on with the next target.
    SendHeaderOnly,  // target 2 ticked under a header without send template: "決定" closes it
    NoPath,
    RelativePath,
    WrongKind,
    NoSuchFile,
    NameReadOtherwise,
    OnNoDrive,
    // Nothing ticked is left to write.
    NoTarget,
};

enum class RuleField { Header, Text, Path };

struct RuleRefusal {
    RuleRefusal(RuleRefusalCode code, int target = 0, RuleField field = RuleField::Text, char32_t character = 0,
                const WString& file = WString(""))
        : code(code), target(target), field(field), character(character), file(file)
    {
    }

    RuleRefusalCode code;
    int target;  // 1 to 4: the target's own refusal (and the field's, for a path)
    RuleField field;
    char32_t character;
    WString file;  // the file or path named

    // True for a refusal of the whole rule, after which "決定" does nothing more.
    bool StopsTheRule() const;
};

// What the form holds for one target, with what its files said.
struct RuleTargetFacts {
    bool ticked = false;  // checked and enabled
    // The send-template rule, which "決定" applies first, closes this target.
    bool closedAtDecide = false;
    WString path;  // the path box's text
    std::optional<char32_t> unmappable;  // the box's first character code page 932 cannot hold
    TargetFileFacts file;
    DefinitionFacts definition;  // looked at for ticked targets only

    bool Selected() const { return ticked && !closedAtDecide; }
};

struct RuleFacts {
    WString header;
    WString text;
    std::optional<char32_t> unmappableText;
    std::array<RuleTargetFacts, 5> targets;  // 1 to 4; slot 0 is unused
};

// The refusals in the order "決定" meets them: the first refusal of the whole rule alone,
// else the first refusal of each target in target order, then NoTarget when no target is
// left to write. A target checked for its file is every target with a path, ticked or
// closed by its registration; what only a ticked target is asked (its place, its drive)
// only ticked ones are.
std::vector<RuleRefusal> FindRuleRefusals(const RuleFacts& facts);

// The message "決定" shows for a refusal; false where it shows none (SendHeaderOnly,
// NoPath, NoTarget).
bool RefusalMessage(const RuleRefusal& refusal, FormMessage& message, WString& text);

// The refusal as the line under the buttons says it, short: "※…".
WString RefusalLine(const RuleRefusal& refusal);
