#pragma once
// The loop's own small steps: document output, number copy, data path fill,
// PDF tool check, and the transfer step of the six transfer requests.

#include "shell/context/shell.hpp"

namespace kv {

void documentOutput(Shell& shell);
void numberCopy(Shell& shell);
void dataPathFill(Shell& shell);
void pdfToolCheck(Shell& shell);
void transferStep(Shell& shell);

}  // namespace kv
