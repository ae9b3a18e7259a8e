/*
 * Writes one warning line to stderr: the method name and a colon, then the printf-formatted
 * message and a newline.
 */
#include "toolkit/core/toolkitwarning.h"

#include <cstdarg>
#include <cstdio>

void ToolkitWarning(const char* method, const char* format, ...)
{
    std::fprintf(stderr, "%s: ", method);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
}
