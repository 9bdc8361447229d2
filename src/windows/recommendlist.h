#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The recommended hardware, recommend.nte beside the program (GBK, CR LF): one row per line with
// the fields item, product and price separated by "|", all shown as text. Empty lines are skipped;
// there is no limit on the number of rows.
struct RecommendRow {
    QString item;
    QString product;
    QString price;

    bool operator==(const RecommendRow &) const = default;
};

QList<RecommendRow> ParseRecommendList(const QStringList &lines);

// The rows of the file at `path`; none when it cannot be read.
QList<RecommendRow> ReadRecommendList(const QString &path);
