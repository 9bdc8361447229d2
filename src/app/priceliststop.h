#pragma once

#include <QList>
#include <QString>

// Where the reading of a price list stopped before the end of its file, and what it left out.
struct PriceListStop {
    enum class Reason {
        EmptyLine,       // an empty line with further lines after it
        NoManufacturers, // corp.nte has no line for the line's category
        CorpBeyondCells, // the manufacturer stands at position 51 or later of its corp.nte line
        CellFull,        // the manufacturer already has 101 models in that category
        BadPrice,        // the price is not a whole number of yuan in -32768..32767
        Unreadable,      // the file is there but could not be read at all (or is too large)
    };
    QString file;         // the path read
    int line = 0;         // the line where reading stopped, counted from 1; 0 when none was read
    Reason reason = Reason::EmptyLine;
    QString field;        // what the reason is about: the category, the manufacturer or the price text
    int linesNotRead = 0; // the lines from that one on that are not empty (unknown when Unreadable)
};

// The start-up message for the price lists that stopped early: per file, the line, why, and how
// many lines were not read, or that none of it could be read. Empty when `stops` is.
QString PriceListStopMessage(const QList<PriceListStop> &stops);

// The start-up message when corp.nte (`corpNamesPath`) is there but could not be read: it says so,
// and that no model of the price lists was read, since no line finds its category's row then. The
// stops for a category without manufacturers, which that makes, are left out; the price lists'
// other stops follow as PriceListStopMessage tells them.
QString UnreadableCorpNamesMessage(const QString &corpNamesPath, const QList<PriceListStop> &stops);
