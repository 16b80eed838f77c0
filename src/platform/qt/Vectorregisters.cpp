#include "platform/qt/Vectorregisters.h"

#include <QCoreApplication>
#include <QEvent>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define TOLVANE_X86 1
#endif

namespace vectorregisters {

namespace {

#ifdef TOLVANE_X86
bool heeft_avx()
{
    // libgcc's answer includes the operating system's support (XCR0).
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return avx;
}
#endif

// An application-wide event filter that lets every event through.
class Wachter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent*) override
    {
        maak_schoon();
        return false;
    }
};

}  // namespace

void maak_schoon()
{
#ifdef TOLVANE_X86
    // The assembler knows the instruction; the compiler emits none of its own.
    if (heeft_avx())
        asm volatile("vzeroupper" ::: "memory");
#endif
}

bool kan_meten()
{
#ifdef TOLVANE_X86
    unsigned a = 0, b = 0, c = 0, d = 0;
    // XGETBV needs OSXSAVE; ECX = 1 needs CPUID leaf 0xD, subleaf 1, EAX bit 2.
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & (1u << 27)))
        return false;
    if (__get_cpuid_max(0, nullptr) < 0xD)
        return false;
    __cpuid_count(0xD, 1, a, b, c, d);
    return heeft_avx() && (a & (1u << 2)) != 0;
#else
    return false;
#endif
}

bool bovenhelften_in_gebruik()
{
#ifdef TOLVANE_X86
    if (!kan_meten())
        return false;
    unsigned laag = 0, hoog = 0;
    asm volatile("xgetbv" : "=a"(laag), "=d"(hoog) : "c"(1u));
    return (laag & (1u << 2)) != 0;  // the upper halves of ymm0-15
#else
    return false;
#endif
}

void bewaak_gebeurtenissen()
{
    QCoreApplication* app = QCoreApplication::instance();
    const QString naam = QStringLiteral("vectorwachter");
    if (!app || app->findChild<QObject*>(naam, Qt::FindDirectChildrenOnly))
        return;
    auto* wachter = new Wachter(app);
    wachter->setObjectName(naam);
    app->installEventFilter(wachter);
}

}  // namespace vectorregisters
