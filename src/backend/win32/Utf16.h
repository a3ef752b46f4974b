#pragma once
#include <string>

// The game's strings are UTF-8; Windows takes and gives UTF-16.
std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& wide);
