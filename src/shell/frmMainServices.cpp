// What the services' windows take from the shell's windows.
#include "shell/frmMain.h"

#include "platform/Vb.h"
#include "services/frmAdviser.h"
#include "shell/Options.h"

void frmMain::WireServices()
{
    // Gives the adviser window a getter for Options checkbox 19, which is null while no Options
    // instance exists, and a store step that runs only when Options is loaded.
    frmAdviser::SetOptionsBox(
        []() -> QCheckBox * {
            Options *options = Options::Instance();
            return options ? options->chkUpdate[19] : nullptr;
        },
        [] {
            if (Options *options = Options::Loaded())
                Vb::Skip([options] { options->StoreUpdateBox(19); });
        });
}
