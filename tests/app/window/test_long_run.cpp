// SPDX-License-Identifier: MIT
// One window through a long run of random user events: it keeps following
// the reference model, and its resident memory after 100,000 events is what
// it was after the warm-up, within a small bound. This is a leak check, not
// a measure of how much memory the program needs.

#include "reference_model.h"
#include "window_driver.h"

#include <QFile>
#include <QTest>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(Q_OS_WIN)
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int WarmUp = 10000;
constexpr int Measured = 100000;
constexpr qint64 Bound = 2 * 1024 * 1024;
constexpr quint64 Seed = 0x10e6e7e5ULL;

// Resident memory in bytes, once the allocator has given back what it can,
// so that freed memory kept for reuse does not count; -1 where unknown. On
// Windows the process's private memory.
qint64 ResidentBytes()
{
#if defined(Q_OS_WIN)
    PROCESS_MEMORY_COUNTERS_EX counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters))
        return -1;
    return static_cast<qint64>(counters.PrivateUsage);
#else
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE);
#endif
}

} // namespace

class TestLongRun : public QObject {
    Q_OBJECT

private slots:
    void memoryStaysFlatOverALongRun()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine; LeakSanitizer checks for leaks in this build");
#endif
        if (ResidentBytes() < 0)
            QSKIP("resident memory is read from /proc/self/statm or GetProcessMemoryInfo");
        const QList<TEvent> events = GenerateEvents(Seed, WarmUp + Measured);
        TWindowDriver driver;
        QVERIFY(driver.Active());
        TReferenceModel model(TDictationCatalogue::BuiltIn());
        qint64 before = -1;
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (i == WarmUp)
                before = ResidentBytes();
            const QString difference = Step(driver, model, events.at(i));
            if (!difference.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("seed %1, after event %2 (%3): %4")
                                     .arg(Seed)
                                     .arg(i + 1)
                                     .arg(events.at(i).Describe(), difference)));
            }
        }
        const qint64 after = ResidentBytes();
        qInfo("resident memory after the warm-up %lld KiB, after %d more events %lld KiB", before / 1024, Measured,
              after / 1024);
        QVERIFY2(
            after - before <= Bound,
            qPrintable(QStringLiteral("grew by %1 KiB over %2 events").arg((after - before) / 1024).arg(Measured)));
    }
};

QTEST_MAIN(TestLongRun)
#include "test_long_run.moc"
