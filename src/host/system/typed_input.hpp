#pragma once
// Keys typed ahead at the console; defined in posix/typed_input.cpp and
// windows/typed_input.cpp.
//
// Keys typed while one program ran, and not read by it, would otherwise wait
// in the terminal's (the console's) input and answer the next program's
// prompt: a sign-on name, a "Press Enter", a Y/N question. They are
// discarded before each launch and when the dialog takes the screen back;
// keys typed while a program runs still reach that program.

namespace kv {

/// Discards what was typed at the terminal (the console) and not yet read;
/// nothing when standard input is none.
void discardTypedInput();

}  // namespace kv
