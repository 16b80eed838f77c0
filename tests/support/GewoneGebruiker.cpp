/*
 * Lets a test started as root run again as nobody, and turns the outcome of that second process
 * into a result for the first. After checking that setpriv exists and that nobody can reach the
 * test program, draai() starts the program with a filter for the current test and judges it by
 * exit status and output.
 */
#include "support/GewoneGebruiker.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace gewone_gebruiker {

namespace {

fs::path zoek_setpriv()
{
    for (const char* pad : {"/usr/bin/setpriv", "/bin/setpriv", "/usr/sbin/setpriv", "/sbin/setpriv"})
        if (::access(pad, X_OK) == 0)
            return pad;
    return {};
}

// Whether nobody may run the program at pad (every folder above it must let
// nobody through): tried in a child that gives up its rights.
bool nobody_kan_starten(const fs::path& pad)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        // Groups and group id go first, because the right to change them is lost with the user id.
        // access() tests the real user id, which setresuid changes too. The child leaves through
        // _exit, so it does not run the parent's exit handlers or flush its copied buffers.
        const bool kan = ::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
                         ::setresuid(nobody, nobody, nobody) == 0 && ::access(pad.c_str(), X_OK) == 0;
        ::_exit(kan ? 0 : 1);
    }
    int status = 0;
    return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string huidige_test()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

Uitkomst draai()
{
    // This also ends the recursion: the copy started as nobody takes this branch and runs the test
    // body.
    if (::geteuid() != 0)
        return {Plek::hier, {}};
    const fs::path setpriv = zoek_setpriv();
    if (setpriv.empty())
        return {Plek::onmogelijk, "needs a normal user: started as root, and setpriv is missing to run as nobody"};
    std::error_code fout;
    // Resolved here, because inside the command /proc/self/exe would name another program.
    const fs::path programma = fs::read_symlink("/proc/self/exe", fout);
    if (fout || !nobody_kan_starten(programma))
        return {Plek::onmogelijk, "needs a normal user: nobody may not run " + programma.string()};

    const std::string opdracht = setpriv.string() + " --reuid=" + std::to_string(nobody) +
                                 " --regid=" + std::to_string(nobody) + " --clear-groups '" + programma.string() +
                                 "' --gtest_filter='" + huidige_test() + "' 2>&1";
    FILE* uit = ::popen(opdracht.c_str(), "r");
    if (!uit)
        return {Plek::onmogelijk, "needs a normal user: setpriv could not be started"};
    std::string tekst;
    std::array<char, 4096> blok{};
    while (const std::size_t n = std::fread(blok.data(), 1, blok.size(), uit))
        tekst.append(blok.data(), n);
    const int status = ::pclose(uit);
    // A skipped test also exits with 0, so this is looked for before success is judged.
    if (tekst.find("[  SKIPPED ] 1 test") != std::string::npos)
        return {Plek::onmogelijk, "skipped as nobody:\n" + tekst};
    // The exit status alone is not enough: by default a filter that matches no test exits with 0
    // as well.
    const bool geslaagd =
        WIFEXITED(status) && WEXITSTATUS(status) == 0 && tekst.find("[  PASSED  ] 1 test.") != std::string::npos;
    return {geslaagd ? Plek::elders_geslaagd : Plek::elders_mislukt, tekst};
}

}  // namespace gewone_gebruiker
