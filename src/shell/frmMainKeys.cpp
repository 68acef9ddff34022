#include "shell/frmMain.h"

#include "platform/FlexGrid.h"
#include "platform/KeyPreview.h"
#include "platform/LatinLetters.h"
#include "platform/TreeView.h"
#include "platform/Vb.h"

// Keyboard shortcuts of the main window.

namespace {

enum : int {
    KeyEsc = 27, KeyF2 = 113, KeyF3 = 114, KeyF4 = 115, KeyF5 = 116, KeyF6 = 117, KeyF9 = 120,
};

} // namespace

void frmMain::WireKeys()
{
    LatinLetters::Install();
    // The focused control still gets every key.
    KeyPreview::Install(this, [this](int keyCode, int shift) {
        return Form_KeyDown(keyCode, shift) ? KeyPreview::Asked : KeyPreview::Passed;
    });
}

bool frmMain::Form_KeyDown(int keyCode, int shift)
{
    const bool shiftHeld = shift & 1;
    const bool altHeld = shift & 4;
    // A letter counts only with Alt held; Shift and Ctrl may be held as
    // well. A key without a code is none of these.
    auto alt = [&](char letter) { return altHeld && keyCode == letter; };
    try {
        if (alt('X'))
            mnuStart_Click(7);
        else if (alt('S') || keyCode == KeyF3 || (shiftHeld && keyCode == KeyEsc))
            Panel1_Click(0);
        else if (alt('G') || keyCode == KeyF2)
            Panel1_Click(1);
        else if (alt('H'))
            Panel1_Click(2);
        else if (alt('A'))
            Panel1_Click(3);
        else if (alt('M'))
            Panel1_Click(4);
        else if (alt('R'))
            Panel1_Click(5);
        else if (alt('U') || keyCode == KeyF4)
            Picture1_Click(0);
        else if (keyCode == KeyF5)
            TreeView1->setFocus();
        else if (keyCode == KeyF6)
            FG->setFocus();
        else if (keyCode == KeyF9)
            mnuHelp_Click(7);
        else if (alt('T'))
            Picture1_Click(1);
        else if (alt('O'))
            Picture1_Click(2);
        else if (alt('Z'))
            Picture1_Click(3);
        else if (alt('C'))
            Picture1_Click(5);
        else if (alt('N'))
            Picture1_Click(6);
        else if (keyCode == KeyEsc)
            CallRun(RunCall::Stop);
        else
            return false;
    } catch (const VbError &) {
        // A failing shortcut leaves the key to the focused control; it
        // was asked all the same.
    }
    return true;
}
