#include "app/ui/Program.h"

int main(int argc, char** argv)
{
    return quillet::ui::RunProgram(argc, argv);
}
