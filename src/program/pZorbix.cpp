/*
 * Creates the form before Run, as its handlers work through Form1.
 */
#include "forms/Application.h"
#include "mZorbix.h"

int main()
{
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.Run();
    return 0;
}
