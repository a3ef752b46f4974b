/*
 * Keeps settings as text pairs and reads a number from one only when Get is asked. Parse and Set
 * both store through SetText, so one set of limits holds for both. Text then writes lines that
 * Parse splits back into the same pairs.
 */
#include "TSettings.h"
#include "TextLines.h"
#include <algorithm>

namespace {

// A space is not allowed, since Parse ends the key at the first one.
bool ValidKey(std::string_view key)
{
    if (key.empty() || key.size() > 64)
        return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.'))
            return false;
    return true;
}

bool ValidValue(std::string_view value)
{
    // The 66 leaves room for a key of 64, the space and the line end: 64 + 1 + 134 + 1 = 200.
    if (value.size() > TSettings::kMaxLineBytes - 66)
        return false;
    // Refuses line breaks, which would split a value over two lines; bytes above 0x7e fail whether
    // char is signed or not.
    for (const char c : value)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

}  // namespace

int32_t TSettings::Get(const TSetting& setting) const
{
    const auto text = GetText(setting.Key);
    if (!text)
        return setting.Default;
    // Negative values are written with a sign that Number does not read.
    const bool negative = !text->empty() && (*text)[0] == '-';
    const auto value = TextLines::Number(std::string_view(*text).substr(negative ? 1 : 0), INT32_MAX);
    if (!value)
        return setting.Default;
    const int64_t v = negative ? -*value : *value;
    return v < setting.Min || v > setting.Max ? setting.Default : int32_t(v);
}

void TSettings::Set(const TSetting& setting, int32_t value)
{
    SetText(setting.Key, std::to_string(value));
}

std::optional<std::string> TSettings::GetText(const std::string& key) const
{
    for (const auto& [k, v] : values_)
        if (k == key)
            return v;
    return std::nullopt;
}

bool TSettings::SetText(const std::string& key, const std::string& value)
{
    if (!ValidKey(key) || !ValidValue(value))
        return false;
    // A known key is replaced in place, so this works in a full list too, and a key repeated in a
    // file keeps its last value.
    for (auto& [k, v] : values_)
        if (k == key) {
            v = value;
            return true;
        }
    if (values_.size() >= kMaxKeys)
        return false;
    values_.emplace_back(key, value);
    return true;
}

std::optional<TSettings> TSettings::Parse(const std::string& text)
{
    const auto kept = TextLines::Read(text, kHeader, kMaxBytes, kMaxLineBytes);
    if (!kept)
        return std::nullopt;
    TSettings settings;
    settings.version_ = std::max<int64_t>(kept->Version, kVersion);
    for (const std::string_view line : kept->Lines) {
        if (line.empty())
            continue;
        const size_t space = line.find(' ');
        // Without a space the whole line is the key and the value is empty; later spaces stay in
        // the value.
        const std::string key(line.substr(0, space));
        const std::string value(space == std::string_view::npos ? std::string_view() : line.substr(space + 1));
        if (!settings.SetText(key, value))
            return std::nullopt;
    }
    return settings;
}

std::string TSettings::Text() const
{
    std::string text = std::string(kHeader) + " " + std::to_string(version_) + "\n";
    for (const auto& [k, v] : values_)
        text += k + " " + v + "\n";
    return text;
}
