#pragma once
#include <string>
#include <vector>

// An open file descriptor, closed with the object; -1 for none.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int fd() const { return fd_; }
    bool open() const { return fd_ >= 0; }

    // The names in the folder open as map, "." and ".." included; none when
    // it cannot be read.
    static std::vector<std::string> namen_in(int map);

private:
    int fd_;
};
