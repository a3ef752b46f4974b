#include "TApplication.h"
#include "TBackend.h"
#include "TFormMain.h"

int main()
{
    const auto backend = CreateBackend();
    if (!backend)
        return 1;
    Application.Initialize(*backend);
    Application.CreateForm(FormMain);
    Application.Run();
    return 0;
}
