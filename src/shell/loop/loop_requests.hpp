#pragma once
// The dialog's requests that the loop answers itself, without a chain of
// folder steps or a launch routine of their own: document output, number
// copy, data path fill, PDF tool check, and the transfer step of the six
// transfer requests (a scan, then the transfer menu).

#include "shell/context/shell.hpp"

namespace kv {

void documentOutput(Shell& shell);
void numberCopy(Shell& shell);
void dataPathFill(Shell& shell);
void pdfToolCheck(Shell& shell);
void transferStep(Shell& shell);

}  // namespace kv
