#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

// A small disk of its own (a tmpfs) for tests of a disk that fills up,
// mounted in a mount namespace of this test process, so that it goes with the
// process. Only where the system allows mounting; otherwise gelukt() is false
// and waarom() says why.
class KleineSchijf {
public:
    explicit KleineSchijf(std::size_t bytes);
    ~KleineSchijf();
    KleineSchijf(const KleineSchijf&) = delete;
    KleineSchijf& operator=(const KleineSchijf&) = delete;

    bool gelukt() const { return gelukt_; }
    const std::string& waarom() const { return waarom_; }
    const std::filesystem::path& pad() const { return pad_; }

    // Fills the disk with a file until not one byte more fits.
    void vul() const;

private:
    std::filesystem::path pad_;
    bool gelukt_ = false;
    std::string waarom_;
};
