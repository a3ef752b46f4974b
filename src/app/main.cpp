#include "TApplication.h"
#include "TBackend.h"
#include "TFormMain.h"
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    // A stand-in until the command line is parsed properly: --scale N only.
    int32_t scale = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scale") == 0)
            scale = int32_t(std::atoi(argv[i + 1]));
    const auto backend = CreateBackend();
    if (!backend)
        return 1;
    Application.MinimumScreen = TFormMain::MinimumScreen;
    if (!Application.Initialize(*backend, scale))
        return 2;
    Application.CreateForm(FormMain);
    Application.Run();
    return 0;
}
