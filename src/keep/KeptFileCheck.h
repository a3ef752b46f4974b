#pragma once
#include <string>

// Reads text as both kept files and, where it is accepted, checks that the
// text written back reads again to the same thing and holds only what a
// table may hold. Returns the first rule broken, or an empty string.
std::string CheckKeptFile(const std::string& text);
