#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces that the kept files' parsers share. Every file the game keeps is
// printable ASCII, one record a line, each line words separated by single
// spaces.
namespace TextLines {
// The lines of text, or nothing when it holds a byte outside printable ASCII
// and the line end, a line longer than maxLine, or no final line end.
std::optional<std::vector<std::string_view>> Split(std::string_view text, size_t maxLine);
std::vector<std::string_view> Words(std::string_view line);
// A decimal number from 0 to max written without sign or leading zeros.
std::optional<int64_t> Number(std::string_view word, int64_t max);
// "<name> <version>" with a version from 1 up: the version, or nothing.
std::optional<int64_t> Header(std::string_view line, std::string_view name);
// A kept file whole: its lines after the header and the header's version, or
// nothing when it is too large, not such text, or headed otherwise.
struct TKeptText {
    std::vector<std::string_view> Lines;
    int64_t Version = 0;
};
std::optional<TKeptText> Read(std::string_view text, std::string_view name, size_t maxBytes, size_t maxLine);
}  // namespace TextLines
