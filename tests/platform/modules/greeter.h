#pragma once

#include <QObject>
#include <QString>

// The interface of the test modules, in its current version.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual QString greeting() const = 0;
};

#define VELQUIN_TEST_GREETER_IID "org.velquin.test.Greeter/2"
Q_DECLARE_INTERFACE(Greeter, VELQUIN_TEST_GREETER_IID)
