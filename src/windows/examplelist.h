#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The example configurations, listed in example/example.nte beside the program (GBK, CR LF): one
// entry per line, every line an entry (an empty one too), with the fields title, file name
// (relative to the example folder) and note separated by "|". Only the first 51 lines are read.
struct ExampleEntry {
    QString title;
    QString file;
    QString note;

    bool operator==(const ExampleEntry &) const = default;
};

inline constexpr int ExampleListCapacity = 51;

QList<ExampleEntry> ParseExampleList(const QStringList &lines);

// The entries of the file at `path`; none when it cannot be read.
QList<ExampleEntry> ReadExampleList(const QString &path);

// The entry last chosen in the example window, kept for the rest of the run: the window opens on
// it again. The first entry until one is chosen.
int &ChosenExample();
