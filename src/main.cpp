// Builds the real host and runs the shell.
// Placeholder until the POSIX run-time is wired in.
int main() { return 0; }
