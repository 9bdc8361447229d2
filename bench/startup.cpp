// Times the real program's start on an X display, as a user sees it, against a bare Qt Widgets
// window (bench_barewindow: one Chinese label, no application attributes).
//
// Each run starts the program as a fresh process and watches the display as a separate X client:
// from just before the process is spawned to the first top-level window mapped (MapNotify on the
// root window) and to the first drawing into the screen after that (a DamageNotify of a Damage
// object on the root window, which reports drawing into every window). Then it takes the
// process's peak resident memory (VmHWM) and kills it.
//
// Six cases: the three first windows (splash; start window with ShowSplash 0; designer with
// ShowSplash 0 and ShowDIYForm 1), each with the sample catalogue and with a full-capacity one
// (FullCatalogue). Every round runs each case paired with a bare window right before or after it
// (the order alternating from round to round), so that both see the same load of a shared
// machine; a case's time figure is the median over the rounds of velquin / bare, its memory
// figure the median of velquin's peak over the median of bare's.
//
// Without DISPLAY the benchmark starts its own Xvfb on the first free display of :90..:99.
// The last two lines printed are "startup-ratio: R" (the worst case's time figure) and
// "startup-rss-ratio: M" (the worst case's memory figure).

#include "fullcatalogue.h"
#include "measures.h"
#include "platform/settingsstore.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

extern char **environ;

namespace {

constexpr int Rounds = 11;
constexpr int RunTimeoutMs = 20000;

// Peak resident memory of a running process, in MiB.
double peakRssMiB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

pid_t spawn(const QByteArray &program, const QByteArrayList &environment)
{
    std::vector<char *> envp;
    for (const QByteArray &entry : environment)
        envp.push_back(const_cast<char *>(entry.constData()));
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Sample {
    double mapped = 0;  // ms from spawn to the first top-level window mapped
    double painted = 0; // ms from spawn to the first drawing after that
    double rss = 0;     // MiB, peak resident memory at that moment
};

// The watching X client.
class Screen {
public:
    bool open(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_connection);
        settle();
        return true;
    }

    ~Screen()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    // Runs the program and watches for its first window; nullopt when it shows none in time.
    std::optional<Sample> run(const QByteArray &program, const QByteArrayList &environment)
    {
        const double start = monotonicMilliseconds();
        const pid_t pid = spawn(program, environment);
        if (pid < 0)
            return std::nullopt;
        std::optional<Sample> sample;
        Sample seen;
        bool mapped = false;
        while (!sample && monotonicMilliseconds() - start < RunTimeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY && !mapped) {
                    mapped = true;
                    seen.mapped = monotonicMilliseconds() - start;
                } else if (type == m_damageNotify && mapped && !sample) {
                    seen.painted = monotonicMilliseconds() - start;
                    seen.rss = peakRssMiB(pid);
                    sample = seen;
                }
                free(event);
            }
            if (xcb_connection_has_error(m_connection))
                break;
            if (!sample)
                waitForEvents(50);
        }
        stop(pid);
        settle();
        return sample;
    }

private:
    void waitForEvents(int timeoutMs)
    {
        pollfd fd {xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&fd, 1, timeoutMs);
    }

    // Reads and drops events until the screen has been quiet for a while: the drawing that the
    // end of the previous program causes must not count for the next one.
    void settle()
    {
        double quietSince = monotonicMilliseconds();
        while (monotonicMilliseconds() - quietSince < 100) {
            waitForEvents(20);
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                free(event);
                quietSince = monotonicMilliseconds();
            }
        }
    }

    xcb_connection_t *m_connection = nullptr;
    uint8_t m_damageNotify = 0;
};

// An Xvfb of our own, when no display is set.
class OwnXvfb {
public:
    QByteArray start()
    {
        for (int n = 90; n <= 99; ++n) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            QByteArray display = ":" + QByteArray::number(n);
            char *argv[] = {const_cast<char *>("Xvfb"), display.data(), const_cast<char *>("-screen"),
                            const_cast<char *>("0"), const_cast<char *>("1280x1024x24"),
                            const_cast<char *>("-nolisten"), const_cast<char *>("tcp"), nullptr};
            if (posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, argv, environ) != 0)
                return {};
            for (int wait = 0; wait < 100; ++wait) {
                if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                    return display;
                usleep(100000);
            }
            return {};
        }
        return {};
    }

    ~OwnXvfb()
    {
        // Asked to end, the server removes its lock file and socket, so the display is free again.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

private:
    pid_t m_pid = 0;
};

struct Case {
    const char *name;
    bool full;
    const char *showSplash; // nullptr: not stored
    const char *showDIYForm;
};

const Case Cases[] = {
    {"splash, sample catalogue", false, nullptr, nullptr},
    {"splash, full catalogue", true, nullptr, nullptr},
    {"start window, sample catalogue", false, "0", "0"},
    {"start window, full catalogue", true, "0", "0"},
    {"designer, sample catalogue", false, "0", "1"},
    {"designer, full catalogue", true, "0", "1"},
};

