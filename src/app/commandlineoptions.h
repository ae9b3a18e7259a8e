// The two options a terminal user expects of any program; every other argument is a mail
// file, as before.
#pragma once

#include <optional>
#include <string>
#include <vector>

// For exactly one argument "--help" or "--version": the text to print (UTF-8, ending in a
// line break) instead of starting. Anything else: nothing, and the program starts.
std::optional<std::string> AnswerForOption(const std::vector<std::string>& arguments);
