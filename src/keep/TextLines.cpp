/*
 * Turns a kept file's text into lines, words and numbers, refusing the whole text at the first
 * breach of form. Read checks the size, has Split cut the lines, then has Header, through Number,
 * judge the first one. The lines and words are views into the caller's text, which must outlive
 * them.
 */
#include "TextLines.h"

namespace TextLines {

std::optional<std::vector<std::string_view>> Split(std::string_view text, size_t maxLine)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            // The line end is not counted, so a line of exactly maxLine bytes passes.
            if (i - start > maxLine)
                return std::nullopt;
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (c < 0x20 || c > 0x7e) {
            return std::nullopt;
        }
    }
    // A text cut short ends without its line end.
    if (start != text.size())
        return std::nullopt;
    return lines;
}

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t start = 0;
    // Running one step past the end closes the last word; a doubled space gives an empty word, and
    // so does an empty line.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ') {
            words.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return words;
}

std::optional<int64_t> Number(std::string_view word, int64_t max)
{
    // Eighteen digits stay below 10^18, so value cannot overflow before it meets max; "0" passes,
    // "07" does not.
    if (word.empty() || word.size() > 18 || (word.size() > 1 && word[0] == '0'))
        return std::nullopt;
    int64_t value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max)
        return std::nullopt;
    return value;
}

std::optional<int64_t> Header(std::string_view line, std::string_view name)
{
    if (line.size() <= name.size() + 1 || line.substr(0, name.size()) != name || line[name.size()] != ' ')
        return std::nullopt;
    const auto version = Number(line.substr(name.size() + 1), 1000000);
    if (!version || *version < 1)
        return std::nullopt;
    return version;
}

std::optional<TKeptText> Read(std::string_view text, std::string_view name, size_t maxBytes, size_t maxLine)
{
    if (text.size() > maxBytes)
        return std::nullopt;
    auto lines = Split(text, maxLine);
    // Empty text splits into no lines without failing, so it is refused here.
    if (!lines || lines->empty())
        return std::nullopt;
    const auto version = Header((*lines)[0], name);
    if (!version)
        return std::nullopt;
    lines->erase(lines->begin());
    return TKeptText{std::move(*lines), *version};
}

}  // namespace TextLines
