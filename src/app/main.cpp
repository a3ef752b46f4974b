#include "TApplication.h"
#include "TFormMain.h"
#include "TSdlBackend.h"

int main()
{
    TSdlBackend backend;
    if (!backend.Ok())
        return 1;
    Application.Initialize(backend);
    Application.CreateForm(FormMain);
    Application.Run();
    return 0;
}
