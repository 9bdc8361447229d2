// A module of this build: a plugin implementing the current Greeter.
#include "greeter.h"

#include <QtPlugin>

class CurrentGreeter : public QObject, public Greeter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELQUIN_TEST_GREETER_IID)
    Q_INTERFACES(Greeter)
public:
    QString greeting() const override { return QStringLiteral("你好"); }
};

#include "currentgreeter.moc"
