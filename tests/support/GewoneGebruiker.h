#pragma once
#include <string>

#include <gtest/gtest.h>

// Tests that need a user without special rights (a read-only file means
// nothing to the superuser). Started as the superuser, the test runs again in
// a child process as the user nobody, through setpriv, and passes when the
// child does; started as a normal user it runs in place.
namespace gewone_gebruiker {

enum class Plek { hier, elders_geslaagd, elders_mislukt, onmogelijk };

struct Uitkomst {
    Plek plek;
    std::string tekst;  // the child's output, or why it cannot run
};

// Runs the current test as nobody when needed (see above).
Uitkomst draai();

// The id of nobody, for files a test gives to another user.
constexpr unsigned nobody = 65534;

}  // namespace gewone_gebruiker

// The first statement of a test that needs a normal user: the rest of the
// body runs only as one.
#define ALS_GEWONE_GEBRUIKER()                                                                                       \
    do {                                                                                                             \
        const auto uitkomst_ = gewone_gebruiker::draai();                                                            \
        if (uitkomst_.plek == gewone_gebruiker::Plek::onmogelijk)                                                    \
            GTEST_SKIP() << uitkomst_.tekst;                                                                         \
        if (uitkomst_.plek != gewone_gebruiker::Plek::hier) {                                                        \
            EXPECT_EQ(uitkomst_.plek, gewone_gebruiker::Plek::elders_geslaagd) << "as nobody:\n" << uitkomst_.tekst; \
            return;                                                                                                  \
        }                                                                                                            \
    } while (false)
