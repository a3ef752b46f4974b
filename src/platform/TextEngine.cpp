#include "TextEngine.h"

// Placeholder until the FreeType renderer lands: text takes no room and draws nothing.
namespace TextEngine {
TextExtent Measure(const TFont&, const std::string&) { return {}; }
void Draw(TCanvas&, int32_t, int32_t, const TFont&, const std::string&) {}
}  // namespace TextEngine
