// A module left from an older build: a plugin of the interface's previous version, whose table of
// functions differs from today's.
#include <QObject>
#include <QString>
#include <QtPlugin>

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual int version() const = 0;
    virtual QString greeting() const = 0;
};
Q_DECLARE_INTERFACE(Greeter, "org.velquin.test.Greeter/1")

class StaleGreeter : public QObject, public Greeter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.velquin.test.Greeter/1")
    Q_INTERFACES(Greeter)
public:
    int version() const override { return 1; }
    QString greeting() const override { return QStringLiteral("stale"); }
};

#include "stalegreeter.moc"
