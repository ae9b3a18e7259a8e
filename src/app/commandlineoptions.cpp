// --help and --version.
#include "app/commandlineoptions.h"

namespace {

// Bilingual help, with Japanese first and English after; --help returns it unchanged.
const char* const kUsage =
    "使い方: mok [メールファイル]\n"
    "  メールファイル  .txt または .eml で保存したメール。そのヘッダを選べるようにします。\n"
    "  --help          この説明を表示して終了します。\n"
    "  --version       バージョンを表示して終了します。\n"
    "設定はパッケージ版では ~/.config/mok/ に、それ以外ではプログラムと同じフォルダに置かれます。\n"
    "\n"
    "Usage: mok [MAIL-FILE]\n"
    "  MAIL-FILE    a mail saved as .txt or .eml; its headers are offered in the header box.\n"
    "  --help       show this help and exit.\n"
    "  --version    show the version and exit.\n"
    "Settings live in ~/.config/mok/ for the packaged program, else beside the program.\n";

}  // namespace

std::optional<std::string> AnswerForOption(const std::vector<std::string>& arguments)
{
    // Only a lone argument can be an option. With two or more, even "--help" gives nullopt, for
    // example {"--help", "a.eml"}, and the program starts.
    if (arguments.size() != 1) {
        return std::nullopt;
    }
    if (arguments.front() == "--help") {
        return std::string(kUsage);
    }
    if (arguments.front() == "--version") {
        // MOK_VERSION must expand to a string literal, which is joined at compile time with the
        // literals around it.
        return std::string("mok " MOK_VERSION "\n");
    }
    return std::nullopt;
}
