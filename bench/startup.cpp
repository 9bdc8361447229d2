// Times the program's start to its first window shown against a bare Qt Widgets program that
// shows one empty window, both run as fresh processes from this one binary, offscreen, in the same
// run, alternating, to a stable median:
//   velquin: the program's start-up (file-type registration, the sample catalogue, the settings'
//            first window: the splash window) and the first window shown;
//   bare:    QApplication and one empty QWidget shown.
// Each child notes the moment its first top-level window is shown (on the system's monotonic
// clock, which the parent reads too at the child's start) and quits once start-up is over. Both
// share a temporary home, so the file-type
// registration of the first (discarded) round is already in place, as at a user's every start.
// The last line printed is "startup-ratio: R" with R = velquin / bare.

#include "app/mdlVelquin.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <time.h>
#include <vector>

namespace {

constexpr int Rounds = 15;

qint64 monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Prints the moment the first top-level window is shown.
class FirstShowWatch : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_seen = true;
            std::printf("shown %lld\n", monotonicNs());
            std::fflush(stdout);
        }
        return false;
    }

private:
    bool m_seen = false;
};

int runChild(int argc, char *argv[], bool velquin)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    FirstShowWatch watch;
    app.installEventFilter(&watch);
    QWidget bare;
    if (velquin) {
        QApplication::setApplicationName(QStringLiteral("Velquin"));
        StartUp({QStringLiteral("velquin")});
    } else {
        bare.show();
    }
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

double timeChild(const QString &mode, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    child.waitForFinished(60000);
    const QByteArray output = child.readAllStandardOutput();
    const qsizetype at = output.indexOf("shown ");
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || at < 0) {
        std::fprintf(stderr, "%s run failed\n", qPrintable(mode));
        return 0;
    }
    return (output.mid(at + 6).trimmed().toLongLong() - started) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && (qstrcmp(argv[1], "--velquin") == 0 || qstrcmp(argv[1], "--bare") == 0))
        return runChild(argc, argv, qstrcmp(argv[1], "--velquin") == 0);

    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("VELQUIN_DIR"), QStringLiteral(VELQUIN_SAMPLE_DIR));

    timeChild(QStringLiteral("--velquin"), environment); // registers, warms the caches
    timeChild(QStringLiteral("--bare"), environment);
    std::vector<double> velquin, bare;
    for (int round = 0; round < Rounds; ++round) {
        velquin.push_back(timeChild(QStringLiteral("--velquin"), environment));
        bare.push_back(timeChild(QStringLiteral("--bare"), environment));
    }
    const double v = median(velquin), b = median(bare);
    std::printf("velquin start to first window: %.1f ms (median of %d)\n", v, Rounds);
    std::printf("bare Qt Widgets window: %.1f ms (median of %d)\n", b, Rounds);
    std::printf("startup-ratio: %.2f\n", v / b);
    return 0;
}
