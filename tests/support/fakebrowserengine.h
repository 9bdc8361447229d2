#pragma once

#include "windows/browserengine.h"

#include <QPrinter>
#include <QStringList>
#include <QWidget>

// A browser engine for tests: records what the window asks of it, and lets the test play the
// page's events (title, load finished, print finished).
class FakeBrowserEngine : public BrowserEngine {
public:
    explicit FakeBrowserEngine(QWidget *parent) : m_view(new QWidget(parent)) {}

    QWidget *widget() override { return m_view; }
    void navigate(const QString &address) override { addresses << address; }
    void print(const PrintPrompt &prompt, QWidget *parent) override
    {
        auto printer = std::make_shared<QPrinter>();
        if (prompt && prompt(*printer, parent))
            printers << printer;
    }

    QStringList addresses;
    QList<std::shared_ptr<QPrinter>> printers; // each print the user agreed to

private:
    QWidget *m_view; // owned by its parent window
};

// Makes FakeBrowserEngines and remembers the last one.
class FakeBrowserEngineFactory : public BrowserEngineFactory {
public:
    using Service = BrowserEngineFactory; // what ScopedFake installs it as

    std::unique_ptr<BrowserEngine> create(QWidget *parent) override
    {
        auto engine = std::make_unique<FakeBrowserEngine>(parent);
        last = engine.get();
        ++created;
        return engine;
    }
    FakeBrowserEngine *last = nullptr;
    int created = 0;
};
