/* exec_peak FILE PROGRAM [ARGUMENT...]: runs the program and writes its peak
 * resident size in KiB to FILE; exits as the program did (127 when it could
 * not run, 128 when it did not exit).
 *
 * The benchmark cannot take a child's peak from its own wait4: a process it
 * starts through vfork inherits its peak size, which the kernel keeps over
 * the exec. This program is linked statically and forks the one it runs,
 * whose peak so starts from this program's own, far below any other. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc < 3) return 127;
    const pid_t child = fork();
    if (child < 0) return 127;
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) != child) return 127;
    FILE *out = fopen(argv[1], "w");
    if (out == NULL || fprintf(out, "%ld\n", usage.ru_maxrss) < 0 || fclose(out) != 0) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}
