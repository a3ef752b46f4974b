#pragma once
#include <string>

// Why the program ends: "stakora: " and the line on stderr, and the same line
// in a message box, since a player who started the program from a shortcut
// has no console to read.
void ShowFailureLine(const std::string& line);
