// The refusals of フォームへ, in the order the user meets them.
#include "rules/formtransfer.h"

WString FormTransferRefusal(const RuleRow& row, const FormTransferFacts& facts)
{
    if (row.line == 0 || !row.ownForm) {
        return WString(u8"手書きの行はフォームへ送れません。");
    }
    if (!facts.headerOffered) {
        return WString(u8"ヘッダ「") + row.header + u8"」はヘッダの一覧にないため、フォームへ送れません。";
    }
    if (!facts.headerFitsRow) {
        return WString(u8"送信テンプレートに使えるヘッダは TO:, SUBJECT:, CC: だけです。");
    }
    if (facts.rowClosed) {
        return row.kind + u8"の行は登録で閉じられているため、フォームへ送れません。";
    }
    return WString("");
}
