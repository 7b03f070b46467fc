#include "pmd-calculator/Unit1.h"

// The title is left at the class library's default, made from the program file's name.
int WinMain()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    } catch (const std::exception& exception) {
        Application->ShowException(Exception(exception.what()));
    }
    return 0;
}
