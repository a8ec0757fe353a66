// A disk that holds only so many bytes more, for as long as this lives: the process may not
// write a file beyond that size, and a write past it fails (EFBIG) as one on a full disk
// does (ENOSPC), instead of ending the process with SIGXFSZ.
#pragma once

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace testing_support {

class LimiteArchivo {
public:
    explicit LimiteArchivo(rlim_t bytes) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &antes_), 0);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = antes_;
        r.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &r), 0);
    }
    ~LimiteArchivo() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    LimiteArchivo(const LimiteArchivo&) = delete;
    LimiteArchivo& operator=(const LimiteArchivo&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int) = SIG_DFL;
};

}  // namespace testing_support
