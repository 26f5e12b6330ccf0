#include "editor/Unit1.h"
#include "ui/TApplication.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    return Application->RunGuarded([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
