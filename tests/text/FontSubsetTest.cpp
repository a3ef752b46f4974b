/*
 * Checks the two built-in fonts against the whole fonts they were cut from. One path opens the
 * font bytes with FreeType and asks for glyph indices: printable Latin-1 must be there, some later
 * characters must not, and the bytes of the string literals in the game's sources must each have a
 * glyph. Those literals come from StringLiterals, a small scanner with a test of its own. The
 * other path draws every byte through TFontFace from both versions of a font and compares metrics
 * and coverage. A FreeType object has to outlive the faces made from its library.
 */
#include "Fonts.h"
#include "TFontFace.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The fonts as Debian installs them, built into this test alone.
std::span<const uint8_t> WholeLiberationSansTtf();
std::span<const uint8_t> WholeDejaVuSansCondensedTtf();

namespace {

// Holds functions, not spans, so the font bytes are fetched when a test calls them and not while
// the table is being initialised.
struct BuiltInFont {
    const char* Name;
    std::span<const uint8_t> (*BuiltIn)();
    std::span<const uint8_t> (*Whole)();
};

const BuiltInFont kFonts[] = {
    {"LiberationSans", LiberationSansTtf, WholeLiberationSansTtf},
    {"DejaVuSansCondensed", DejaVuSansCondensedTtf, WholeDejaVuSansCondensedTtf},
};

// Owns the library and the faces opened on it; tests only borrow the pointers that Open and
// Library return.
class FreeType {
public:
    FreeType() { EXPECT_EQ(FT_Init_FreeType(&library_), 0); }
    ~FreeType()
    {
        // FT_Done_FreeType also destroys the faces still open on the library. Members are
        // destroyed only after this body, so without the clear each deleter would then release a
        // face already gone.
        faces_.clear();
        if (library_)
            FT_Done_FreeType(library_);
    }
    FT_Library Library() const { return library_; }

    // FreeType reads the font from the caller's memory without copying it, so the bytes must
    // outlive the face. A failed open is recorded but doesn't stop the test: it returns null,
    // which callers must check before using the face.
    FT_Face Open(std::span<const uint8_t> data)
    {
        FT_Face face = nullptr;
        EXPECT_EQ(FT_New_Memory_Face(library_, data.data(), FT_Long(data.size()), 0, &face), 0);
        if (face)
            faces_.emplace_back(face, &FT_Done_Face);
        return face;
    }

private:
    FT_Library library_ = nullptr;
    // The deleter is a plain function pointer, so each element has to be given FT_Done_Face when
    // it is added.
    std::vector<std::unique_ptr<FT_FaceRec_, FT_Error (*)(FT_Face)>> faces_;
};

std::string Hex(uint32_t code)
{
    std::ostringstream s;
    s << "U+" << std::hex << std::uppercase << code;
    return s.str();
}

// Every string literal of a C++ source, escapes resolved, leaving out
// comments, character literals and the names of included files.
std::vector<std::string> StringLiterals(const std::string& src)
{
    // Each branch below moves i past one whole token, so quotes inside a comment and slashes
    // inside a literal are never looked at by themselves. A search that finds nothing sets i to
    // npos, which ends the loop.
    std::vector<std::string> out;
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::size_t i = 0;
    while (i < src.size()) {
        if (src.compare(i, 2, "//") == 0 || (src[i] == '#' && src.compare(i, 8, "#include") == 0)) {
            i = src.find('\n', i);
            continue;
        }
        if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            // Adding 2 to npos would wrap round to 1 and start the scan again near the top.
            i = i == std::string::npos ? i : i + 2;
            continue;
        }
        // A quote after a digit separates digits (1'000), as it does in no other place.
        if (src[i] == '\'' && (i == 0 || !isWord(src[i - 1]))) {
            // A backslash skips the character after it too, so an escaped quote doesn't end the
            // literal.
            for (++i; i < src.size() && src[i] != '\''; ++i)
                i += src[i] == '\\';
            ++i;
            continue;
        }
        // In a raw literal the text between the quote and the parenthesis is the delimiter, and
        // escapes mean nothing. For R"x(a"b)x" the closing mark becomes )x" and the text is a"b,
        // inner quote included.
        if (src[i] == '"' && i > 0 && src[i - 1] == 'R') {
            const std::size_t open = src.find('(', i);
            std::string close = ")";
            close.append(src, i + 1, open - i - 1).push_back('"');
            const std::size_t end = src.find(close, open);
            out.push_back(src.substr(open + 1, end - open - 1));
            i = end + close.size();
            continue;
        }
        if (src[i] != '"') {
            ++i;
            continue;
        }
        std::string text;
        for (++i; i < src.size() && src[i] != '"'; ++i) {
            if (src[i] != '\\') {
                text += src[i];
                continue;
            }
            const char e = src[++i];
            if (e == 'x') {
                std::size_t used = 0;
                // Takes two hex digits at most; used says how many there were, and i stops on the
                // last one for the loop to step past.
                text += char(std::stoul(src.substr(i + 1, 2), &used, 16));
                i += used;
            } else if (e >= '0' && e <= '7') {
                std::size_t used = 0;
                // Here i is already on the first digit, hence used - 1. For \351 three digits are
                // read, giving 0xE9, and i ends on the 1.
                text += char(std::stoul(src.substr(i, 3), &used, 8));
                i += used - 1;
            } else {
                const std::string from = "ntr0abfv", to = "\n\t\r\0\a\b\f\v";
                const std::size_t k = from.find(e);
                text += k == std::string::npos ? e : to[k];
            }
        }
        ++i;
        out.push_back(text);
    }
    return out;
}

