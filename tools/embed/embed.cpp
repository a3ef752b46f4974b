// Writes a C++ source holding a file's bytes: embed NAME INPUT OUTPUT.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s NAME INPUT OUTPUT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string out;
    // A byte takes at most four characters, as in "255,", plus a newline after every 24, so five
    // per byte leaves room to spare.
    out.reserve(bytes.size() * 5 + 256);
    out += "#include <cstdint>\n#include <span>\n\nnamespace {\nalignas(16) const uint8_t kData[] = {\n";
    char buf[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%u,", bytes[i]);
        out += buf;
        if (i % 24 == 23)
            out += '\n';
    }
    // An array of unknown bound needs at least one element, so empty input gets a placeholder 0
    // while the span below still has length 0.
    if (bytes.empty())
        out += "0";
    out += "\n};\n}  // namespace\n\nstd::span<const uint8_t> ";
    out += argv[1];
    out += "()\n{\n    return {kData, " + std::to_string(bytes.size()) + "};\n}\n";
    std::ofstream o(argv[3], std::ios::binary);
    o << out;
    return o ? 0 : 1;
}
