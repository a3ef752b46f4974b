/*
 * Gives backends that don't override it a report on stderr alone.
 */
#include "TBackend.h"
#include <cstdio>

void TBackend::ShowFailure(const std::string& line) { std::fprintf(stderr, "stakora: %s\n", line.c_str()); }
