#pragma once

#include <QStringView>

// The lines of a price list and the first five fields of each, found in one pass over the text
// (a full catalogue has some 100,000 lines). Lines end as TextFile::forEachLine ends them (CR LF
// or a lone CR; a lone LF stays inside its line) and the fields are those FieldReader gives for
// the separator "|": the note ends at a sixth field's "|", and a field the line does not reach is
// empty.
class PriceListLines {
public:
    struct Line {
        QStringView text; // without its line end
        QStringView corp;
        QStringView model;
        QStringView price;
        QStringView category;
        QStringView note;
    };

    explicit PriceListLines(QStringView text) : m_text(text) {}

    // Reads the next line into `line`; false when every line has been read.
    bool next(Line &line);

    // The text from the start of the line read last (all of it before the first).
    QStringView fromLastLine() const { return m_text.sliced(m_lineStart); }

private:
    QStringView m_text;
    qsizetype m_lineStart = 0;
    qsizetype m_position = 0;
};
