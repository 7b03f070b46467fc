#include "route-designer/WinMain.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit3.h"
#include "route-designer/Unit4.h"
#include "route-designer/Unit5.h"
#include "route-designer/Unit6.h"
#include "route-designer/Unit7.h"
#include "route-designer/Unit8.h"

int WinMain() {
    try {
        Application->Initialize();
        Application->SetTitle("Lurix");
        // The order matters: each creation relies on the windows before it.
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->CreateForm(Form5);
        Application->CreateForm(Form6);
        Application->CreateForm(Form7);
        Application->CreateForm(Form8);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (...) {
        // Anything that is not the class library's own is shown without a text.
        Application->ShowException(Exception(""));
    }
    return 0;
}