// The environment of one kind of run: a home of its own, the display, and the program's folder.
QByteArrayList environmentFor(const QString &home, const QByteArray &display, const QString &programDir)
{
    QByteArrayList environment;
    const QByteArrayList replaced = {"HOME=", "XDG_", "DISPLAY=", "QT_QPA_PLATFORM=", "VELQUIN_DIR="};
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        if (std::none_of(replaced.begin(), replaced.end(), [&](const QByteArray &p) { return text.startsWith(p); }))
            environment << text;
    }
    QDir(home).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment << "HOME=" + home.toLocal8Bit() << "XDG_CONFIG_HOME=" + home.toLocal8Bit() + "/config"
                << "XDG_DATA_HOME=" + home.toLocal8Bit() + "/data" << "XDG_CACHE_HOME=" + home.toLocal8Bit() + "/cache"
                << "XDG_RUNTIME_DIR=" + home.toLocal8Bit() + "/runtime" << "DISPLAY=" + display;
    if (!programDir.isEmpty())
        environment << "VELQUIN_DIR=" + programDir.toLocal8Bit();
    return environment;
}

// A program folder with the full-capacity catalogue and the sample's other files.
bool makeFullProgramDir(const QString &folder)
{
    const QDir data(QStringLiteral(VELQUIN_DATA_DIR));
    for (const QFileInfo &entry : data.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == QLatin1String("CMakeLists.txt") || entry.suffix() == QLatin1String("nte"))
            continue;
        if (!QFile::link(entry.absoluteFilePath(), folder + QLatin1Char('/') + entry.fileName()))
            return false;
    }
    return FullCatalogue::write(folder) > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    const QString fullDir = work.filePath(QStringLiteral("full"));
    if (!work.isValid() || !QDir().mkpath(fullDir) || !makeFullProgramDir(fullDir)) {
        std::fprintf(stderr, "cannot prepare the full catalogue\n");
        return 1;
    }

    OwnXvfb xvfb;
    QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        display = xvfb.start();
    Screen screen;
    if (display.isEmpty() || !screen.open(display)) {
        std::fprintf(stderr, "no X display with the Damage extension\n");
        return 1;
    }

    const QByteArray velquin = QByteArrayLiteral(VELQUIN_PROGRAM);
    const QByteArray bare = QByteArrayLiteral(VELQUIN_BARE_WINDOW);
    const QByteArrayList bareEnvironment = environmentFor(work.filePath(QStringLiteral("bare")), display, {});
    std::vector<QByteArrayList> environments;
    for (const Case &c : Cases) {
        const QString home = work.filePath(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        environments.push_back(environmentFor(home, display, c.full ? fullDir : QStringLiteral(VELQUIN_SAMPLE_DIR)));
        const SettingsStore::ScopedFilePath settings(home + QStringLiteral("/config/Velquin/Velquin.ini"));
        if (c.showSplash)
            SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowSplash"), QLatin1String(c.showSplash));
        if (c.showDIYForm)
            SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"), QLatin1String(c.showDIYForm));
    }

    // A first run of each, not counted: file-type registration, font and disk caches.
    screen.run(bare, bareEnvironment);
    for (const QByteArrayList &environment : environments)
        screen.run(velquin, environment);

    constexpr int CaseCount = std::size(Cases);
    std::vector<double> ratios[CaseCount], painted[CaseCount], mapped[CaseCount], rss[CaseCount];
    std::vector<double> barePainted[CaseCount], bareRss[CaseCount];
    for (int round = 0; round < Rounds; ++round) {
        for (int c = 0; c < CaseCount; ++c) {
            std::optional<Sample> v, b;
            if (round % 2 == 0) {
                b = screen.run(bare, bareEnvironment);
                v = screen.run(velquin, environments[c]);
            } else {
                v = screen.run(velquin, environments[c]);
                b = screen.run(bare, bareEnvironment);
            }
            if (!v || !b) {
                std::fprintf(stderr, "%s: no window drawn within %d ms\n", v ? "bare window" : Cases[c].name,
                             RunTimeoutMs);
                return 1;
            }
            ratios[c].push_back(v->painted / b->painted);
            painted[c].push_back(v->painted);
            mapped[c].push_back(v->mapped);
            rss[c].push_back(v->rss);
            barePainted[c].push_back(b->painted);
            bareRss[c].push_back(b->rss);
        }
    }

    std::printf("start to first window drawn, %d paired rounds, medians (display %s)\n", Rounds, display.constData());
    std::printf("%-32s %9s %9s %9s %7s %9s %9s %7s\n", "case", "mapped", "drawn", "bare", "ratio", "peak RSS",
                "bare", "ratio");
    double worstTime = 0, worstRss = 0;
    for (int c = 0; c < CaseCount; ++c) {
        const double timeRatio = median(ratios[c]);
        const double rssRatio = median(rss[c]) / median(bareRss[c]);
        worstTime = std::max(worstTime, timeRatio);
        worstRss = std::max(worstRss, rssRatio);
        std::printf("%-32s %6.0f ms %6.0f ms %6.0f ms %7.2f %5.0f MiB %5.0f MiB %7.2f\n", Cases[c].name,
                    median(mapped[c]), median(painted[c]), median(barePainted[c]), timeRatio, median(rss[c]),
                    median(bareRss[c]), rssRatio);
    }
    std::printf("startup-ratio: %.2f\n", worstTime);
    std::printf("startup-rss-ratio: %.2f\n", worstRss);
    return 0;
}
