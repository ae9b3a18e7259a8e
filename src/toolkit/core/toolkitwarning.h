// Misuse of the toolkit (a control without window, a bad index): one line on stderr naming
// the method, and the caller returns a safe value. Never for failures a user can cause.
#pragma once

// ToolkitWarning("WWindow::SetText", "the object has no window") prints
// "WWindow::SetText: the object has no window". The message is a printf format.
[[gnu::format(printf, 2, 3)]] void ToolkitWarning(const char* method, const char* format, ...);