TEST(FontSubsetSource, StringLiteralsAreFoundAsTheCompilerReadsThem)
{
    // The separator in 1'000 matters: taken for an opening quote, it would pair with the one
    // before the double quote further on, and the text from there to Show( would come out as a
    // string.
    const std::string src = "#include \"TMsg.h\"\n"
                            "// \"in a comment\" with a quote's apostrophe\n"
                            "/* \"in a block\" */ int n = 1'000; char q = '\"';\n"
                            "Show(\"Game \\\"Over\\\"\", \"\\xC9t\\351\\\\\"); auto r = R\"x(a\"b)x\";";
    const std::vector<std::string> expected = {"Game \"Over\"", "\xC9t\xE9\\", "a\"b"};
    EXPECT_EQ(StringLiterals(src), expected);
}

// Glyph index 0 is FreeType's answer for a character the font doesn't map.
TEST(FontSubset, EveryPrintableLatinOneCharacterHasItsGlyph)
{
    FreeType ft;
    for (const BuiltInFont& font : kFonts) {
        FT_Face face = ft.Open(font.BuiltIn());
        ASSERT_NE(face, nullptr) << font.Name;
        for (uint32_t code = 0x20; code <= 0xFF; ++code) {
            // 0x7F to 0x9F are control codes, with nothing to draw.
            if (code >= 0x7F && code < 0xA0)
                continue;
            EXPECT_NE(FT_Get_Char_Index(face, code), 0u) << font.Name << " " << Hex(code);
        }
    }
}

TEST(FontSubset, CharactersBeyondLatinOneAreLeftOut)
{
    // Each of these is in both whole fonts; a built-in font that still has
    // them was not cut down.
    FreeType ft;
    for (const BuiltInFont& font : kFonts) {
        FT_Face whole = ft.Open(font.Whole()), builtIn = ft.Open(font.BuiltIn());
        ASSERT_TRUE(whole && builtIn) << font.Name;
        for (uint32_t code : {0x100u, 0x152u, 0x3A9u, 0x416u, 0x2014u, 0x20ACu}) {
            // The whole font is asked as well, since a character absent from both would say
            // nothing about the cut.
            EXPECT_NE(FT_Get_Char_Index(whole, code), 0u) << font.Name << " " << Hex(code);
            EXPECT_EQ(FT_Get_Char_Index(builtIn, code), 0u) << font.Name << " " << Hex(code);
        }
        // The built-in font must be less than a fifth of the whole one; multiplying avoids the
        // rounding of a division.
        EXPECT_LT(font.BuiltIn().size() * 5, font.Whole().size()) << font.Name;
    }
}

