#include "KeptFileCheck.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The kept-file fuzzer's corpus, each file through the fuzzer's checks.
TEST(KeptCorpus, EveryFileKeepsTheRules)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(STAKORA_KEPT_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(CheckKeptFile(bytes.str()), "") << entry.path();
        ++files;
    }
    EXPECT_GE(files, 6);
}

}  // namespace
