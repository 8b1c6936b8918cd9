/* Preloaded into a program under test: every Internet socket it opens or connects is written
   as a line to the file named by SOLEMILL_NETWATCH_LOG. Local (Unix) sockets are not counted. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

static void Note(const char* what, int family) {
    const char* path = getenv("SOLEMILL_NETWATCH_LOG");
    if (!path || !*path) return;
    int fd = open(path, O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    char line[64];
    int n = snprintf(line, sizeof line, "%s family=%d\n", what, family);
    if (n > 0) (void)!write(fd, line, (size_t)n);
    close(fd);
}

static int IsInternet(int family) {
    return family == AF_INET || family == AF_INET6;
}

int socket(int domain, int type, int protocol) {
    static int (*real)(int, int, int);
    if (!real) real = (int (*)(int, int, int))dlsym(RTLD_NEXT, "socket");
    if (IsInternet(domain)) Note("socket", domain);
    return real(domain, type, protocol);
}

int connect(int fd, const struct sockaddr* address, socklen_t length) {
    static int (*real)(int, const struct sockaddr*, socklen_t);
    if (!real) real = (int (*)(int, const struct sockaddr*, socklen_t))dlsym(RTLD_NEXT, "connect");
    if (address && IsInternet(address->sa_family)) Note("connect", address->sa_family);
    return real(fd, address, length);
}
