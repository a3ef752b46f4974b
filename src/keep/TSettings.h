#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A setting the game keeps between runs: its key in the file, the values it
// may take and the one it has until the player chooses.
struct TSetting {
    const char* Key;
    int32_t Min;
    int32_t Max;
    int32_t Default;
};

// Every setting the game keeps; a new one is a line here.
namespace Setting {
inline constexpr TSetting TileSet{"tileset", 0, 2, 0};
// Full screen or a window, and where the window was: a line of its own text.
inline constexpr char Window[] = "window";
}  // namespace Setting

// The settings and the text they are kept as: one "key value" a line. Keys
// this version does not know, from a newer one, are kept as they were.
class TSettings {
public:
    static constexpr int32_t kVersion = 1;
    static constexpr char kHeader[] = "stakora settings";
    static constexpr size_t kMaxBytes = 16384;
    static constexpr size_t kMaxLineBytes = 200;
    static constexpr size_t kMaxKeys = 64;

    // The kept value, or the default when there is none or it is out of
    // range.
    int32_t Get(const TSetting& setting) const;
    void Set(const TSetting& setting, int32_t value);
    // The raw text of a key's value, for settings that are not one number.
    std::optional<std::string> GetText(const std::string& key) const;
    // False, with nothing changed, for a key or value that cannot be kept:
    // a key is letters, digits, '-', '_' and '.', a value printable ASCII.
    bool SetText(const std::string& key, const std::string& value);
    bool Empty() const { return values_.empty(); }

    static std::optional<TSettings> Parse(const std::string& text);
    std::string Text() const;

private:
    int64_t version_ = kVersion;
    std::vector<std::pair<std::string, std::string>> values_;
};
