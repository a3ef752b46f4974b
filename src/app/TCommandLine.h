#pragma once
#include "TOptions.h"
#include <string>
#include <vector>

// Reads the program's arguments. It decides everything a run needs before
// the window system starts, so that asking for help or making a typing
// mistake never opens a window.
class TCommandLine {
public:
    // The arguments after the program's name.
    explicit TCommandLine(const std::vector<std::string>& args);

    // Whether the game should start; otherwise the program ends with
    // ExitStatus after writing Output to stdout and Error to stderr.
    bool StartGame() const { return startGame_; }
    int ExitStatus() const { return exitStatus_; }
    const std::string& Output() const { return output_; }
    const std::string& Error() const { return error_; }
    const TOptions& Options() const { return options_; }

    static constexpr int32_t kMaxScale = 100;
    static constexpr int32_t kMaxWindowSide = 65535;
    static std::string Usage();
    static std::string Version();

private:
    // These return false after setting the error line.
    bool ReadValue(const std::string& name, const std::string& text, uint64_t max, uint64_t& value);
    bool ReadSize(const std::string& name, const std::string& text);
    bool Fail(const std::string& line);
    static bool ReadDigits(const std::string& text, uint64_t& value);

    bool startGame_ = true;
    int exitStatus_ = 0;
    std::string output_;
    std::string error_;
    TOptions options_;
};
