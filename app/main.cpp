#include "app/ui/Program.h"
#include "app/ui/Weigh.h"

int main(int argc, char** argv)
{
    if (quillet::ui::IsCommandLineRun(argc, argv))
        return quillet::ui::RunCommandLine(argc, argv);
    return quillet::ui::RunProgram(argc, argv);
}
