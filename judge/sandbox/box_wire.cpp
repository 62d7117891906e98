// The messages between a Box and judge-box, and the byte copy both sides use.
#include "box_wire.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

namespace judge::wire {

namespace {
// Counts the kind byte as well as the body. receive's buffer has this very size, so a message that
// send lets through fits it whole.
constexpr size_t max_message = 1 << 16;
constexpr size_t max_fds = 250;   // below the kernel's SCM_MAX_FD
} // namespace

void put_bytes(std::string &body, const void *data, size_t size)
{
    body.append(static_cast<const char *>(data), size);
}

// The length goes first as a raw unsigned, so the text may hold any byte, zeros included: with a
// four-byte unsigned, "ab" adds six bytes.
void put_string(std::string &body, const std::string &text)
{
    unsigned size = (unsigned)text.size();
    put_bytes(body, &size, sizeof size);
    body += text;
}

void Reader::bytes(void *data, size_t size)
{
    // at never passes body.size(), so the subtraction cannot wrap, as at + size could. A failed
    // read gives zeros and leaves ok false, which makes later reads fail too: a caller can read
    // several fields and check ok once.
    if (!ok || body.size() - at < size) {
        ok = false;
        std::memset(data, 0, size);
        return;
    }
    std::memcpy(data, body.data() + at, size);
    at += size;
}

std::string Reader::string()
{
    unsigned size = 0;
    bytes(&size, sizeof size);
    if (!ok || body.size() - at < size) {
        ok = false;
        return "";
    }
    at += size;
    return body.substr(at - size, size);
}

bool send(int sock, char kind, const std::string &body, const std::vector<int> &fds)
{
    if (fds.size() > max_fds || body.size() + 1 > max_message) {
        errno = E2BIG;
        return false;
    }
    // The kind byte makes even an empty body a one-byte message, so receive can take a length of 0
    // to mean that the peer is gone.
    std::string data = kind + body;
    struct iovec iov = {data.data(), data.size()};
    struct msghdr msg = {};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    alignas(struct cmsghdr) char control[CMSG_SPACE(sizeof(int) * max_fds)];
    if (!fds.empty()) {
        msg.msg_control = control;
        msg.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
        struct cmsghdr *c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
        std::memcpy(CMSG_DATA(c), fds.data(), sizeof(int) * fds.size());
    }
    ssize_t n;
    do
        n = sendmsg(sock, &msg, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n == (ssize_t)data.size();
}

int receive(int sock, Message &message)
{
    char data[max_message];
    struct iovec iov = {data, sizeof data};
    struct msghdr msg = {};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    alignas(struct cmsghdr) char control[CMSG_SPACE(sizeof(int) * max_fds)];
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    ssize_t n;
    do
        n = recvmsg(sock, &msg, MSG_CMSG_CLOEXEC);
    while (n < 0 && errno == EINTR);
    if (n <= 0)
        return n < 0 ? -1 : 0;
    // Only forgets the numbers of an earlier message: whoever reuses a Message must have taken
    // over or closed its descriptors first.
    message.fds.clear();
    for (struct cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
            // CMSG_LEN(0) is the header alone: with a 16-byte header, three descriptors give a
            // cmsg_len of 28 and a count of (28 - 16) / 4 = 3.
            size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const unsigned char *p = CMSG_DATA(c);
            for (size_t i = 0; i < count; i++) {
                int fd;
                std::memcpy(&fd, p + i * sizeof fd, sizeof fd);
                message.fds.push_back(fd);
            }
        }
    // Descriptors that did arrive are already open in this process, so they are closed before the
    // message is refused; errno is set after that, since close may change it.
    if (msg.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) {
        close_all(message.fds);
        errno = EMSGSIZE;
        return -1;
    }
    message.kind = data[0];
    message.body.assign(data + 1, (size_t)n - 1);
    return 1;
}

void close_all(std::vector<int> &fds)
{
    for (int fd : fds)
        close(fd);
    fds.clear();
}

long long copy_bytes(int from, int to, long long max)
{
    long long size = 0;
    // sendfile first (a file to a file or a pipe, no copy through here), else read and write.
    while (size < max) {
        ssize_t n = sendfile(to, from, nullptr, (size_t)std::min(max - size, 1LL << 30));
        // Falls back to read and write only while nothing has been copied; once bytes have moved,
        // the same errors end the copy with -1.
        if (n < 0 && (errno == EINVAL || errno == ENOSYS) && size == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? -1 : size;
        size += n;
    }
    char buf[1 << 16];
    while (size < max) {
        ssize_t n = read(from, buf, (size_t)std::min<long long>((long long)sizeof buf, max - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? -1 : size;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(to, buf + done, (size_t)(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                return -1;
            done += w;
        }
        size += n;
    }
    return size;
}

} // namespace judge::wire