TEST(FontSubset, EveryCharacterOfTheGamesTextsHasItsGlyph)
{
    // The counters are numbers written out; the rest are the literals of
    // the game's sources, read here so that a text added later is checked
    // with them.
    std::vector<std::string> texts = {"0123456789-"};
    std::size_t sources = 0;
    // Looks at this directory alone, not at those below it.
    for (const auto& entry : std::filesystem::directory_iterator(STAKORA_GAME_SOURCE_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        // Binary mode hands the scanner the file's bytes unchanged.
        std::ifstream in(entry.path(), std::ios::binary);
        ASSERT_TRUE(in) << entry.path();
        const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::string& s : StringLiterals(src))
            texts.push_back(std::move(s));
        ++sources;
    }
    // A wrong directory would otherwise leave only the digits to check, and the test would pass.
    ASSERT_GT(sources, 0u) << STAKORA_GAME_SOURCE_DIR;
    ASSERT_GT(texts.size(), sources) << "no string literal found in " << STAKORA_GAME_SOURCE_DIR;

    FreeType ft;
    for (const BuiltInFont& font : kFonts) {
        FT_Face face = ft.Open(font.BuiltIn());
        ASSERT_NE(face, nullptr) << font.Name;
        // Each byte is taken as the Latin-1 code of its character. The cast to uint8_t keeps 0xE9
        // at 233 where char is signed, instead of a huge code after sign extension.
        for (const std::string& text : texts)
            for (char ch : text)
                EXPECT_NE(FT_Get_Char_Index(face, static_cast<uint8_t>(ch)), 0u)
                    << font.Name << ": " << Hex(static_cast<uint8_t>(ch)) << " in \"" << text << "\"";
    }
}

TEST(FontSubset, EveryByteIsDrawnAsTheWholeFontDrawsIt)
{
    // The sizes the game's texts take (the counters shrink to fit, down to a
    // pixel) and a large one, where every detail of an outline shows.
    std::vector<int32_t> sizes;
    for (int32_t px = 1; px <= 32; ++px)
        sizes.push_back(px);
    sizes.push_back(64);
    FreeType ft;
    for (const BuiltInFont& font : kFonts)
        for (int32_t px : sizes) {
            // Both faces live for one size only and are gone before ft closes the library they
            // use.
            TFontFace builtIn(ft.Library(), font.BuiltIn(), px), whole(ft.Library(), font.Whole(), px);
            ASSERT_TRUE(builtIn.Loaded() && whole.Loaded()) << font.Name << " " << px;
            ASSERT_EQ(builtIn.Ascent(), whole.Ascent()) << font.Name << " " << px;
            ASSERT_EQ(builtIn.Descent(), whole.Descent()) << font.Name << " " << px;
            // An int, because a uint8_t would wrap from 255 to 0 and never end the loop. Bytes
            // with no printable character are compared too, so both faces must agree on what they
            // give for those.
            for (int ch = 0; ch < 256; ++ch) {
                const TGlyph& a = builtIn.Glyph(uint8_t(ch));
                const TGlyph& b = whole.Glyph(uint8_t(ch));
                // Called only when an assertion fails, so the many passing comparisons build no
                // strings.
                const auto where = [&] { return std::string(font.Name) + " " + std::to_string(px) + " px " + Hex(ch); };
                ASSERT_EQ(a.Advance, b.Advance) << where();
                ASSERT_EQ(a.Left, b.Left) << where();
                ASSERT_EQ(a.Top, b.Top) << where();
                ASSERT_EQ(a.Width, b.Width) << where();
                ASSERT_EQ(a.Rows, b.Rows) << where();
                // Compared last, so a glyph of another size is reported by its measurements first.
                ASSERT_EQ(a.Coverage, b.Coverage) << where();
            }
        }
}

}  // namespace
